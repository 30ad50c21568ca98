/*
 * Loads and removes scenes and runs the hooks of their components. A request only queues a load;
 * `CarryOutLoads` later builds the due ones inside one construction, announces the active scene,
 * and then tells whoever waits. Objects made during a construction are noted, and their components
 * settle when the outermost one ends. Destroyed things leave their memory in the graveyard until
 * `FreeDestroyed`, which must not be called from within a hook.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "base/Log.h"
#include "engine/ui/Layout.h"

namespace {

constexpr float kProgressBeforeBuilding = 0.9f;

}  // namespace

std::shared_ptr<SceneLoad> World::Request(std::string name, Mode mode) {
    if (mode == Mode::Replace) {
        for (const PendingLoad& cancelled : std::exchange(pendingLoads, {})) {
            cancelled.load->error = "Another scene was loaded instead.";
            cancelled.load->isDone = true;
        }
    }
    return pendingLoads.emplace_back(PendingLoad{std::make_shared<SceneLoad>(SceneLoad{std::move(name)}), mode}).load;
}

// A replacing load is due at once. One beside the others whose progress is still 0 goes back into
// the queue with 0.9, and is due at the next call.
std::vector<World::PendingLoad> World::TakeDueLoads() {
    std::vector<PendingLoad> due;
    for (const PendingLoad& pending : std::exchange(pendingLoads, {})) {
        const bool isDue = pending.mode == Mode::Replace || pending.load->progress > 0;
        pending.load->progress = kProgressBeforeBuilding;
        (isDue ? due : pendingLoads).push_back(pending);
    }
    return due;
}

void World::CarryOutLoads() {
    std::vector<PendingLoad> due = TakeDueLoads();
    if (due.empty()) return;

    Construct([&] {
        for (PendingLoad& pending : due) Build(pending);
    });
    AnnounceActive();
    for (const PendingLoad& pending : due) {
        if (pending.scene) Log::Guarded([&] { loaded.Raise(*pending.scene); });
        pending.load->progress = 1;
        pending.load->isDone = true;
    }
    for (const PendingLoad& pending : due) Log::Guarded([&] { pending.load->onDone.Raise(); });
    ui::LayOutEverything();
}

void World::Build(PendingLoad& pending) {
    const std::string& name = pending.load->name;
    const Ref<Scene> previouslyActive = active;
    try {
        // Looked up before anything is removed, so an unknown name leaves the present scenes
        // standing.
        const int index = Scenes::BuildIndex(name);
        if (index < 0) throw std::runtime_error("there is no such scene");
        while (pending.mode == Mode::Replace && !scenes.empty()) Remove(*scenes.back());
        // Whatever the builder instantiates without a parent belongs to the new scene.
        active = pending.scene = *scenes.emplace_back(std::make_shared<Scene>(name));
        Scenes::Builder(catalogue[size_t(index)].builder)(*pending.scene);
    } catch (const std::exception& exception) {
        pending.load->error = exception.what();
        Log::Error("Cannot load the scene " + name + ": " + exception.what());
        if (pending.scene) Remove(*pending.scene);
    }
    // A replaced scene has expired by now and its reference is empty, so the new scene stays
    // active. Beside a living scene, the old one becomes active again.
    if (previouslyActive) active = previouslyActive;
}

void World::Activate(Scene& scene) {
    active = scene;
    AnnounceActive();
}

void World::AnnounceActive() {
    if (!active || active == announced) return;
    announced = active;
    const std::string name = active->name;
    // The name is kept apart from the scene, which may be gone when its successor is announced.
    // Both names are local copies, so a handler that activates yet another scene cannot change
    // them under the remaining handlers.
    const std::string previous = std::exchange(announcedName, name);
    Log::Guarded([&] { activeChanged.Raise(previous, name); });
}

void World::Unload(Scene& scene) {
    Remove(scene);
    if (!active && !scenes.empty()) Activate(*scenes.back());
}

void World::Remove(Scene& scene) {
    for (SceneObject* root : scene.Roots()) root->DestroyNow();
    // Destruction hooks may have made objects of their own.
    for (SceneObject* root : scene.Roots()) root->DestroyNow();
    scene.Expire();
    const auto place = std::ranges::find(scenes, &scene, &std::shared_ptr<Scene>::get);
    if (place == scenes.end()) return;
    // The scene is still referred to by the caller, so the graveyard takes a share before the list
    // gives up its own.
    Bury(*place);
    scenes.erase(place);
}

void World::ShutDown() {
    for (const Ref<Component>& component : std::vector(components)) {
        if (component) component->RunHook(&Component::OnQuit);
    }
    while (!scenes.empty()) Remove(*scenes.back());
    while (!persistent.roots.empty()) persistent.roots.back()->DestroyNow();
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> all;
    const auto append = [&](const Scene& scene) {
        for (const auto& root : scene.roots) all.push_back(root.get());
    };
    for (const auto& scene : scenes) append(*scene);
    append(persistent);
    return all;
}

void World::Construct(const std::function<void()>& build) {
    // The failure is held until the depth is back and the hooks have run; otherwise one throwing
    // builder would leave later hooks deferred for good.
    std::exception_ptr failure;
    ++constructionDepth;
    try {
        build();
    } catch (...) {
        failure = std::current_exception();
    }
    if (--constructionDepth == 0) RunDeferredHooks();
    if (failure) std::rethrow_exception(failure);
}

bool World::DeferHooksOf(SceneObject& object) {
    if (constructionDepth > 0) constructed.emplace_back(object);
    return constructionDepth > 0;
}

// Gathers the components of all the noted objects before it settles the first, so no hook runs
// while another of these objects still counts as under construction.
void World::RunDeferredHooks() {
    std::vector<Component*> waiting;
    for (const Ref<SceneObject>& object : std::exchange(constructed, {})) {
        if (!object) continue;
        object->underConstruction = false;
        object->Collect(waiting);
    }
    for (Component* component : waiting) component->Settle();
}

// Both loops count, because a hook may enlist more components.
void World::RunFirstFrames() {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->awake && !std::exchange(component->started, true)) {
            component->RunHook(&Component::OnFirstFrame);
        }
    }
}

void World::RunOnStarted(void (Component::*hook)()) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->awake && component->started) component->RunHook(hook);
    }
}

void World::DestroyDoomed() {
    while (!doomed.empty()) {
        // Hooks may doom more objects, hence the outer loop. An object doomed twice is an empty
        // reference the second time.
        for (const Ref<SceneObject>& object : std::exchange(doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void World::FreeDestroyed() {
    if (graveyard.empty()) return;
    std::erase(components, nullptr);
    // Moved out before it is cleared, so that a destructor that buries something adds to a fresh
    // list.
    std::exchange(graveyard, {}).clear();
}
