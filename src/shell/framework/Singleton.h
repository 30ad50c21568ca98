#pragma once

#include "shell/framework/CorvelBehaviour.h"

namespace Corvel {

/// A behaviour of which one instance is reached through its type. The first to wake registers itself; a later one
/// destroys its own object, unless it is set to replace the first.
template <class T>
class Singleton : public CorvelBehaviour {
public:
    /// Empty before any has woken and after the registered one has gone. It never searches or creates.
    static const Ref<T>& instance() { return registered; }

    /// The registered object survives the loading of other scenes.
    bool IsPersistent = false;
    bool ReplaceWithNewest = false;

protected:
    /// After it, `IsAlive()` is false for a duplicate.
    void OnAwake() override {
        if (!ReplaceWithNewest && registered && registered != Self()) return object.DestroyNow();
        registered = Self();
        CorvelBehaviour::OnAwake();
        if (IsPersistent) object.KeepAcrossLoads();
    }

    void OnDestroy() override {
        CorvelBehaviour::OnDestroy();
        if (registered == Self()) registered = nullptr;
    }

private:
    T* Self() { return static_cast<T*>(this); }

    static inline Ref<T> registered;
};

}  // namespace Corvel

/// Keeps its object the only one of its kind, and with `IsPersistent` across scene loads.
class PersistentObject : public Corvel::Singleton<PersistentObject> {};
