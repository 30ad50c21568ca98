/*
 * Builds the row of commands for the selected object and the two handles that resize it, and moves
 * them over the board in each late frame. The commands come from a table whose entries point at
 * members of the editor's view, so clicks go straight to the editor and its flags decide what is
 * shown and coloured. This class decides nothing about the object itself; it only remembers which
 * handle is being pulled.
 */
#include "editor/panels/ItemContextMenu.h"

#include "terms/Vexo.h"

using namespace QuestModel;
using namespace ui::theme;

namespace LumaroEditor {

namespace {

namespace Terms = ScriptTerms::Vexo_Editor_Commands;

using View = VEXOEdytorView;

// One button as data. The member pointers are applied to the living editor in `AddCommands`, which
// allows the table to be a constant.
struct Command {
    const char* button;
    Term caption;
    const char* glyph;
    Color color;
    void (View::*run)();
    Bindable<bool> View::*isOffered;
    /// The button has its colour only while this flag, if it has one, is `litWhile`.
    Bindable<bool> View::*flag = nullptr;
    bool litWhile = true;
};

// The order here is the order of the buttons. Rotate has its flag the other way round, as that
// flag says that the object can't be rotated; the button then loses its colour but can still be
// clicked.
constexpr Command kCommands[] = {
    {"RotateButton", Terms::Rotate, "icons/turn", kBlue, &View::RotateItemClick, &View::SelectedItemIsRotateable,
     &View::SelectedItemCantRotate, false},
    {"FlipButton", Terms::Flip, "icons/mirror", kBlue, &View::FlipItemClick, &View::SelectedItemCanFlip},
    {"SetActiveButton", Terms::SetActive, "icons/power", kGreen, &View::SetActiveItemClick,
     &View::SelectedItemCanActivate, &View::SelectedItemIsActivated},
    {"CompletedButton", Terms::Completed, "icons/check", kGreen, &View::ToggleCompletedItemClick,
     &View::SelectedItemCanChangeInitialState, &View::SelectedItemInitiallyCompleted},
    {"ActivatorsButton", Terms::Link, "icons/link", kPurple, &View::EnableSelectOptionsMode,
     &View::SelectedItemCanAttachObject},
    {"DeleteItemButton", Terms::Delete, "icons/trash", kRed, &View::DeleteItemClick, &View::SelectedItemCanDelete},
};

}  // namespace

void ItemContextMenu::OnMainViewInitialized() {
    ResizeStartButton = AddResizeHandle("ResizeStartButton", true);
    ResizeEndButton = AddResizeHandle("ResizeEndButton", false);
    menu = ui::Builder(object).Row("ItemContextMenu", [&](ui::Builder& row) {
        row.Background(kCream, 28).Outline(kInk, 3).Padding({12, 12, 12, 8}).Spacing(6).BlocksPointer();
        AddCommands(row.ShownWhile(editor.ItemContextMenuIsVisible));
    });
}

void ItemContextMenu::AddCommands(ui::Builder row) {
    for (const Command& command : kCommands) {
        ui::Builder button = row.Column(command.button).Spacing(6).Padding({6, 0}).Clickable();
        button.OnClick(editor, command.run).ShownWhile(editor.*command.isOffered);
        ui::Builder disc = button.Stack("Disc").Size(kTouchTarget);
        disc.Image("Icon", command.glyph).Size(44);
        disc.Background(command.color, ui::Panel::kRound, 6);
        button.Label("Caption", command.caption).FontSize(22).Bold();
        // The handler below keeps a reference to the table's entry. That holds because the table
        // lasts as long as the program; a reference to a local copy would dangle.
        if (!command.flag) continue;
        (editor.*command.flag).Bind(*this, [disc, &command](bool flag) mutable {
            // For Rotate, `litWhile` is false, so a false flag gives blue and a true one gives
            // sand. For SetActive it is the reverse: only a true flag gives green.
            disc.Tint(flag == command.litWhile ? command.color : kSand);
        });
    }
}

// Both handles are built alike; `isStart` is what tells the editor which end is pulled.
ui::Builder ItemContextMenu::AddResizeHandle(std::string name, bool isStart) {
    return ui::Builder(object).Group(std::move(name), [&](ui::Builder& handle) {
        handle.ShownWhile(editor.SelectedItemCanResize).Size(kTouchTarget).BlocksPointer();
        handle.Group("Knob").Size(46).Background(kWhite, ui::Panel::kRound).Outline(kInk, 4);
        handle.Icon("Arrows", "icons/move", 32);

        auto& pointer = handle.Add<PointerEvents>();
        pointer.dragFilter = [](const PointerEvent& event) { return event.button == PointerButton::Primary; };
        pointer.onBeginDrag.Add(editor, [this, handle, isStart] {
            // Set before the editor hears of the drag, because `PlaceResizeDragButtons` uses it
            // without a check once the mode is Resize.
            pulledHandle = handle;
            editor.ResizeElementBeginDrag(isStart);
        });
        pointer.onDrag.Add(&editor, &VEXOEdytorView::ResizeElementDrag);
        pointer.onEndDrag.Add(&editor, &VEXOEdytorView::ResizeElementEndDrag);
    });
}

// Placing anew in each frame keeps the menu and the handles on the object when it or the view
// moves. The object is dereferenced only behind the two flags, so the editor must have one
// selected while either is set.
void ItemContextMenu::OnLateFrame() {
    const ObjectPtr& selected = editor.CurrentQuestMapObject;
    if (editor.SelectedItemCanResize) PlaceResizeDragButtons(*selected);
    if (editor.ItemContextMenuIsVisible) ContexMenuSizeCalculate(*selected);
}

/// Above the object, or below one that reaches the top row.
void ItemContextMenu::ContexMenuSizeCalculate(const QuestMapObject& selected) {
    constexpr float kDistance = 80;
    const Rect cells = editor.ScreenRectOf(selected.GetBoundaries());
    // The distance is in units of the canvas and the rectangle is in those of the screen: at a
    // scale of 1.5, 80 becomes 120.
    const float distance = kDistance * transform.ToWorld().Scale().y;
    // On a map of 8 rows, an object whose `YMax` is 7 has the menu above it, and one with 8 has it
    // below.
    const bool isAbove = selected.GetBoundaries().YMax() < editor.GetQuest().GetQuestMap().GetRows();
    PlaceWithin(*menu, {cells.Centre().x, isAbove ? cells.max.y + distance : cells.min.y - distance},
                transform.WorldRect());
}

void ItemContextMenu::PlaceResizeDragButtons(const QuestMapObject& selected) {
    const auto pointOf = [&](Vector2Int cell) { return editor.ScreenRectOf(RectInt::Spanning(cell, cell)).Centre(); };
    ResizeStartButton->transform.SetPosition(pointOf(selected.GetPosition()));
    ResizeEndButton->transform.SetPosition(pointOf(EditHelper::GetObjectEndCorner(selected)));
    // This has to come last: it takes the pulled handle off the cell where it was just put and
    // lays it under the pointer.
    if (editor.GetEditorMode() == EditorMode::Resize) pulledHandle->transform.SetPosition(Input::PointerPosition());
}

}  // namespace LumaroEditor
