/*
 * Keeps the one running engine, a list of shared objects found by type, and the order of work
 * within a frame. `Shared<T>()` asks Lookup first and adds through Put on a miss, so the list is
 * in order of installation or first use, which the destructor undoes backwards.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/Collider.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Options options)
    : dataFolder(std::move(options.dataFolder)), screenSize(options.screenSize), random(options.seed) {
    if (current) throw std::logic_error("Only one engine can run at a time.");
    current = this;
}

Engine::~Engine() {
    Shared<World>().ShutDown();
    Shared<Scheduler>().Clear();
    Shared<World>().FreeDestroyed();
    // Newest first, so that whatever was made later can still use the devices as it goes.
    while (!shared.empty()) {
        // Moved out first, so the object dies after its entry has left the list. Its destructor
        // may still look up others, and anything it adds is taken by a later turn of the loop.
        const auto last = std::move(shared.back().second);
        shared.pop_back();
    }
    // Cleared last, because destructors of shared objects may still call `Engine::Current()`.
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running.");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::Step(float realSeconds) {
    World& world = Shared<World>();
    GameClock& clock = Shared<GameClock>();

    clock.Advance(realSeconds);
    world.CarryOutLoads();
    Shared<InputRouter>().Dispatch();
    // Runs no step, one or several: at scale 1 a first frame of 0.05 s takes two steps of 0.02 s
    // and leaves 0.01 s for the next frame.
    while (clock.TakeFixedStep()) {
        world.RunFixedStep();
        TriggerVolume::UpdateAll();
    }
    world.RunFirstFrames();
    world.RunFrame();
    Shared<Scheduler>().Run();
    world.RunFirstFrames();
    Animator::AdvanceAll();
    world.RunLateFrame();
    world.DestroyDoomed();
    ui::LayOutEverything();
    world.FreeDestroyed();
}

void Engine::Quit(int code) {
    // Only leaves a note: the frame under way still runs to its end.
    quitting = true;
    exitCode = code;
}

// Searches from the back, so a device installed later hides an earlier one of the same type. The
// earlier one stays in the list, and references to it stay valid.
void* Engine::Lookup(std::type_index type) const {
    // The address of a type's name nearly always settles it, and is far quicker to compare than the name.
    for (auto entry = shared.rbegin(); entry != shared.rend(); ++entry) {
        if (entry->first.name() == type.name()) return entry->second.get();
    }
    for (auto entry = shared.rbegin(); entry != shared.rend(); ++entry) {
        if (entry->first == type) return entry->second.get();
    }
    return nullptr;
}

void* Engine::Put(std::type_index type, std::shared_ptr<void> value) {
    // The address outlives growth of the vector, which moves the pointers and not the objects.
    return shared.emplace_back(type, std::move(value)).second.get();
}

void Engine::ThrowNoDevice(std::type_index type) {
    throw std::logic_error("No device is installed for " + TypeName(type) + ".");
}
