#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/Event.h"

/// A value that tells its views when it changes.
template <class T>
class Bindable {
public:
    Bindable(T initial = {}) : value(std::move(initial)) {}
    Bindable(const Bindable&) = delete;

    const T& Get() const { return value; }
    operator const T&() const { return value; }

    Bindable& operator=(T newValue) {
        if (value == newValue) return *this;
        value = std::move(newValue);
        onChanged.Raise(value);
        return *this;
    }

    /// Calls `show` with the value now, and after each change for as long as `owner` lives.
    template <class Show>
    void Bind(const Tracked& owner, Show show) {
        show(value);
        onChanged.Add(owner, std::move(show));
    }

    Event<const T&> onChanged;

private:
    T value;
};

/// A list that tells its views when it changes. Its items are values, or pointers to what the views show.
template <class T>
class ObservableList : public Tracked {
public:
    int Count() const { return int(items.size()); }
    const T& operator[](int index) const { return items.at(size_t(index)); }
    const std::vector<T>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    /// -1 when it is not in the list.
    int IndexOf(const T& item) const {
        const auto found = std::find(items.begin(), items.end(), item);
        return found == items.end() ? -1 : int(found - items.begin());
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        items.insert(items.begin() + index, std::move(item));
        onInserted.Raise(index);
    }
    void Remove(const T& item) {
        if (const int index = IndexOf(item); index >= 0) RemoveAt(index);
    }
    void RemoveAt(int index) {
        items.erase(items.begin() + index);
        onRemoved.Raise(index);
    }
    void Clear() {
        while (!items.empty()) RemoveAt(Count() - 1);
    }
    void Replace(std::vector<T> newItems) {
        Clear();
        for (T& item : newItems) Add(std::move(item));
    }

    /// Announces a change within an item, by the name of the member that changed.
    void ItemModified(const T& item, std::string_view member = {}) {
        if (const int index = IndexOf(item); index >= 0) onModified.Raise(index, member);
    }

    Event<int> onInserted;
    Event<int> onRemoved;
    Event<int, std::string_view> onModified;

private:
    std::vector<T> items;
};
