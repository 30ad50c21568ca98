#pragma once

#include "engine/ui/Binding.h"
#include "engine/ui/Builder.h"

namespace ui {

/// The widget of one item of a list view.
class ListItem : public Component {
public:
    /// Calls `show` now, and whenever the item is announced as modified.
    void Shows(const std::function<void()>& show);

    Bindable<bool> isSelected;
    Event<> onModified;
};

/// Keeps one child, "Item", for each item of an observable list, in its order; and at most one of them selected.
class ListView : public Component {
public:
    /// `furnish(Builder& row, ListItem& view, const T& item)` is the item template.
    template <class T, class Furnish>
    ListView(ObservableList<T>& list, Furnish furnish) {
        const auto insert = [this, &list, furnish](int index) {
            Insert(index, [&](Builder& row, ListItem& view) { furnish(row, view, T(list[index])); });
        };
        for (int index = 0; index < list.Count(); ++index) insert(index);
        list.onInserted.Add(*this, insert);
        list.onRemoved.Add(this, &ListView::Remove);
        list.onModified.Add(*this, [this](int index, std::string_view) { Item(index).onModified.Raise(); });
    }

    int Count() const { return int(items.size()); }
    ListItem& Item(int index) const { return *items.at(size_t(index)); }
    int IndexOf(const ListItem& item) const;

    /// -1 for none.
    int SelectedIndex() const { return selected ? IndexOf(*selected) : -1; }
    void Select(int index);

    /// An item that its template made clickable is selected by a tap; with this, a second tap deselects it.
    bool allowsDeselect = false;
    Event<int> onSelected;
    Event<int> onDeselected;

private:
    void Insert(int index, const std::function<void(Builder&, ListItem&)>& furnish);
    void Remove(int index);

    std::vector<Ref<ListItem>> items;
    Ref<ListItem> selected;
};

}  // namespace ui
