#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Geometry.h"
#include "base/Random.h"

/// One run of the game: its scenes, its time, its devices and the frame that drives them. There is one at a time.
class Engine {
public:
    static constexpr const char* kVersion = "1.0";

    struct Options {
        /// Where accounts, quests and preferences are kept.
        std::string dataFolder;
        Vector2Int screenSize{1280, 800};
        std::uint64_t seed = 1;
    };

    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();

    /// Runs one frame, up to the drawing: whoever shows the game then asks for `Screen::Draw()`.
    void Step(float realSeconds);
    /// Asks whoever runs the frames to stop.
    void Quit(int code = 0);
    bool IsQuitting() const { return quitting; }
    int ExitCode() const { return exitCode; }

    /// Makes `device` the one that `Device<Interface>()` gives.
    template <class Interface>
    void Install(std::shared_ptr<Interface> device) {
        Put(typeid(Interface), std::move(device));
    }

    /// The one `T` of this run, made on first use. State that would otherwise be static goes here, so that the next
    /// run in the same process starts afresh.
    template <class T>
    T& Shared() {
        void* found = Lookup(typeid(T));
        if constexpr (std::is_default_constructible_v<T>) {
            if (!found) found = Put(typeid(T), std::make_shared<T>());
        }
        if (!found) ThrowNoDevice(typeid(T));
        return *static_cast<T*>(found);
    }

    const std::string dataFolder;
    /// In the device's own pixels.
    Vector2Int screenSize;
    Random random;

private:
    void* Lookup(std::type_index type) const;
    void* Put(std::type_index type, std::shared_ptr<void> value);
    [[noreturn]] static void ThrowNoDevice(std::type_index type);

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> shared;
    bool quitting = false;
    int exitCode = 0;
};

template <class T>
T& Shared() {
    return Engine::Current().Shared<T>();
}

/// The installed device of that interface. An interface that is not abstract is its own "not on this system" form.
template <class Interface>
Interface& Device() {
    return Shared<Interface>();
}
