#pragma once

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

/// A bound view of which one instance is found in the loaded scenes, or else made, on first use. Once it has been
/// destroyed its type is shut down for good: a view that returns with its scene overrides `OnDestroy`.
template <class T>
class ViewSingleton : public Component {
public:
    static Ref<T> Instance() {
        State& state = Shared<State>();
        if (state.m_ShuttingDown) {
            Log::Warning("[Singleton] Instance '" + TypeName(typeid(T)) + "' already destroyed. Returning null.");
            return nullptr;
        }
        if (!state.m_Instance) state.m_Instance = Scenes::Find<T>();
        if (!state.m_Instance) {
            Instantiate(nullptr, TypeName(typeid(T)) + " (Singleton)", [&](SceneObject& object) {
                state.m_Instance = object.Add<T>();
                object.KeepAcrossLoads();
            });
        }
        return state.m_Instance;
    }

protected:
    void OnQuit() override { Shared<State>().m_ShuttingDown = true; }
    void OnDestroy() override { Shared<State>().m_ShuttingDown = true; }

private:
    struct State {
        bool m_ShuttingDown = false;
        Ref<T> m_Instance;
    };
};
