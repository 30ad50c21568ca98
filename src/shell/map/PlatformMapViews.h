#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "shell/views/NumberView.h"

/// The platform of one level, with the children "PlatformMark", "PlatformText" and perhaps "PlatformText2nd".
class PlatformController : public Component {
public:
    static constexpr int kMainModule = 1;
    static constexpr int kBonusModule = 2;

    PlatformController(int moduleNumber, int taskNumber) : moduleNumber(moduleNumber), taskNumber(taskNumber) {}

    /// What the object of that level's platform is called.
    static std::string NameFor(int moduleNumber, int taskNumber);

    int moduleNumber;
    int taskNumber;
    Color PassedColor = ui::theme::kYellow;
    Color PassedColorOutline = ui::theme::kInk;
    Color EnabledColor = Color::Hex(0x8ff3ff);
    Color EnabledColorOutline = ui::theme::kInk;
    Color EnabledBonusColor = Color::Hex(0xff8fd0);
    Color EnabledBonusOutline = ui::theme::kInk;
    Color DisabledColor = kWhite.WithAlpha(0.25f);
    Color DisabledColorOutline = kClear;
    Ref<ui::Image> StarsObject;
    std::array<Sprite, 3> StarsSprites{"map/stars-1", "map/stars-2", "map/stars-3"};

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowNumber();
    void SetPlatformColors(Color color, Color outline);

    Ref<NumberView> platformText;
    Ref<NumberView> platformText2;
    Ref<ui::Image> platformMark;
};

/// The window that names the level under the hero's feet, and starts it.
class TaskPopupController : public Component {
public:
    void OpenTaskPopup(int moduleNumber, int taskNumber);
    void OpenTask(const std::string& levelName);

    Ref<ui::Label> TaskInfoText;
    Ref<ui::Button> OpenTaskButton;
};

/// The hero of the platform map. His animator crouches on the trigger "Jump" and calls `Fly` as he takes off; it gets
/// the trigger "Land" when he is there.
class VorrinWorldPanelMovement : public Component {
public:
    /// Jumps to that level's platform, or opens its popup when he is on it.
    void Move(int moduleNumber, int taskNumber);
    void Fly();

    /// The parent of each module's platforms.
    std::vector<Ref<SceneObject>> PlatformsContainer;
    Ref<ui::ScrollView> WorldPanel;
    Ref<TaskPopupController> TaskPopup;
    /// The control point of a jump lies this far above its higher end, and higher by this share of its width.
    float YBezierOffset = 250;
    float YBezierRatio = 0.2f;
    float XBezierRatio = 0.5f;
    float flightTime = 1;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    bool HasEveryContainer() const;
    void SetVorrinStartingPosition(int module, int task);
    void SetTargetPlatformPosition(int module, int task);
    void Jump(int module, int task);

    Vector2 targetPlatformPosition;
    Vector2 vorrinStartingPosition;
    Vector2 bezierMiddlePoint;
    int currentModule = 0;
    int currentTask = 0;
    float flightElapsedTime = 0;
    bool isVorrinMoving = false;
    Ref<Animator> animator;
};
