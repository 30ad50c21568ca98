#pragma once

#include <memory>

#include "engine/draw/Sprite.h"
#include "engine/ui/Binding.h"
#include "quest/model/map/QuestMapElement.h"

/// An entry of the catalogue: one slot of one class of terrain or object.
struct UIQuestMapItem {
    UIQuestMapItem(QuestModel::ElementClass type, QuestModel::SlotValue slot) : Type(type), EnumSlot(slot) {}

    QuestModel::QuestMapObjectType Kind() const { return {Type, EnumSlot}; }

    QuestModel::ElementClass Type;
    QuestModel::SlotValue EnumSlot;
    /// Such as "ObstacleC": the end of its name's term.
    std::string Text;
    /// From the back to the front.
    std::vector<Sprite> Pictures;
    /// It is a goal, which the first star can ask for.
    bool CanBeRequired = false;
    /// It fits nowhere on the map as it is.
    Bindable<bool> IsDisabled;
    /// The quest's first error concerns its class.
    Bindable<bool> HasError;
};

using UIQuestMapItemPtr = std::shared_ptr<UIQuestMapItem>;

/// A place in the elements panel, which shows one of its variants at a time. A spacer has none.
struct UIQuestMapItemGroup {
    bool IsSpacer() const { return ChildrenUIQuestMapItems.empty(); }
    bool HaveChilds() const { return ChildrenUIQuestMapItems.size() > 1; }

    Bindable<UIQuestMapItemPtr> SelectedUIQuestMapItem;
    std::vector<UIQuestMapItemPtr> ChildrenUIQuestMapItems;
    /// One of its variants has.
    Bindable<bool> HasError;
    Bindable<bool> ChildsPanelVisible;
};

using UIQuestMapItemGroupPtr = std::shared_ptr<UIQuestMapItemGroup>;
