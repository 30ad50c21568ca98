#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

class SceneObject;

/// The name of a class as the code spells it, with its namespace.
std::string TypeName(std::type_index type);

/// A piece of behaviour or appearance on a scene object. Made by `SceneObject::Add`.
class Component : public Tracked {
public:
    /// The kinds that the engine looks for on every object in every frame, and so finds without a cast.
    enum class Role { None, Graphic, Modifier, Layout, Canvas, SortingGroup };

    explicit Component(Role role = Role::None);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Runs the routine to its first wait at once. It stops when the object is hidden or destroyed.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// After that much game time. A call fires on a hidden object too.
    TaskHandle CallAfter(float seconds, std::function<void()> call);
    TaskHandle CallEvery(float firstAfter, float seconds, std::function<void()> call);
    void CancelCalls();

    /// Removes this component alone, at once.
    void DestroyComponent();

    SceneObject& object;
    Transform& transform;
    const Role role;

protected:
    /// Once, when the object is first active, and never before its scene or template is built whole.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `OnFrame`.
    virtual void OnFirstFrame() {}
    /// Every `Time::kFixedStep` of game time.
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After every frame hook, routine and animator.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only where `OnCreate` has run.
    virtual void OnDestroy() {}
    /// When the game ends, before anything is destroyed.
    virtual void OnQuit() {}

    /// Runs `OnCreate` now, if it has not run, although the object may be hidden.
    void EnsureCreated();

private:
    friend class SceneObject;
    friend class World;

    /// Calls the hooks that bring this component in line with its object's state.
    void Settle();
    void RunDestruction();
    void RunHook(void (Component::*hook)());

    bool enabled = true;
    bool created = false;
    bool awake = false;
    bool started = false;
    bool dying = false;
    bool hasRoutines = false;
};
