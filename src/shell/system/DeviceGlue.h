#pragma once

#include "engine/HostSystem.h"
#include "engine/scene/Component.h"

/// Whether a Windows machine is being used as a tablet. Elsewhere every answer is no.
namespace DetectMode {

enum class SystemMetric { SM_MAXIMUMTOUCHES = 95, SM_CONVERTABLESLATEMODE = 8195, SM_SYSTEMDOCKED = 8196 };
inline constexpr int SLATE_MODE = 0;

bool isTouchScreen();
bool isTabletMode();
bool isDocked();

}  // namespace DetectMode

/// The two keyboards that Windows can show on the screen. Elsewhere nothing happens.
namespace WindowsVirtualKeyboard {

void ShowTouchKeyboard();
void HideTouchKeyboard();
/// For a text field: on a tablet, the touch keyboard comes and goes with the focus.
void FollowFocus(bool hasFocus);

void ShowOnScreenKeyboard();
void HideOnScreenKeyboard();
void RepositionOnScreenKeyboard(Rect rect);

std::shared_ptr<WindowsSystem::Process> ExternalCall(const std::string& filename, const std::string& arguments,
                                                     bool hideWindow);

}  // namespace WindowsVirtualKeyboard

/// Keeps the screen from dimming while children think.
class SleepTimeoutManager : public Component {
    void OnCreate() override;
};

/// Halves the pictures' resolution on a small screen, or with little memory.
class TexturesManager : public Component {
    void OnFirstFrame() override;
};

/// Has Android make the folder for the game's expansion file.
class OBBChecker : public Component {
    void OnCreate() override;
};
