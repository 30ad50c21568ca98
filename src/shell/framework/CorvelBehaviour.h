#pragma once

#include "engine/scene/SceneObject.h"

class Scene;

/// A component with set-up to do as soon as its scene is loaded, even if its object is hidden.
class FixedAwakeReceiver {
public:
    virtual void FixedAwake() = 0;

protected:
    ~FixedAwakeReceiver() = default;
};

/// Calls `FixedAwake` throughout every scene that is loaded.
namespace AwakeFixer {

void FixInitializeScene();
void OnSceneLoaded(Scene& scene);

}  // namespace AwakeFixer

namespace Corvel {

class CorvelCoroutine;

using BaseBehaviour = Component;

/// The base of managers and screens. `OnAwake` runs exactly once, before `OnStart`, and also for an object that lies
/// hidden in a freshly loaded scene. An override calls the base version first.
class CorvelBehaviour : public BaseBehaviour, public FixedAwakeReceiver {
public:
    void FixedAwake() final { EnsureCreated(); }
    /// Nothing runs until it is started.
    std::shared_ptr<CorvelCoroutine> CreateCorvelCoroutine(Routine routine);

protected:
    /// For set-up that others rely on.
    virtual void OnAwake() {}
    /// For set-up that needs other objects awake.
    virtual void OnStart() {}

private:
    void OnCreate() final { OnAwake(); }
    void OnFirstFrame() final { OnStart(); }
};

}  // namespace Corvel
