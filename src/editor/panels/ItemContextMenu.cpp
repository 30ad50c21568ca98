#include "editor/panels/ItemContextMenu.h"

#include "quest/model/QuestMapObjects.h"
#include "terms/Vexo.h"

using namespace QuestModel;
using namespace ui::theme;

namespace LumaroEditor {

namespace {

namespace Terms = ScriptTerms::Vexo_Editor_Commands;

enum class Offer { Hidden, Disabled, Plain, SwitchedOff, SwitchedOn };

Offer Switched(bool isOn) {
    return isOn ? Offer::SwitchedOn : Offer::SwitchedOff;
}

Offer OnlyIf(bool applies) {
    return applies ? Offer::Plain : Offer::Hidden;
}

struct Command {
    const char* button;
    Term caption;
    const char* glyph;
    Color color;
    void (VEXOEdytorView::*run)();
    Offer (*offerFor)(const QuestMapObject&);
};

constexpr Command kCommands[] = {
    {"RotateButton", Terms::Rotate, "icons/turn", kBlue, &VEXOEdytorView::RotateItemClick,
     [](const QuestMapObject& object) {
         const auto* turning = object.As<RotateableQuestMapObject>();
         return turning && !turning->CanRotateRight() ? Offer::Disabled : OnlyIf(turning);
     }},
    {"FlipButton", Terms::Flip, "icons/mirror", kBlue, &VEXOEdytorView::FlipItemClick,
     [](const QuestMapObject& object) { return OnlyIf(EditHelper::IsBigObject(object.GetClass())); }},
    {"SetActiveButton", Terms::SetActive, "icons/power", kGreen, &VEXOEdytorView::SetActiveItemClick,
     [](const QuestMapObject& object) {
         const auto* running = object.As<InitiallyActivableQuestMapObject>();
         return running ? Switched(running->IsInitiallyActivated()) : Offer::Hidden;
     }},
    {"CompletedButton", Terms::Completed, "icons/check", kGreen, &VEXOEdytorView::ToggleCompletedItemClick,
     [](const QuestMapObject& object) {
         const auto* goal = object.As<InitiallyCompletableQuestMapObject>();
         return goal && goal->CanSetInitiallyCompletedState() ? Switched(goal->IsInitiallyCompleted()) : Offer::Hidden;
     }},
    {"ActivatorsButton", Terms::Link, "icons/link", kPurple, &VEXOEdytorView::EnableSelectOptionsMode,
     [](const QuestMapObject& object) { return OnlyIf(object.IsInstanceOf(ElementClass::Activator)); }},
    {"DeleteItemButton", Terms::Delete, "icons/trash", kRed, &VEXOEdytorView::DeleteItemClick,
     [](const QuestMapObject& object) {
         return OnlyIf(!object.IsInstanceOf(ElementClass::Character, CharacterSlot::Main));
     }},
};

}  // namespace

void ItemContextMenu::OnMainViewInitialized() {
    ResizeStartButton = AddResizeHandle("ResizeStartButton", true);
    ResizeEndButton = AddResizeHandle("ResizeEndButton", false);
    menu = ui::Builder(object).Row("ItemContextMenu", [&](ui::Builder& row) {
        row.Hidden().Background(kCream, 28).Outline(kInk, 3).Padding({12, 12, 12, 8}).Spacing(6).BlocksPointer();
        for (const Command& command : kCommands) {
            ui::Builder button = row.Column(command.button).Spacing(6).Padding({6, 0}).Clickable();
            button.OnClick(editor, command.run).Stack("Disc").Size(kTouchTarget).Image("Icon", command.glyph).Size(44);
            button.Label("Caption", command.caption).FontSize(22).Bold();
        }
    });
}

ui::Builder ItemContextMenu::AddResizeHandle(std::string name, bool isStart) {
    return ui::Builder(object).Group(std::move(name), [&](ui::Builder& handle) {
        handle.Hidden().Size(kTouchTarget).BlocksPointer();
        handle.Group("Knob").Size(46).Background(kWhite, ui::Panel::kRound).Outline(kInk, 4);
        handle.Icon("Arrows", "icons/move", 32);

        auto& pointer = handle.Add<PointerEvents>();
        pointer.dragFilter = [](const PointerEvent& event) { return event.button == PointerButton::Primary; };
        pointer.onBeginDrag.Add(editor, [this, handle, isStart] {
            pulledHandle = handle;
            editor.ResizeElementBeginDrag(isStart);
        });
        pointer.onDrag.Add(&editor, &VEXOEdytorView::ResizeElementDrag);
        pointer.onEndDrag.Add(&editor, &VEXOEdytorView::ResizeElementEndDrag);
    });
}

void ItemContextMenu::OnLateFrame() {
    const ObjectPtr& selected = editor.CurrentQuestMapObject;
    const bool hasMenu = selected && editor.Mode == EditorMode::Normal;
    const bool hasHandles =
        (hasMenu || editor.Mode == EditorMode::Resize) && EditHelper::IsBigObject(selected->GetClass());
    menu->SetActive(hasMenu);
    ResizeStartButton->SetActive(hasHandles);
    ResizeEndButton->SetActive(hasHandles);
    if (hasHandles) PlaceResizeDragButtons(*selected);
    if (!hasMenu) return;
    OfferCommands(*selected);
    PlaceMenu(*selected);
}

void ItemContextMenu::OfferCommands(const QuestMapObject& selected) {
    for (const Command& command : kCommands) {
        const Offer offer = command.offerFor(selected);
        ui::Builder button = ui::Builder(*menu)[command.button];
        button.Object().SetActive(offer != Offer::Hidden);
        button.Get<ui::Button>().interactable = offer != Offer::Disabled;
        button["Disc"].Background(offer == Offer::SwitchedOff ? kSand : command.color, ui::Panel::kRound, 6);
    }
}

/// Above the object, or below one that reaches the top row.
void ItemContextMenu::PlaceMenu(const QuestMapObject& selected) {
    constexpr float kDistance = 80;
    const Rect cells = editor.ScreenRectOf(selected.GetBoundaries());
    const float distance = kDistance * transform.ToWorld().Scale().y;
    const bool isAbove = selected.GetBoundaries().YMax() < editor.GetQuest().GetQuestMap().GetRows();
    PlaceWithin(*menu, {cells.Centre().x, isAbove ? cells.max.y + distance : cells.min.y - distance},
                transform.WorldRect());
}

void ItemContextMenu::PlaceResizeDragButtons(const QuestMapObject& selected) {
    const auto pointOf = [&](Vector2Int cell) { return editor.ScreenRectOf(RectInt::Spanning(cell, cell)).Centre(); };
    ResizeStartButton->transform.SetPosition(pointOf(selected.GetPosition()));
    ResizeEndButton->transform.SetPosition(pointOf(EditHelper::GetObjectEndCorner(selected)));
    if (editor.Mode == EditorMode::Resize) pulledHandle->transform.SetPosition(Input::PointerPosition());
}

}  // namespace LumaroEditor
