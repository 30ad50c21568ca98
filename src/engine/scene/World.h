#pragma once

#include "engine/scene/Scene.h"

/// The engine's side of `Scenes`: it owns the scenes, loads them, and calls the hooks of their components.
class World {
public:
    enum class Mode { Replace, Beside };

    struct Entry {
        std::string name;
        Scenes::Builder builder;
    };

    std::shared_ptr<SceneLoad> Request(std::string name, Mode mode);
    void CarryOutLoads();
    void Activate(Scene& scene);
    void Unload(Scene& scene);
    void ShutDown();
    std::vector<SceneObject*> Roots() const;

    /// Holds back the hooks of everything that `build` makes, until the outermost construction has ended.
    void Construct(const std::function<void()>& build);
    /// Notes an object for the end of the construction, if there is one under way.
    bool DeferHooksOf(SceneObject& object);

    /// Components get their frame hooks in the order they were created.
    void Enlist(Component& component) { components.emplace_back(component); }
    void RunFixedStep() { RunOnStarted(&Component::OnFixedStep); }
    void RunFirstFrames();
    void RunFrame() { RunOnStarted(&Component::OnFrame); }
    void RunLateFrame() { RunOnStarted(&Component::OnLateFrame); }

    void Doom(SceneObject& object) { doomed.emplace_back(object); }
    void DestroyDoomed();
    /// Keeps the memory of something destroyed until no call on the stack can be using it.
    void Bury(std::shared_ptr<void> remains) { graveyard.push_back(std::move(remains)); }
    void FreeDestroyed();

    std::vector<Entry> catalogue;
    std::vector<std::shared_ptr<Scene>> scenes;
    Scene persistent{""};
    Ref<Scene> active;
    Event<const std::string&, const std::string&> activeChanged;
    Event<Scene&> loaded;

private:
    struct PendingLoad {
        std::shared_ptr<SceneLoad> load;
        Mode mode;
        Ref<Scene> scene;
    };

    std::vector<PendingLoad> TakeDueLoads();
    void Build(PendingLoad& pending);
    void AnnounceActive();
    void Remove(Scene& scene);
    void RunDeferredHooks();
    void RunOnStarted(void (Component::*hook)());

    std::vector<PendingLoad> pendingLoads;
    std::string announcedName;
    Ref<Scene> announced;
    int constructionDepth = 0;
    std::vector<Ref<SceneObject>> constructed;
    std::vector<Ref<Component>> components;
    std::vector<Ref<SceneObject>> doomed;
    std::vector<std::shared_ptr<void>> graveyard;
};
