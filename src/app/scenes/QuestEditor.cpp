/*
 * Assembles the quest editor: a gesture layer at the bottom, tool bars and the board area above
 * it, then popups. The panel helpers create widgets and name them, and BuildQuestEditor finds
 * several of those by name to attach their actions, so a name changed in one place must change in
 * the other. VEXOEdytorView is the hub: gestures, buttons and popups call into it, while its
 * bindable flags decide what is visible, enabled or ticked. VEXOManager receives the editor screen
 * and the new-quest popup as two separate sets of items.
 */
#include "app/scenes/Scenes.h"
#include "editor/VEXOManager.h"
#include "editor/panels/ItemContextMenu.h"
#include "editor/panels/StatusLine.h"
#include "editor/panels/VEXOBlocksRequirementsView.h"
#include "editor/panels/VEXOInventoryView.h"
#include "editor/panels/VEXOMenuPanelController.h"
#include "editor/panels/VEXOQuestElementsView.h"
#include "editor/panels/VEXOQuestObjectsRequirementsView.h"
#include "editor/panels/VEXOTutorialView.h"
#include "sharing/library/QuestWindowsManager.h"
#include "shell/audio/Audio.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Vexo.h"

namespace {

using namespace LumaroEditor;
using namespace ui::theme;

namespace Terms = ScriptTerms::Vexo_Editor;

constexpr float kTool = 84;
// Wider than a tool button by 12, which leaves 6 on either side of one that is centred in the
// column.
constexpr float kToolColumn = 96;
constexpr float kBar = 96;
constexpr float kPlayButton = 120;

/// Takes the gestures that no widget does.
void AddGameGrid(ui::Builder canvas, VEXOEdytorView& editor) {
    editor.GameGrid = canvas.Group("GameGrid").BlocksPointer();
    auto& pointer = editor.GameGrid->Add<PointerEvents>();
    // The editor may refuse a drag according to where or how it starts. Clicks do not pass through
    // this filter and go straight to GameGridMouseClick.
    pointer.dragFilter = [&editor](const PointerEvent& event) { return editor.AcceptsDrag(event); };
    pointer.onClick.Add(&editor, &VEXOEdytorView::GameGridMouseClick);
    pointer.onBeginDrag.Add(&editor, &VEXOEdytorView::GameGridBeginDrag);
    pointer.onDrag.Add(&editor, &VEXOEdytorView::GameGridMouseDrag);
    pointer.onEndDrag.Add(&editor, &VEXOEdytorView::GameGridEndDrag);
}

/// A tick on a button's corner, which says that something is set behind it.
void AddTick(ui::Builder button, Bindable<bool>& isSet) {
    // Visibility follows the bindable, so whoever changes the flag need not know about the tick.
    // The negative offset pushes it 6 past the button's top right corner.
    ui::Builder tick = button.Group("Tick").Size(34).Anchor(ui::kTopRight, {-6, -6}).ShownWhile(isSet);
    tick.Icon("Icon", "icons/check", 22);
    tick.Background(kGreen, ui::Panel::kRound).Outline(kWhite, 3);
}

// The exit, new-quest and tutorial buttons come back without actions, since the dialogs and popups
// they lead to do not exist yet. BuildQuestEditor looks them up in the returned column by the
// names given here.
ui::Builder AddLeftPanel(ui::Builder screen) {
    return screen.Column("LeftPanelGroup", [&](ui::Builder& column) {
        column.Width(kToolColumn).Anchor(ui::kTopLeft, {kEdge, kEdge}).Spacing(18);
        column.RoundButton("ExitButton", "icons/home", kTool);
        column.RoundButton("NewQuestButton", "icons/file", kTool);
        column.RoundButton("TutorialButton", "icons/help", kTool).Tint(kPurple);

        ui::Builder backpack = column.Column("Backpack").Width(kToolColumn).Padding({0, 6, 0, 16}).Spacing(20);
        backpack.Background(kCream, kToolColumn / 2, kLipDepth).BlocksPointer();
        ui::Builder toggle = backpack.RoundButton("InventoryToggle", "icons/backpack", kTool).Tint(kYellow);
        // The toggle is made before the inventory so that it stands above it in the column; its
        // action and its tick have to wait until the view exists.
        auto& inventory = backpack.Column("VEXOInventoryView").Spacing(28).Add<VEXOInventoryView>();
        toggle.OnClick(inventory, &VEXOInventoryView::ToggleInventory);
        AddTick(toggle, inventory.InventoryIsNotEmpty);
    });
}

// RequirementsButton and RightPanelToggle get their actions later, by name. The goals pill starts
// at width 0 and grows, so it takes whatever the two buttons leave of the bar.
ui::Builder AddTopBar(ui::Builder middle) {
    return middle.Row("TopBar", [&](ui::Builder& bar) {
        bar.Height(kBar).FillWidth().Anchor(ui::kTop).Spacing(16);
        ui::Builder goals =
            bar.Pill("ObjectsRequirementsPanel").Size(0, kBar).Grow().Padding({20, 0, 28, 0}).Spacing(12);
        goals.BlocksPointer().Add<VEXOQuestObjectsRequirementsView>();

        ui::Builder stars = bar.Button("RequirementsButton", {}).Tint(kPurple).Padding({22, 0}).Spacing(0);
        for (int star = 0; star < 3; ++star) stars.Image("Star", "ui/star").Size(44);
        bar.RoundButton("RightPanelToggle", "icons/chevron-right", kTouchTarget);
    });
}

ui::Builder AddBottomBar(ui::Builder middle, VEXOEdytorView& editor) {
    return middle.Row("BottomBar", [&](ui::Builder& bar) {
        bar.Height(kPlayButton).FillWidth().Anchor(ui::kBottom).Spacing(14);
        ui::Builder eraser = bar.RoundButton("DeleteButton", "icons/eraser", kTool);
        eraser.ShownWhile(editor.ActionButtonsVisible).OnClick(editor, &VEXOEdytorView::ToggleEditorModeToDelete);
        // Delete mode shows on the eraser itself: red with an outline of 5 while on, cream with
        // none while off. The lambda keeps its own copy of the builder because it is called after
        // this function has returned.
        editor.DeleteModeIsActivated.Bind(eraser.Object(), [eraser](bool isOn) mutable {
            eraser.Tint(isOn ? kRed : kCream).Outline(kInk, isOn ? 5 : 0);
        });
        bar.Pill("StatusLine").Size(0, kBar).Grow().BlocksPointer().Add<StatusLine>();

        // Two separate flags rule these buttons: ActionButtonsVisible shows or hides the whole
        // row, and ValidQuest enables each button in it. An invalid quest therefore leaves them in
        // view but unusable.
        ui::Builder actions = bar.Row("ActionButtons").Spacing(14).ShownWhile(editor.ActionButtonsVisible);
        const auto addAction = [&](const char* name, Sprite glyph, Color color, float size, auto command) {
            actions.RoundButton(name, glyph, size).Tint(color).EnabledWhile(editor.ValidQuest).OnClick(editor, command);
        };
        addAction("ShareQuestButton", "icons/qr", kBlue, kTool, &VEXOEdytorView::GenerateQRforQuest);
        addAction("SaveQuestButton", "icons/save", kGreen, kTool, &VEXOEdytorView::SaveCurrentQuest);
        addAction("PlayQuestButton", "icons/play", kOrange, kPlayButton, &VEXOEdytorView::PlayCurrentQuest);
    });
}

/// The bars and the board take the room of the elements panel while that is tucked away.
void WireRightPanelToggle(ui::Builder middle, VEXOQuestElementsView& elements) {
    // Found by path, so AddTopBar must have filled this group before.
    ui::Builder toggle = middle["TopBar/RightPanelToggle"];
    toggle.OnClick(elements, &VEXOQuestElementsView::RightPanelGroupToggle);
    elements.IsTuckedAway.Bind(middle.Object(), [middle, toggle](bool isAway) mutable {
        // The margin on the right is RightPanelWidth + 2 * kEdge while the panel is out and a
        // single kEdge while it is away. The left margin stays at the tool column with an edge on
        // both sides.
        const float panel = isAway ? 0 : VEXOQuestElementsView::RightPanelWidth + kEdge;
        middle.Fill({kToolColumn + 2 * kEdge, kEdge, panel + kEdge, kEdge});
        // The arrow points the way the panel will move next: left to bring it back, right to tuck
        // it away.
        toggle["Icon"].Get<ui::Image>().sprite = isAway ? "icons/chevron-left" : "icons/chevron-right";
    });
}

}  // namespace

void BuildQuestEditor(Scene& scene) {
    auto& manager = scene.Add("VEXOManager").Add<VEXOManager>();
    auto& editor = scene.Add("EditorScene").Add<VEXOEdytorView>();
    editor.MainCamera = scene.Add("Main Camera").Add<Camera>();
    editor.MainCamera->object.tag = "MainCamera";

    ui::Builder canvas = ui::AddCanvas(scene);
    ui::Builder screen = canvas.Group("Editor");
    // Comes first in the group so that the bars and panels added later lie over it and take their
    // own taps.
    AddGameGrid(screen, editor);
    ui::Builder left = AddLeftPanel(screen);
    ui::Builder middle = screen.Group("Middle");
    // Keeps the board clear of both bars: 96 plus an edge at the top, 120 plus the lip of the
    // buttons at the bottom. As a child of the middle group it widens along with the bars when the
    // elements panel is tucked away.
    editor.BoardArea = middle.Group("BoardArea").Fill({0, kBar + kEdge, 0, kPlayButton + kLipDepth});
    ui::Builder top = AddTopBar(middle);
    AddBottomBar(middle, editor);
    WireRightPanelToggle(middle, screen.Group("VEXOQuestElementsView").Add<VEXOQuestElementsView>());
    screen.Group("Selection").Add<ItemContextMenu>();

    editor.QuestRequirementsWindow = canvas.Popup("QuestRequirementsWindow").Add<VEXOBlocksRequirementsView>().object;
    // The tick needs both the button from the top bar and the flag from the editor, so it is added
    // here and not in AddTopBar.
    ui::Builder stars = top["RequirementsButton"].OnClick(editor, &VEXOEdytorView::ToggleRequirements);
    AddTick(stars, editor.RequirementIsNotEmpty);

    ui::Builder help = canvas.Popup("TutorialWindow");
    editor.TutorialWindow = help.NudgesOnStrayTaps(help).Add<VEXOTutorialView>().object;
    left["TutorialButton"].OnClick(editor, &VEXOEdytorView::ShowTutorial);

    manager.EditorItems = {screen};
    manager.MenuItems = {
        canvas.Popup("NewQuestPanel", [&](ui::Builder& panel) { panel.Add<VEXOMenuPanelController>(manager); })};
    left["NewQuestButton"].OnClick(manager, &VEXOManager::ComeBackToMenu);

    // The exit button does no more than open this dialog. ExitToMainMenu hangs on onAccept, so a
    // tap on the button alone does not leave the editor.
    ConfirmationDialogBox& leaving = AddConfirmationDialog(canvas, "ExitConfirmation", Terms::ExitConfirmation,
                                                           Terms::ExitConfirmationExplanation, "icons/home");
    left["ExitButton"].OnClick(leaving, &ConfirmationDialogBox::Show);
    leaving.onAccept.Add(&editor, &VEXOEdytorView::ExitToMainMenu);

    editor.questWindowsManager = AddQuestWindows(canvas);
    AudioManager::ChangeBackgroundAudio(BackgroundAudio::kMainMenu);
}
