#pragma once

#include "quest/model/map/QuestMapObject.h"

namespace QuestModel {

/// Objects that are on no map because the hero carries them, in the order in which he got them.
class QuestItemList {
public:
    QuestItemList(const QuestItemList&) = delete;
    QuestItemList& operator=(const QuestItemList&) = delete;
    virtual ~QuestItemList() = default;

    const ObjectList& GetAllItems() const { return items; }
    bool HasAnyItem() const { return !items.empty(); }
    bool Contains(const QuestMapObject& item) const;
    /// Throws what `RemoveItem` would when the item is not here.
    void RequireItem(const QuestMapObject& item) const;

    /// Throws for an item that is here already, or of a kind that does not belong here.
    void AddItem(ObjectPtr item);
    void RemoveItem(ObjectPtr item);
    void Clear();

    ObjectList FindObjectsOfClass(ElementClass objectClass, SlotFilter slotFilter = {}) const;
    ObjectList FindRequiredItems(ClassFilter classFilter = {}, SlotFilter slotFilter = {}) const;
    ObjectPtr FindOne(ElementClass objectClass, SlotFilter slotFilter = {}) const;

    template <class T>
    std::shared_ptr<T> FindOne(SlotFilter slotFilter = {}) const {
        return FirstOrNull(SelectObjects<T>(items, slotFilter));
    }

    Event<> onChange;

protected:
    explicit QuestItemList(std::string name) : name(std::move(name)) {}

private:
    virtual bool Accepts(const QuestMapObject& item) const = 0;

    std::string name;
    ObjectList items;
};

/// The backpack: pickables and bridges, packed by the teacher or picked up on the way.
class QuestInventory final : public QuestItemList {
public:
    QuestInventory() : QuestItemList("Inventory") {}

private:
    bool Accepts(const QuestMapObject& item) const override;
};

/// The collectibles gathered in play.
class QuestCollectableBag final : public QuestItemList {
public:
    QuestCollectableBag() : QuestItemList("Bag") {}

private:
    bool Accepts(const QuestMapObject& item) const override { return item.IsInstanceOf(ElementClass::Collectible); }
};

}  // namespace QuestModel
