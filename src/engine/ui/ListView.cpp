#include "engine/ui/ListView.h"

namespace ui {

void ListItem::Shows(const std::function<void()>& show) {
    show();
    onModified.Add(*this, show);
}

int ListView::IndexOf(const ListItem& item) const {
    const auto found = std::find(items.begin(), items.end(), &item);
    return found == items.end() ? -1 : int(found - items.begin());
}

void ListView::Select(int index) {
    const int before = SelectedIndex();
    if (index == before) return;
    selected = index >= 0 ? &Item(index) : nullptr;
    if (before >= 0) {
        Item(before).isSelected = false;
        onDeselected.Raise(before);
    }
    if (index >= 0 && SelectedIndex() == index) {
        selected->isSelected = true;
        onSelected.Raise(index);
    }
}

void ListView::Insert(int index, const std::function<void(Builder&, ListItem&)>& furnish) {
    Builder(object).Row("Item", [&](Builder& row) {
        ListItem& item = row.Add<ListItem>();
        items.insert(items.begin() + index, item);
        row.Object().SetSiblingIndex(index);
        furnish(row, item);
        if (!row.Object().TryGet<Button>()) return;
        row.OnClick(*this, [this, &item] { Select(allowsDeselect && selected == &item ? -1 : IndexOf(item)); });
    });
}

void ListView::Remove(int index) {
    SceneObject& row = Item(index).object;
    items.erase(items.begin() + index);
    row.DestroyNow();
}

}  // namespace ui
