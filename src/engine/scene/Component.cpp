/*
 * Runs a component's hooks from creation to destruction and starts its timed work. `Settle`
 * compares the state it should have with `awake` and calls a hook only when they differ. Routines
 * and delayed calls are both scheduler tasks, but of different kinds, so hiding an object stops
 * the first and spares the second.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace {

Routine CallOnce(float seconds, std::function<void()> call) {
    co_yield Seconds(seconds);
    call();
}

Routine CallRepeatedly(float firstAfter, float seconds, std::function<void()> call) {
    // Counts from the last due time, so a late frame does not shift the beat: with a period of 1,
    // a call due at 5 and made at 5.3 is next due at 6. If the clock has reached 8.4 by then, the
    // missed beats are dropped and the next is due at 8.4.
    for (double due = Time::Now() + firstAfter;; due = std::max(due + seconds, Time::Now())) {
        co_yield Seconds(float(due - Time::Now()));
        Log::Guarded(call);
    }
}

}  // namespace

std::string TypeName(std::type_index type) {
    // The demangled name is allocated with malloc, hence `std::free`; it is null on failure, and
    // then the raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

Component::Component(Role role) : object(SceneObject::TakeReceiver()), transform(object.transform), role(role) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    // During construction only the flag is kept, so no hook runs on a half-built object.
    if (!object.underConstruction) Settle();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !dying && object.IsActiveInHierarchy();
}

TaskHandle Component::StartRoutine(Routine routine) {
    if (!object.IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the hidden object " + object.Path());
        return {};
    }
    hasRoutines = true;
    return Shared<Scheduler>().Start(*this, std::move(routine), Task::Kind::Routine);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Shared<Scheduler>().Stop(*this, Task::Kind::Routine);
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return Shared<Scheduler>().Start(*this, CallOnce(seconds, std::move(call)), Task::Kind::Call);
}

TaskHandle Component::CallEvery(float firstAfter, float seconds, std::function<void()> call) {
    return Shared<Scheduler>().Start(*this, CallRepeatedly(firstAfter, seconds, std::move(call)), Task::Kind::Call);
}

void Component::CancelCalls() {
    Shared<Scheduler>().Stop(*this, Task::Kind::Call);
}

void Component::DestroyComponent() {
    if (dying) return;
    RunDestruction();
    Expire();
    object.Release(*this);
}

void Component::EnsureCreated() {
    if (created || dying) return;
    // Set before the hook, so a call from within `OnCreate` does not run it twice.
    created = true;
    Shared<World>().Enlist(*this);
    RunHook(&Component::OnCreate);
}

void Component::Settle() {
    // Asks about the object alone, so a disabled component on an active object still gets
    // `OnCreate`, though not `OnEnable`.
    if (object.IsActiveInHierarchy()) {
        EnsureCreated();
    } else {
        StopAllRoutines();
    }
    if (awake == IsActiveAndEnabled()) return;
    // Flipped before the hook runs, so a hook that calls `SetEnabled` settles from the new state.
    awake = !awake;
    RunHook(awake ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestruction() {
    if (std::exchange(dying, true)) return;
    // `OnDisable` runs only for a component that is awake, so each `OnEnable` is matched once.
    if (std::exchange(awake, false)) RunHook(&Component::OnDisable);
    if (created) RunHook(&Component::OnDestroy);
}

// An exception from a hook is logged here and goes no further, so the caller can carry on with its
// remaining steps.
void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& exception) {
        Log::Error(std::string(exception.what()) + " (in " + TypeName(typeid(*this)) + " of " + object.Path() + ")");
    }
}
