/*
 * Builds the block editor in two parts: a table in the world, with the controller, its camera and
 * the ruled paper, and a window on the canvas, with the palette, delete zone, tutorial, miniature
 * and buttons. BuildBlockEditor makes the table first, because the window's drag input needs its
 * camera, and ties the parts together through the TransitionController it returns. The order
 * inside the window counts too: the tutorial looks up the palette's tabs, the help and run buttons
 * call the tutorial, and the controller's covers are filled in last.
 */
#include "capture/blocks/BlockEditorScreen.h"

#include <cmath>

#include "capture/blocks/BlockEditorController.h"
#include "capture/blocks/BlueprintTutorial.h"
#include "capture/blocks/EditorBlockFactory.h"
#include "capture/blocks/ErrorPopups.h"
#include "level/blocks/BlockList.h"
#include "level/blocks/BlockPanels.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/views/Decorations.h"
#include "terms/BlockEditor.h"

namespace {

using namespace ui::theme;
using enum BlockLocalizeConfig::BaseBlockImages;

constexpr Color kPaper = Color::Hex(0xe3f4fc);
constexpr Color kRuling = Color::Hex(0xc8e5f5);
constexpr float kCameraHeight = 50;
constexpr float kTabSize = 96;
constexpr float kPaletteScale = 0.9f;
constexpr float kDrawerWidth = 760;
constexpr Vector2 kFrameSize{560, 420};

// One tab of the palette and the block families behind it. The families must not be empty, since
// BuildDrawer takes the first for the colour.
struct Drawer {
    const char* name;
    const char* glyph;
    /// The tab has the colour of the first family.
    std::vector<BlockLocalizeConfig::BaseBlockImages> families;
};

// BuildPalette goes through these in order, so this is also the order in which the tabs are added.
const Drawer kDrawers[] = {
    {"Program", "blocks/begin", {PURPLE_BEGIN, PURPLE_END}},
    {"Actions", "blocks/step", {GREEN}},
    {"Numbers", "blocks/digit-1", {BLUE, RED_PARAM}},
    {"Loops",
     "blocks/repeat",
     {ORANGE_START_IF_REPEAT, ORANGE_ELSE_IF, ORANGE_ELSE, ORANGE_BREAK, ORANGE_END_IF_REPEAT}},
    {"Conditions", "blocks/in-front", {DARK_BLUE, BROWN}},
    {"Characters", "blocks/switch-to-red-beaver", {RED}},
    {"Functions",
     "blocks/define-function",
     {PURPLE_DEFINE_FUNCTION, PURPLE_BREAK_FUNCTION, PURPLE_END_FUNCTION, PURPLE_CALL_FUNCTION, PURPLE_FUNCTION_NAME}},
};

/// The squared paper of the table, drawn as far as its camera sees.
class Ruling : public Graphic {
public:
    // Keeps only a reference, so the camera has to live as long as this graphic. BuildTable hangs
    // both under the same table.
    explicit Ruling(const Camera& camera) : camera(camera) {
        color = kRuling;
        sorting.layer = SortingLayer::Background;
    }

    // The lines sit at multiples of 2 in table units, so they stay fixed to the table while the
    // camera pans. Axis 0 gives the upright lines, axis 1 the level ones.
    void Draw(Pen& pen) override {
        constexpr float kPitch = 2;
        const Rect view{camera.ViewportToWorld({0, 0}), camera.ViewportToWorld({1, 1})};
        // Two screen pixels in table units, which keeps the lines equally thin at every zoom: a
        // view 10 units high on 1000 pixels gives 2 * 10 / 1000 = 0.02.
        const float thickness = 2 * view.Height() / camera.ScreenRect().Height();
        for (int axis = 0; axis < 2; ++axis) {
            // Starts at the first multiple inside the view: from -5 that is ceil(-2.5) * 2 = -4.
            for (float at = std::ceil(view.min[axis] / kPitch) * kPitch; at < view.max[axis]; at += kPitch) {
                Rect line = view;
                line.min[axis] = at;
                line.max[axis] = at + thickness;
                pen.Box(line, color);
            }
        }
    }

private:
    const Camera& camera;
};

/// Hides the tab of a drawer for which the edition has no blocks.
class DrawerTab : public Component {
public:
    explicit DrawerTab(Ref<SceneObject> blocks) : blocks(std::move(blocks)) {}

private:
    // Looked up here and not once at building, because the group is still empty when BuildDrawer
    // makes the tab.
    void OnLateFrame() override { object.SetActive(blocks->ChildCount() > 0); }

    Ref<SceneObject> blocks;
};

Camera& BuildTable(Scene& scene) {
    SceneObject& table = scene.Add("BlockEditor");
    table.layer = kBlocksLayer;
    // Switched off before the controller is added, so that RestoreCode waits until the editor is
    // opened.
    table.SetActive(false);
    auto& editor = table.Add<BlockEditorController>();
    editor.onBlockSnapped.Add(editor, [] { GeneralAudio::instance()->PlayBlockSnap(); });

    Camera& camera = table.AddChild("EditorCamera").Add<Camera>();
    camera.transform.localPosition.z = -kCameraHeight;
    // BuildBlockEditor gives the drag input the same mask. The two have to agree, or blocks could
    // be seen but not picked up.
    camera.layers = MaskOf(kBlocksLayer);
    camera.background = kPaper;
    table.AddChild("Ruling").Add<Ruling>(camera);
    return camera;
}

// Makes a hidden panel and the tab that opens it. The "Tabs" panel and list.toggleGroup must exist
// by now, as the tab is placed in the one and joins the other.
void BuildDrawer(ui::Builder palette, const Drawer& drawer, BlockList& list) {
    const ui::Builder panel =
        palette.Panel(std::string(drawer.name) + "Drawer").Hidden().Padding(28).MaxWidth(kDrawerWidth);
    const ui::Builder blocks = ui::Builder(panel).Flow("Blocks").Spacing(26).Align(ui::Align::Start);
    // The flow starts empty; this entry tells the list which families belong in it.
    list.groups.push_back({blocks, drawer.families});

    // The first family needs an entry in the block config, since its bodyColor tints the tab, and
    // the icon's tint is derived from that in turn.
    const Color color = GameConfigManager::instance()->BlockConfig.FindBaseImage(drawer.families.front())->bodyColor;
    ui::Builder tab =
        palette["Tabs"].Tab(std::string(drawer.name) + "Tab", {}, drawer.glyph).Size(kTabSize).Tint(color);
    tab["Icon"].Size(64).Tint(TextOn(color));
    tab.Add<DrawerTab>(blocks);
    auto& toggle = tab.Get<ui::Toggle>();
    toggle.JoinGroup(*list.toggleGroup);
    // The panel's builder is captured by value, as the local one is gone by the time the tab is
    // pressed.
    toggle.onShown.Add(toggle, [panel](bool isOn) { panel.Object().SetActive(isOn); });
}

void BuildPalette(ui::Builder& palette) {
    palette.Anchor(ui::kTopLeft, {kMargin, kMargin}).Align(ui::Align::Start, ui::Align::Start);
    auto& list = palette.Add<BlockList>();
    ui::Builder tabs = palette.Panel("Tabs").Padding({18, 18, 18, 26}).Spacing(20);
    list.toggleGroup = tabs.Add<ui::ToggleGroup>();
    // All drawers start hidden, so the group has to accept that no tab is on.
    list.toggleGroup->allowsNone = true;
    // Putting a block back where it came from is as good as throwing it away.
    tabs.Add<DeleteDropZone>().Sets = {{tabs, kCream, kRed.Lighter(0.6f)}};

    list.blockPrototype = Template("PaletteBlock", [&list](SceneObject& object) {
        object.transform.sizing = {.fitsWidth = true, .fitsHeight = true};
        ui::Builder item = ui::Builder(object).Arranged<ScaledLayout>(kPaletteScale, kPaletteScale).BlocksPointer();
        auto& handle = item.Add<DragIntoScreen>();
        handle.blockLocalize = BlockLocalize::Prototype().Instantiate(object).Get<BlockLocalize>();
        // A drawer left open would cover the table on which the dragged block is to land.
        handle.onDrag.Add(&list, &BlockList::CloseGroups);
    });
    // Comes last, since BuildDrawer reads the toggle group set above.
    for (const Drawer& drawer : kDrawers) BuildDrawer(palette, drawer, list);
}

// Zone and bin change colour together, the zone between translucent white and red, the bin between
// slate and white, so that the bin still stands out on the red. The zone is returned because it
// becomes one of the controller's covers.
ui::Builder BuildDeleteZone(ui::Builder window) {
    ui::Builder zone = window.Stack("DeleteZone").Size(190, 150).Anchor(ui::kBottomLeft, {200, kMargin});
    zone.Background(kWhite, kRadius).Outline(kSlate, 4);
    const ui::Builder bin = zone.Icon("Bin", "icons/trash", 84);
    zone.Add<DeleteDropZone>().Sets = {{zone, kWhite.WithAlpha(0.7f), kRed}, {bin, kSlate, kWhite}};
    return zone;
}

// The speeches share one spot at the bottom and start hidden, so only one should be shown at a
// time. BlueprintTutorial and the ChangeActiveState components see to that.
ui::Builder AddSpeech(ui::Builder steps, std::string name, Term text) {
    return steps.Row(std::move(name), [&](ui::Builder& speech) {
        speech.Hidden().Anchor(ui::kBottom, {20, kMargin}).MaxWidth(800).Padding({28, 20}).FollowsText();
        // The speech lies over the table, so a press on its background has to pass through to the
        // blocks below.
        speech.Background(kCream, kRadius, kLipDepth).Get<Graphic>().blocksPointer = false;
        speech.Image("Vorrin", "characters/vorrin-portrait").Size(90);
        speech.Label("Message", text).FontSize(30).Justify(TextAlign::Start);
    });
}

// Chains three steps: Open lasts until a tab changes, Drag until a drag has ended, and Join until
// the player confirms or runs the program. The palette must already be in the window.
// BlueprintTutorial::OnAwake uses hintButton and tutorialStart, so both must be set before it
// wakes.
BlueprintTutorial& BuildTutorial(ui::Builder window, DragController& input) {
    ui::Builder root = window.Group("Tutorial");
    auto& tutorial = root.Add<BlueprintTutorial>();
    ui::Builder hand = root.Image("Hint", "ui/hand").Size(100).Anchor(ui::kTopLeft, {112, 104});
    auto& beckoning = hand.Add<LevitationAnimation>();
    beckoning.amplitude = {8, -8};
    tutorial.hintButton = hand;

    ui::Builder steps = root.Group("Steps");
    const ui::Builder open = AddSpeech(steps, "Open", ScriptTerms::BlockEditor::TutorialOpen);
    const ui::Builder drag = AddSpeech(steps, "Drag", ScriptTerms::BlockEditor::TutorialDrag);
    ui::Builder join = AddSpeech(steps, "Join", ScriptTerms::BlockEditor::TutorialJoin);
    join.RoundButton("OkButton", "icons/check").Tint(kGreen).OnClick(tutorial, &BlueprintTutorial::ConsumeTutorial);
    tutorial.tutorialStart = open;
    tutorial.tutorialEnd = join;

    for (ui::Toggle* tab : window["Palette/Tabs"].Object().FindAllInChildren<ui::Toggle>(Search::All)) {
        tab->onValueChanged.Add(&tutorial, &BlueprintTutorial::ConsumeHint);
        // Each tab gets a component of its own, placed on the Open step. It acts only while that
        // step is shown, so later presses of a tab do not bring Drag back.
        auto& opened = open.Add<ChangeActiveStateOnClick>();
        opened.Button = tab;
        opened.ActivateObject = drag;
        opened.DeactivateObject = open;
    }
    auto& dropped = drag.Add<ChangeActiveStateOnDrag>();
    dropped.dragController = input;
    // Activate and Deactivate keep their default None, which is also the state before any drag.
    // Without this flag the step would give way in its first frame.
    dropped.RequirePreviousDrag = true;
    dropped.ActivateObject = join;
    dropped.DeactivateObject = drag;
    return tutorial;
}

// FullscreenTarget and FrameTarget are bare groups without a picture, which only mark out
// rectangles. The frame itself is built with size 0, and MiniatureTarget keeps 16 clear of its
// edges.
void BuildMiniature(ui::Builder window, TransitionController& transition) {
    transition.FullscreenTarget = window.Group("FullscreenTarget");
    transition.FrameTarget =
        window.Group("FrameTarget").Size(kFrameSize.x, kFrameSize.y).Anchor(ui::kTopRight, {kMargin, kMargin});
    ui::Builder frame = window.Group("Frame").Size(0).Background(kCream, kRadius, kLipDepth);
    frame.Add<ui::CanvasGroup>();
    transition.Frame = frame;
    transition.MiniatureTarget = frame.Group("MiniatureTarget").Fill(16);
    transition.Miniature = frame.Image("Miniature").Fill();
}

}  // namespace

TransitionController& BuildBlockEditor(ui::Builder canvas, Ref<SceneObject> mainWindow) {
    auto& transition = canvas.Add<TransitionController>();
    transition.MainWindow = mainWindow;
    transition.EditorCamera = BuildTable(canvas.Object().GetScene());

    transition.BlueprintWindow = canvas.Group("BlueprintWindow", [&](ui::Builder& window) {
        window.Hidden().Add<DynamicThresholdZone>();
        ui::Builder table = window.Group("Table").BlocksPointer();
        auto& input = table.Add<DragController>();
        input.CastingCamera = transition.EditorCamera;
        input.CastingMask = MaskOf(kBlocksLayer);
        window.Group("Errors").Add<ErrorRoot>();

        BuildMiniature(window, transition);
        const ui::Builder deleteZone = BuildDeleteZone(window);
        const ui::Builder palette = window.Row("Palette", BuildPalette);
        table.Add<DisableToggle>().toggles = {palette["Tabs"]};
        BlueprintTutorial& tutorial = BuildTutorial(window, input);

        const ui::Builder buttons = window.Column("Buttons", [&](ui::Builder& buttons) {
            buttons.Anchor(ui::kBottomRight, {kMargin, kMargin + kLipDepth}).Spacing(28);
            buttons.RoundButton("HelpButton", "icons/help")
                .Tint(kPurple)
                .OnClick(tutorial, &BlueprintTutorial::StartTutorial);
            transition.BackButton = buttons.RoundButton("BackButton", "icons/back")
                                        .OnClick(transition, &TransitionController::ExitBlueprintMode);
            // ConsumeTutorial acts only at the Join step, so running a program earlier leaves the
            // tutorial unfinished. ExecuteBlueprintButton keeps this button off while there is
            // nothing to run.
            buttons.RoundButton("RunButton", "icons/play", kMainButton)
                .Tint(kOrange)
                .OnClick(transition, &TransitionController::ExitBlueprintModeAndRun)
                .OnClick(tutorial, &BlueprintTutorial::ConsumeTutorial)
                .Add<ExecuteBlueprintButton>();
        });
        transition.Screenshot = window.Image("Screenshot").Fill();
        // The controller sits on the camera's parent, as BuildTable arranged it. FrameTarget is
        // listed and not Frame, whose size is 0 at this point and would keep no room free.
        transition.EditorCamera->object.Parent()->Get<BlockEditorController>().Covers = {transition.FrameTarget,
                                                                                         palette, deleteZone, buttons};
    });
    return transition;
}

// Needs the controller that BuildBlockEditor returns, so the editor has to be built first.
ui::Builder BuildBlueprintButton(ui::Builder parent, TransitionController& transition) {
    return parent.RoundButton("ButtonBlueprint", "icons/blocks", 116)
        .Tint(kBlue)
        .OnClick(transition, &TransitionController::EnterBlueprintMode);
}
