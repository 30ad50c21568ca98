#pragma once

#include <compare>

#include "engine/ui/Graphics.h"

/// A module's button, and the ring around it that shows how its levels stand while it is the one to play next.
class ModuleInfo : public Component {
public:
    explicit ModuleInfo(int moduleId) : moduleId(moduleId) {}

    Ref<SceneObject> ring;
    Ref<ui::Image> ModuleButtonImage;
    Sprite activeButton = "map/medal";
    Sprite winButton = "map/medal-gold";
    Sprite segment10 = "map/segment-10";
    Sprite segment9 = "map/segment-9";
    Sprite segment8 = "map/segment-8";
    int moduleId;
    /// The ring's segments, in level order.
    std::vector<Ref<ui::Image>> maps;
    Color PassedColor{0.929f, 0.745f, 0.341f, 1};
    Color AvailableColor{0, 0.945f, 0.969f, 1};
    Color NormalColor = kWhite;
    /// The ring's radius.
    float R = 0.15f;

private:
    void OnEnable() override;
    void setModuleMarkers();
    Color ColorOfLevel(int level, int stars) const;
    void ShapeSegment(ui::Image& segment, int levelCount) const;
};

/// A level's button, which is a grandchild of its module's level window.
class LevelButton : public Component {
public:
    LevelButton(int moduleNumber, int levelNumber);

    std::strong_ordering CompareTo(const LevelButton& other) const { return levelName <=> other.levelName; }

    Sprite inactiveLevel = "map/level-locked";
    Sprite activeMap = "map/level";
    Sprite winMap = "map/level-gold";
    Ref<ui::Image> LevelButtonImage;
    const std::string levelName;
    const int moduleNumber;
    const int levelNumber;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OpenLevel();
    void ShowStars(int count);
};

/// Shows each of its children "Route1", "Route2" and so on once the module of that number is finished.
class WorldRoutesController : public Component {
public:
    static constexpr std::string_view kRoutePrefix = "Route";

private:
    void OnCreate() override;
};
