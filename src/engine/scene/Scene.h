#pragma once

#include "engine/scene/SceneObject.h"

/// A loaded screen: a named list of root objects.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    SceneObject& Add(std::string objectName);
    std::vector<SceneObject*> Roots() const;

    const std::string name;

private:
    friend class SceneObject;
    friend class World;

    std::vector<std::unique_ptr<SceneObject>> roots;
};

/// A load that has been asked for.
struct SceneLoad {
    std::string name;
    /// Reaches 0.9 before the scene is built, and 1 with it.
    float progress = 0;
    bool isDone = false;
    /// Why it failed, which has been logged too; empty when it did not.
    std::string error;
    /// Raised after the creation hooks and `Scenes::Loaded`, before any first-frame hook.
    Event<> onDone;
};

/// The scenes of this run. Loads are carried out between frames; those asked for in the same frame are all built
/// before any of their creation hooks runs.
namespace Scenes {

using Builder = std::function<void(Scene&)>;

/// The order of registration gives the build indexes. Registering a name again replaces its builder.
void Register(std::string name, Builder builder);
/// -1 for a name that is not registered.
int BuildIndex(std::string_view name);
int RegisteredCount();

/// Replaces every scene before the next frame, and cancels the loads that are still under way.
std::shared_ptr<SceneLoad> Load(std::string name);
/// Adds a scene to those that are loaded, over the next two frames.
std::shared_ptr<SceneLoad> LoadBeside(std::string name);
/// At once. Does nothing when no such scene is loaded.
void Unload(std::string_view name);

Ref<Scene> Get(std::string_view name);
/// Where new root objects go. Before the first load, that is the nameless scene of the objects that survive loads.
Scene& Active();
void SetActive(Scene& scene);

/// The names of the previous and of the new active scene.
Event<const std::string&, const std::string&>& ActiveChanged();
Event<Scene&>& Loaded();

/// Every object of every scene, parents first.
std::vector<SceneObject*> AllObjects(Search search = Search::Active);
/// The first active object whose path ends with the names in `path`.
Ref<SceneObject> Find(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    std::vector<T*> all;
    for (const SceneObject* object : AllObjects(search)) {
        for (T* found : object->GetAll<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> Find(Search search = Search::Active) {
    for (const SceneObject* object : AllObjects(search)) {
        if (T* found = object->TryGet<T>()) return found;
    }
    return nullptr;
}

}  // namespace Scenes
