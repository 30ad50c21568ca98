#pragma once

#include "engine/ui/Builder.h"

class NumberView;

/// How many objects of one kind are done, out of how many.
class ObjectPanel : public Component {
public:
    void collectObject();
    void decollectObject();
    void setData(std::string tag, int total, int current, Sprite sprite);
    void updateGUI();
    void reset() { setData("", 0, 0, {}); }

    Ref<NumberView> nv;
    Ref<ui::Image> image;
    /// Empty while the panel is free.
    std::string objectTag;
    int objectTotalCount = 0;
    int objectCurrentCount = 0;
    Sprite objectSprite;
};

/// The cloud with the level's goals and its hint, and the hero's inventory. Its object is tagged "ObjectsPanel".
class ObjectsPanel : public Component {
public:
    /// Also while the cloud is hidden, as in a level that has an inventory but nothing to count.
    static Ref<ObjectsPanel> Find() { return Scenes::Find<ObjectsPanel>(Search::All); }

    /// Counts the objects by their tags.
    void setPanel(const std::vector<Ref<SceneObject>>& objects);
    void SetCloudSizeAndEnablePanels(int counter);
    /// Before the cloud is sized.
    void ShowHint(Caption text);

    void collectObject(const SceneObject& item);
    void decollectObject(const SceneObject& item);
    void RefreshInventoryPanel();
    Ref<ObjectPanel> GetPanelByTag(std::string_view tag) const;

    std::vector<Ref<ObjectPanel>> panels;
    Ref<ui::Image> cloud;
    Ref<ui::Label> hint;
    /// A screen may lack it.
    Ref<SceneObject> inventoryPanel;
    Template inventoryItemPrototype;

    Sprite TextureForCheckpoint = "objects/checkpoint";
    Sprite TextureForSnail = "objects/snail";
    Sprite TextureForFeather = "objects/feather";
    Sprite TextureForGold = "objects/gold";
    Sprite TextureForLighthouse = "objects/lighthouse-on";
    Sprite TextureForBamboo = "objects/bamboo";
    Sprite TextureForRoad = "joined/road-ew";
    Sprite TextureForPlant = "objects/seedling";
    Sprite TextureForScrew = "objects/screw";
    Sprite TextureForDrawing = "joined/drawn-es";
    Sprite TextureForQorrDiamond = "objects/diamond";
    Sprite CloudMini = "ui/cloud-mini";
    Sprite CloudMidi = "ui/cloud-midi";
    Sprite CloudMaxi = "ui/cloud-maxi";

private:
    void OnCreate() override { RefreshInventoryPanel(); }
    Ref<ObjectPanel> PanelCounting(const SceneObject& item) const;
    void AddInventoryItem(const SceneObject& sample, int count);
};

/// Adds the cloud. The inventory's items go into the column `inventory`, if there is one.
ui::Builder BuildObjectsPanel(ui::Builder parent, Ref<SceneObject> inventory);
/// A round badge with the picture "ObjectImage" and the `VorrinNumber` "Count".
Template InventoryItemPrototype();
