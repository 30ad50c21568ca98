/*
 * Builds a row of controls for the kinds of element that fit in the backpack. Pressing plus or
 * minus changes the inventory of the quest itself and ends in HandlerLevelModified. The rows keep
 * no number of their own: their OnLevelModified handlers count the inventory again and set the
 * label and buttons from the result.
 */
#include "editor/panels/VEXOInventoryView.h"

#include "base/Text.h"
#include "editor/EnvironmentReader.h"
#include "quest/model/objects/Capabilities.h"

using namespace QuestModel;
using namespace ui::theme;

namespace LumaroEditor {

void VEXOInventoryView::OnMainViewInitialized() {
    ui::Builder(object).ShownWhile(InventoryIsVisible);
    editor.OnLevelModified.Add(*this, [this] { InventoryIsNotEmpty = editor.GetQuest().GetInventory().HasAnyItem(); });
    ReloadInventoryTypes();
}

void VEXOInventoryView::ReloadInventoryTypes() {
    for (const UIQuestMapItemPtr& entry : editor.GetEntries()) {
        // The sample serves just for the type test and is not put in the inventory;
        // IncreaseInventoryItem asks for another element when it packs one.
        const ObjectPtr sample = EnvironmentReader::SelectQuestMapElement(*entry);
        if (sample && sample->As<InventoriableQuestMapObject>()) AddRow(entry);
    }
}

void VEXOInventoryView::AddRow(const UIQuestMapItemPtr& kind) {
    ui::Builder row = ui::Builder(object).Column("Packed" + kind->Text).Spacing(0);
    auto& plus = AddPlusButton(row, [this, kind] { IncreaseInventoryItem(*kind); }).Get<ui::Button>();
    ui::Builder contents = row.Row("Contents").Spacing(2).Height(76).At(0, -4);
    ShowPicture(AddPicture(contents, 52), *kind);
    auto& count = contents.Label("ViewCount").Bold().Get<ui::Label>();
    auto& minus = AddMinusButton(row, [this, kind] { DecreaseInventoryItem(*kind); }).Get<ui::Button>();

    // The captured references name the widgets, not locals of this call, so they hold for as long
    // as the widgets do. With 8 packed, plus is off and minus on; with 0 it is the other way
    // round.
    editor.OnLevelModified.Add(*this, [&, kind] {
        const int packed = Count(*kind);
        count.SetText(Text::ToString(packed));
        plus.interactable = packed < kMaxOfAKind;
        minus.interactable = packed > 0;
    });
}

int VEXOInventoryView::Count(const UIQuestMapItem& kind) const {
    return int(editor.GetQuest().GetInventory().FindObjectsOfClass(kind.Type).size());
}

void VEXOInventoryView::IncreaseInventoryItem(const UIQuestMapItem& kind) {
    const ObjectPtr item = EnvironmentReader::SelectQuestMapElement(kind);
    editor.GetQuest().GetInventory().AddItem(item);
    editor.requirementsBuilder.OnObjectAdded(item);
    editor.HandlerLevelModified();
}

// Relies on minus being off at a count of 0, since the result of FindOne is used unchecked. The
// local keeps hold of the item so that requirementsBuilder can still be given it after its
// removal.
void VEXOInventoryView::DecreaseInventoryItem(const UIQuestMapItem& kind) {
    const ObjectPtr item = editor.GetQuest().GetInventory().FindOne(kind.Type);
    editor.GetQuest().GetInventory().RemoveItem(item);
    editor.requirementsBuilder.OnObjectRemoved(item);
    editor.HandlerLevelModified();
}

}  // namespace LumaroEditor
