/*
 * Passes requests from the game to the devices of Windows, Android and the host. The tablet
 * questions rest on Windows system metrics, and FollowFocus uses them to decide whether the touch
 * keyboard should react. The on-screen keyboard is a process that is kept between calls, so that
 * hiding can end what showing began.
 */
#include "shell/system/DeviceGlue.h"

#include "base/Text.h"
#include "engine/Engine.h"

namespace {

int GetSystemMetrics(DetectMode::SystemMetric metric) {
    return Device<WindowsSystem>().GetSystemMetrics(int(metric));
}

struct OnScreenKeyboard {
    // Also false before the first start, while there is no process.
    bool IsRunning() const { return process && !process->HasExited(); }

    std::shared_ptr<WindowsSystem::Process> process;
};

}  // namespace

namespace DetectMode {

bool isTouchScreen() {
    return GetSystemMetrics(SystemMetric::SM_MAXIMUMTOUCHES) != 0;
}

bool isTabletMode() {
    // The touch test has to come first: slate mode is reported as 0, which is also what Windows
    // answers when it cannot tell.
    return isTouchScreen() && GetSystemMetrics(SystemMetric::SM_CONVERTABLESLATEMODE) == SLATE_MODE;
}

bool isDocked() {
    return isTouchScreen() && GetSystemMetrics(SystemMetric::SM_SYSTEMDOCKED) != 0;
}

}  // namespace DetectMode

namespace WindowsVirtualKeyboard {

void ShowTouchKeyboard() {
    ExternalCall("TABTIP", "", false);
}

void HideTouchKeyboard() {
    constexpr unsigned kSystemCommand = 274;
    constexpr std::uintptr_t kClose = 61536;
    WindowsSystem& system = Device<WindowsSystem>();
    // Closes the keyboard through a message to its window; without such a window there is nothing
    // to do.
    if (const auto window = system.FindWindow("IPTip_Main_Window"))
        system.PostMessage(window, kSystemCommand, kClose, 0);
}

void FollowFocus(bool hasFocus) {
    if (DetectMode::isTabletMode()) hasFocus ? ShowTouchKeyboard() : HideTouchKeyboard();
}

void ShowOnScreenKeyboard() {
    auto& keyboard = Shared<OnScreenKeyboard>();
    if (!keyboard.IsRunning()) keyboard.process = ExternalCall("OSK", "", false);
}

void HideOnScreenKeyboard() {
    auto& keyboard = Shared<OnScreenKeyboard>();
    // Ends just the process started by ShowOnScreenKeyboard; a keyboard that the player opened is
    // left alone.
    if (keyboard.IsRunning()) keyboard.process->Kill();
}

void RepositionOnScreenKeyboard(Rect rect) {
    const std::pair<const char*, float> values[] = {{"WindowLeft", rect.min.x},
                                                    {"WindowTop", rect.min.y},
                                                    {"WindowWidth", rect.Width()},
                                                    {"WindowHeight", rect.Height()}};
    for (const auto& [name, value] : values) {
        // One REG call per value, with /f so that it overwrites without asking. Fractions are cut
        // off: 99.7 is written as 99.
        ExternalCall("REG",
                     Text::Format(R"(ADD HKCU\Software\Microsoft\Osk /v {0} /t REG_DWORD /d {1} /f)", name, int(value)),
                     true);
    }
}

std::shared_ptr<WindowsSystem::Process> ExternalCall(const std::string& filename, const std::string& arguments,
                                                     bool hideWindow) {
    return Device<WindowsSystem>().Start(filename, arguments, hideWindow);
}

}  // namespace WindowsVirtualKeyboard

void SleepTimeoutManager::OnCreate() {
    Device<HostSystem>().KeepScreenAwake();
}

void TexturesManager::OnFirstFrame() {
    constexpr int kLeastSide = 1024;
    constexpr int kLeastMegabytes = 1100;
    HostSystem& host = Device<HostSystem>();
    const Vector2Int screen = Engine::Current().screenSize;
    // Either reason is enough: a 1920 x 1000 screen is limited by its shorter side. Where the
    // memory is unknown it counts as 1100, which is not below the least, so the screen alone
    // decides.
    if (std::min(screen.x, screen.y) < kLeastSide ||
        host.MemoryMegabytes().value_or(kLeastMegabytes) < kLeastMegabytes) {
        host.SetTextureLimit(1);
    }
}

void OBBChecker::OnCreate() {
    // Class and method are looked up by these strings, so they must match the Java names exactly.
    Device<AndroidSystem>().CallStatic("com.kestrix.lumaropento.externalTools.AndroidExternalTools", "CreateOBBFolder");
}
