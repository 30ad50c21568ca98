/*
 * Lays out the demo scene: a board, a backdrop, a panel of requirements and a grid of buttons that
 * act on the demo's quest. `kActions` ties the name and icon of a button to a call on the demo,
 * while the last three buttons open windows of the quest library. The click handlers hold
 * references to the demo, the windows and the table entries, so these must live as long as the
 * buttons.
 */
#include "level/file/Level.h"
#include "level/scenery/Ground.h"
#include "level/screen/ScreenLayout.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "quest/play/screen/QuestPanels.h"
#include "selftest/debug/QuestSceneBuilderDemo.h"
#include "sharing/library/QuestWindowsManager.h"

namespace {

using Demo = QuestSceneBuilderDemo;

// The demo is an argument of `run`, so the table can exist before any demo does. Both member
// functions and lambdas fit the type.
struct Action {
    const char* name;
    const char* glyph;
    std::function<void(Demo&)> run;
};

const Action kActions[] = {
    {"CreateLake", "icons/brush", &Demo::CreateLake},
    {"DeleteLake", "icons/eraser", &Demo::DeleteLake},
    {"AddXCheckpoint", "icons/plus", &Demo::AddXCheckpoint},
    {"DeleteXCheckpoint", "icons/minus", &Demo::DeleteXCheckpoint},
    {"MoveLeft", "icons/chevron-left", [](Demo& demo) { demo.MoveHorizontal(-1); }},
    {"MoveRight", "icons/chevron-right", [](Demo& demo) { demo.MoveHorizontal(1); }},
    {"MoveUp", "icons/chevron-up", [](Demo& demo) { demo.MoveVertical(1); }},
    {"MoveDown", "icons/chevron-down", [](Demo& demo) { demo.MoveVertical(-1); }},
    {"RotateLeft", "icons/turn-left", &Demo::RotateLeft},
    {"RotateRight", "icons/turn", &Demo::RotateRight},
    {"RotateConveyor", "icons/sync", &Demo::RotateConveyor},
    {"SwitchEnvironment", "icons/picture", &Demo::SwitchEnvironment},
};

}  // namespace

void BuildQuestBuilderDemo(Scene& scene) {
    auto& demo = scene.Add("Demo").Add<Demo>();
    demo.questSceneBuilder = QuestModel::QuestSceneBuilder::AddTo(scene.Add("Board"));
    demo.questSceneBuilder->tilesContainer->tag = "MapTiles";
    AddBoardCamera(scene);
    auto& backdrop = scene.Add("Backdrop").Add<Backdrop>(Sprite());
    // The backdrop starts with an empty sprite and gets its picture whenever the demo reports that
    // it has built. The quest is read at that moment, so a changed environment shows its own
    // picture.
    demo.onBuilt.Add(backdrop, [&] { backdrop.sprite = demo.quest->GetQuestEnvironment().look.Picture("backdrop"); });

    ui::Builder canvas = ui::AddCanvas(scene);
    demo.questRequirementsPanel = BuildQuestRequirementsPanel(canvas).Anchor(ui::kTop, {0, ui::theme::kMargin});
    ui::Builder panel =
        canvas.Panel("Actions").Width(ScreenLayout::kProgramWidth).Anchor(ui::kLeft, {ui::theme::kMargin, 0});
    ui::Builder grid = panel.Padding({8, 28}).Grid("Buttons", 3);
    for (const Action& action : kActions) {
        // Capturing `action` by reference is possible because it refers to an entry of the static
        // table, not to a copy made for the loop.
        grid.RoundButton(action.name, action.glyph).OnClick([&demo, &action] { action.run(demo); });
    }
    QuestWindowsManager& windows = AddQuestLibrary(canvas);
    // The quest is read from the demo at the click, not when the button is made, so the window
    // gets the one that is current then.
    grid.RoundButton("DisplayQRCode", "icons/qr").OnClick([&] { windows.ShowQuestQRCode(demo.quest); });
    grid.RoundButton("RunQRCodeScanner", "icons/scan").OnClick(windows, &QuestWindowsManager::ShowQuestQRScanner);
    grid.RoundButton("SaveQuest", "icons/save").OnClick([&] { windows.ShowQuestSaveAsWindow(demo.quest); });
}
