#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

enum class RuntimePlatform { Linux, Windows, Android };

/// The device that describes the machine, and takes the settings of phones and tablets. This form knows nothing.
class HostSystem {
public:
    virtual ~HostSystem() = default;

    /// The one that the game was built for.
    virtual RuntimePlatform Platform() const { return RuntimePlatform::Linux; }
    virtual std::string PlatformName() const { return "unknown"; }
    virtual std::string OperatingSystem() const { return "unknown"; }
    virtual std::string UniqueId() const { return "unknown"; }
    virtual std::optional<int> MemoryMegabytes() const { return std::nullopt; }

    // Each returns whether this system has such a setting.
    virtual bool KeepScreenAwake() { return false; }
    /// Pictures are kept at their size halved that many times.
    virtual bool SetTextureLimit(int /*halvings*/) { return false; }
};

/// The device for the calls that only Windows has. This form says that they are absent.
class WindowsSystem {
public:
    using Window = std::uintptr_t;

    class Process {
    public:
        virtual ~Process() = default;
        virtual bool HasExited() const = 0;
        virtual void Kill() = 0;
    };

    virtual ~WindowsSystem() = default;

    virtual int GetSystemMetrics(int /*index*/) { return 0; }
    /// 0 when no window is of that class.
    virtual Window FindWindow(const std::string& /*className*/) { return 0; }
    virtual void PostMessage(Window, unsigned /*message*/, std::uintptr_t /*wParam*/, std::intptr_t /*lParam*/) {}
    /// Null when it cannot be started. A hidden one runs without the shell, and its output is swallowed.
    virtual std::shared_ptr<Process> Start(const std::string& /*program*/, const std::string& /*arguments*/,
                                           bool /*hidden*/) {
        return nullptr;
    }
};

/// The device for the game's Android plug-in. This form says that it is absent.
class AndroidSystem {
public:
    virtual ~AndroidSystem() = default;

    /// Calls a static method that takes no arguments, and returns whether there was one.
    virtual bool CallStatic(const std::string& /*className*/, const std::string& /*method*/) { return false; }
};
