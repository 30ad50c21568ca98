#pragma once

#include "editor/panels/EditorWidgets.h"

namespace LumaroEditor {

/// What the hero carries at the start: a count for each kind of thing that fits in the backpack.
class VEXOInventoryView : public EditorPanel<VEXOInventoryView> {
public:
    static constexpr int kMaxOfAKind = 8;

    void ToggleInventory() { InventoryIsVisible = !InventoryIsVisible; }

    Bindable<bool> InventoryIsVisible{true};
    Bindable<bool> InventoryIsNotEmpty;

private:
    void OnMainViewInitialized() override;
    void ReloadInventoryTypes();
    void AddRow(const UIQuestMapItemPtr& kind);
    int Count(const UIQuestMapItem& kind) const;
    void IncreaseInventoryItem(const UIQuestMapItem& kind);
    void DecreaseInventoryItem(const UIQuestMapItem& kind);
};

}  // namespace LumaroEditor
