/*
 * Builds scenes' root lists and searches their trees, on top of the shared `World`, which holds
 * the catalogue, the loaded scenes and the events. Loads, unloads and activation are handed on to
 * it, while lookups read its lists directly. Searches by path or tag filter a fresh list from
 * `AllObjects`, so their cost grows with the number of active objects.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/scene/World.h"

SceneObject& Scene::Add(std::string objectName) {
    return *roots.emplace_back(new SceneObject(std::move(objectName), nullptr, this));
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> all;
    for (const auto& root : roots) all.push_back(root.get());
    return all;
}

namespace Scenes {
namespace {

// Matches names from the last one backwards. For "Menu/Play", an object named "Play" leaves
// "Menu/", and its parent must then match "Menu". The slash check keeps "Play" from matching
// "RePlay", where "Re" is left over.
bool EndsPath(const SceneObject* object, std::string_view path) {
    if (!object || !path.ends_with(object->name)) return false;
    path.remove_suffix(object->name.size());
    return path.empty() || (path.ends_with('/') && EndsPath(object->Parent(), path.substr(0, path.size() - 1)));
}

}  // namespace

void Register(std::string name, Builder builder) {
    auto& catalogue = Shared<World>().catalogue;
    if (const int index = BuildIndex(name); index >= 0) {
        // Overwriting in place keeps the build index of this entry and of those after it.
        catalogue[size_t(index)].builder = std::move(builder);
    } else {
        catalogue.push_back({std::move(name), std::move(builder)});
    }
}

int BuildIndex(std::string_view name) {
    const auto& catalogue = Shared<World>().catalogue;
    const auto found = std::ranges::find(catalogue, name, &World::Entry::name);
    return found == catalogue.end() ? -1 : int(found - catalogue.begin());
}

int RegisteredCount() {
    return int(Shared<World>().catalogue.size());
}

std::shared_ptr<SceneLoad> Load(std::string name) {
    return Shared<World>().Request(std::move(name), World::Mode::Replace);
}

std::shared_ptr<SceneLoad> LoadBeside(std::string name) {
    return Shared<World>().Request(std::move(name), World::Mode::Beside);
}

void Unload(std::string_view name) {
    if (const Ref<Scene> scene = Get(name)) Shared<World>().Unload(*scene);
}

// Where scenes share a name, the first in the world's list is found, so `Unload` asks for one of
// them per call.
Ref<Scene> Get(std::string_view name) {
    for (const auto& scene : Shared<World>().scenes) {
        if (scene->name == name) return *scene;
    }
    return nullptr;
}

Scene& Active() {
    World& world = Shared<World>();
    return world.active ? *world.active : world.persistent;
}

void SetActive(Scene& scene) {
    Shared<World>().Activate(scene);
}

Event<const std::string&, const std::string&>& ActiveChanged() {
    return Shared<World>().activeChanged;
}

Event<Scene&>& Loaded() {
    return Shared<World>().loaded;
}

std::vector<SceneObject*> AllObjects(Search search) {
    std::vector<SceneObject*> all;
    for (SceneObject* root : Shared<World>().Roots()) {
        // `Subtree` tests the children but not the object it starts from, so hidden roots must be
        // dropped here.
        if (!root->IsActive() && search == Search::Active) continue;
        const auto subtree = root->Subtree(search);
        all.insert(all.end(), subtree.begin(), subtree.end());
    }
    return all;
}

Ref<SceneObject> Find(std::string_view path) {
    for (SceneObject* object : AllObjects()) {
        if (EndsPath(object, path)) return object;
    }
    return nullptr;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    const auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    auto all = AllObjects();
    std::erase_if(all, [&](const SceneObject* object) { return object->tag != tag; });
    return all;
}

}  // namespace Scenes
