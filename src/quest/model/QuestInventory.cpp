/*
 * Keeps a quest's items in the order they were added and reports each change through `onChange`.
 * Subclasses decide through `Accepts` what a list may hold; the searches hand out new lists.
 */
#include "quest/model/QuestInventory.h"

#include <algorithm>

#include "quest/model/QuestException.h"
#include "quest/model/objects/Capabilities.h"

namespace QuestModel {

bool QuestItemList::Contains(const QuestMapObject& item) const {
    // Compares identity, not content: two equal items are different entries.
    return std::ranges::any_of(items, [&](const ObjectPtr& other) { return other.get() == &item; });
}

void QuestItemList::RequireItem(const QuestMapObject& item) const {
    if (!Contains(item)) throw QuestException(name + " doesn't contain this item.");
}

void QuestItemList::AddItem(ObjectPtr item) {
    // Both checks come before any change, so a refused item leaves the list as it was and raises
    // nothing.
    if (!Accepts(*item)) throw QuestException(name + " cannot hold a " + GetClassName(item->GetClass()) + ".");
    if (Contains(*item)) throw QuestException(name + " already contains this item.");
    items.push_back(std::move(item));
    onChange.Raise();
}

// Taking the pointer by value keeps it valid even when the caller passes an element of `items`
// itself.
void QuestItemList::RemoveItem(ObjectPtr item) {
    RequireItem(*item);
    std::erase(items, item);
    onChange.Raise();
}

void QuestItemList::Clear() {
    items.clear();
    // Raised even if the list was already empty.
    onChange.Raise();
}

ObjectList QuestItemList::FindObjectsOfClass(ElementClass objectClass, SlotFilter slotFilter) const {
    return SelectObjects(items, objectClass, slotFilter);
}

ObjectList QuestItemList::FindRequiredItems(ClassFilter classFilter, SlotFilter slotFilter) const {
    return SelectRequiredObjects(items, classFilter, slotFilter);
}

ObjectPtr QuestItemList::FindOne(ElementClass objectClass, SlotFilter slotFilter) const {
    return FirstOrNull(FindObjectsOfClass(objectClass, slotFilter));
}

bool QuestInventory::Accepts(const QuestMapObject& item) const {
    return item.As<InventoriableQuestMapObject>() != nullptr;
}

}  // namespace QuestModel
