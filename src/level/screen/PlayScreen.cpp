/*
 * Builds the frame of a screen on which a program runs: title and program at the left, goals along
 * the top, a side bar, and the commander with its buttons. BuildPlayScreen creates the containers
 * and shared components first, then the program's panel that uses them, and returns them all for
 * the caller to fill. During a run the commander's event makes ProgramPanel redraw the
 * translator's program. Windows given to PauseWhileShown hold the commander while they cover the
 * board.
 */
#include "level/screen/PlayScreen.h"

#include "engine/ui/ScrollView.h"
#include "level/blocks/BlockPanels.h"
#include "level/board/AccelerationManager.h"
#include "level/orders/Commander.h"
#include "level/program/CommandList.h"
#include "level/program/Translator.h"
#include "level/screen/ImageChoosen.h"
#include "level/screen/MainMenuButtons.h"
#include "level/screen/ScreenLayout.h"
#include "terms/Level.h"

using namespace ui::theme;

namespace {

/// Pauses its object's commander while a popup hides the board, and then leaves it as the player had it.
class PauseHolder : public Component {
public:
    std::vector<Ref<SceneObject>> windows;

private:
    // Looks at the state anew each time instead of following events, so windows may open and close
    // in any order. With two of them open, the pause ends when the last one closes.
    void OnLateFrame() override {
        // A window without a scrim leaves the board in sight and pauses nothing.
        const bool isCovered = std::ranges::any_of(
            windows, [](auto& window) { return window->IsActive() && window->template FindInChildren<ui::Scrim>(); });
        bool& isPaused = object.Get<Commander>().isPaused;
        // Stores the player's own setting once, when the board is first covered. Without the test
        // for wasPaused the next frame would store the pause made here, and the run would stay
        // paused.
        if (isCovered && !wasPaused) wasPaused = std::exchange(isPaused, true);
        // Gives back true if the player had paused the run himself, and empties wasPaused for the
        // next window.
        if (!isCovered && wasPaused) isPaused = *std::exchange(wasPaused, std::nullopt);
    }

    /// Nothing while the board is in sight.
    std::optional<bool> wasPaused;
};

// The name doubles as the tag, by which the object can be found.
template <class T>
T& AddTagged(Scene& scene, const char* name) {
    SceneObject& object = scene.Add(name);
    object.tag = name;
    return object.Add<T>();
}

// Returns the label, for the caller to set its text. The icon goes to `look`, which fills it in
// SetupCharacter.
ui::Builder BuildTitle(ui::Builder column, ImageChoosen& look) {
    ui::Builder pill = column.Pill("TaskInfo").Padding({14, 6, 24, 6}).Spacing(6).Height(kButtonHeight);
    look.GuiCharacterIcon = pill.Image("CharacterIcon").Size(60, 70);
    return pill.Label("Text").Bold().Grow().MaxHeight(kButtonHeight - 12);
}

/// What the program's panel shows until there is a program.
ui::Builder BuildInvitation(ui::Builder panel, ImageChoosen& look) {
    return panel.Column("Invitation", [&](ui::Builder& invitation) {
        // Fills the panel and floats, so it lies over the strips without taking room from them.
        invitation.Fill().Floating().Padding(28).Spacing(28);
        // This colour lasts until ImageChoosen::Init gives the disc the sky of the world and the
        // frame its picture.
        ui::Builder disc = invitation.Group("Postcard").Size(270).Background(kSky, ui::Panel::kRound);
        look.GuiBgColor = disc;
        look.GuiFrame = disc.Image("Frame").Fill(24);
        invitation.Label("Text", ScriptTerms::Level::NoProgram).Tint(kFaintInk);
    });
}

// All the buttons start hidden. The commander receives stop, pause and speed, while resume is
// reached only through pause.
void BuildRunButtons(ui::Builder row, Commander& commander, MainMenuButtons& menu, std::function<void()> stop) {
    commander.stopButton = row.RoundButton("StopButton", "icons/stop").Tint(kRed).Hidden().OnClick(std::move(stop));

    ui::Builder pause = row.RoundButton("PauseButton", "icons/pause").Tint(kBlue).Hidden();
    ui::Builder resume = row.RoundButton("ResumeButton", "icons/play").Tint(kGreen).Hidden();
    // Each of the two hides itself and shows the other, so that one of them at a time is on offer.
    pause.OnClick(menu, &MainMenuButtons::PauseProgram).Closes(pause).Opens(resume);
    resume.OnClick(menu, &MainMenuButtons::ResumeProgram).Closes(resume).Opens(pause);
    commander.pauseButton = pause;

    ui::Builder speed = row.RoundButton("AccelerationButton", "icons/speed-1").Tint(kPurple).Hidden();
    commander.accelerationButton =
        speed.OnClick(speed.Add<AccelerationManager>(), &AccelerationManager::ChangeTimeScale);
}

/// Shows the program that runs, over the buttons that steer the run.
void BuildProgramPanel(ui::Builder panel, const PlayScreen& screen, std::function<void()> stop) {
    panel.Grow().Padding({0, 14, 0, 22}).Spacing(12).Align(ui::Align::Stretch);
    auto& program = panel.Add<ProgramPanel>();
    // A height of 0 with Grow gives the strip the room that is left over, however long the program
    // is. The function's strip shares that room while it is shown.
    program.strip = BuildProgramStrip(panel, "ProgramStrip").Height(0).Grow();
    program.functionStrip = BuildProgramStrip(panel, "FaultyFunction").Height(0).Grow().Hidden();
    program.invitation = BuildInvitation(panel, *screen.look);
    BuildRunButtons(panel.Row("RunButtons"), *screen.commander, *screen.menu, std::move(stop));

    // Draws whatever program the translator holds at that moment; if it holds none, the panel
    // stays as it is.
    screen.commander->onOrderExecution.Add(program, [&program] {
        if (const auto& rows = Translator::instance()->Program) program.Show(*rows);
    });
}

}  // namespace

Ref<ProgramPanel> ProgramPanel::Find() {
    return Scenes::Find<ProgramPanel>();
}

namespace {

// The marked row is asked for after marking, then scrolled into view. There is nothing to reveal
// if no row is marked or the strip does not scroll.
void Mark(BlocksVisualizer& strip, std::optional<int> row) {
    strip.MarkRow(row);
    const Ref<SceneObject> mark = strip.MarkedRow();
    if (auto* scroll = strip.object.TryGet<ui::ScrollView>(); scroll && mark) scroll->Reveal(*mark);
}

}  // namespace

// Also hides the function's strip left from an earlier fault, so ShowFaultyFunction must be called
// after Show or ShowFault, not before.
void ProgramPanel::Show(const MarkerProgram& rows) {
    invitation->SetActive(false);
    functionStrip->object.SetActive(false);
    strip->visualizeProgram(rows, false);
}

void ProgramPanel::ShowFault(const MarkerProgram& rows, std::optional<int> faultyRow) {
    Show(rows);
    Mark(*strip, faultyRow);
}

void ProgramPanel::ShowFaultyFunction(const MarkerProgram& rows, std::optional<int> faultyRow) {
    functionStrip->object.SetActive(true);
    functionStrip->visualizeProgram(rows, false);
    Mark(*functionStrip, faultyRow);
}

PlayScreen BuildPlayScreen(ui::Builder canvas, std::function<void()> stop) {
    Scene& scene = canvas.Object().GetScene();
    // Not part of the returned screen; it is reached by its tag.
    AddTagged<CommandList>(scene, "CommandList");

    ui::Builder panel = canvas.Group("MainPanel");
    auto& look = panel.Add<ImageChoosen>();
    ui::Builder left = panel.Column("LeftColumn").Width(ScreenLayout::kProgramWidth).FillHeight(kMargin);
    left.Anchor(ui::kLeft, {kMargin, 0}).Spacing(28).Align(ui::Align::Stretch);
    // Keeps the goals within the board's left and right bounds, so that they are centred over it.
    const Insets overBoard{ScreenLayout::kAroundBoard.left, kMargin, ScreenLayout::kAroundBoard.right, 0};

    // The fields are set in the order written, so the title joins the left column before the
    // program's panel, which is added further down.
    const PlayScreen screen{
        .mainPanel = panel,
        .title = BuildTitle(left, look),
        .leftColumn = left,
        .goals = panel.Row("Goals").Fill(overBoard).Align(ui::Align::Centre, ui::Align::Start),
        .sideBar = panel.Column("SideBar").Width(kMainButton).Anchor(ui::kTopRight, Vector2(kMargin)).Spacing(24),
        .commander = AddTagged<Commander>(scene, "Commander"),
        .menu = panel.Add<MainMenuButtons>(),
        .look = look,
    };
    // PauseWhileShown fetches this component from the commander's object, so it must be there
    // before the screen is returned.
    screen.commander->object.Add<PauseHolder>();
    BuildProgramPanel(left.Panel("ProgramPanel"), screen, std::move(stop));
    return screen;
}

// The window may still be hidden, and several can be added: the holder checks each one as long as
// the screen lives.
void PauseWhileShown(ui::Builder window, const PlayScreen& screen) {
    screen.commander->object.Get<PauseHolder>().windows.push_back(window);
}
