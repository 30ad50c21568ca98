/*
 * Runs FixedAwake on the receivers of each newly loaded scene, hidden ones included, so that a
 * CorvelBehaviour is set up without waiting for its object to be shown.
 */
#include "shell/framework/CorvelBehaviour.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "shell/framework/CorvelCoroutine.h"

void AwakeFixer::FixInitializeScene() {
    struct Subscription : Tracked {};
    Scenes::Loaded().Add(Shared<Subscription>(), OnSceneLoaded);
}

void AwakeFixer::OnSceneLoaded(Scene& scene) {
    for (SceneObject* root : scene.Roots()) {
        for (Component* component : root->FindAllInChildren<Component>(Search::All)) {
            auto* receiver = dynamic_cast<FixedAwakeReceiver*>(component);
            // The list is made before the calls, and an earlier FixedAwake may have destroyed a
            // later component.
            if (receiver && component->IsAlive()) receiver->FixedAwake();
        }
    }
}

std::shared_ptr<Corvel::CorvelCoroutine> Corvel::CorvelBehaviour::CreateCorvelCoroutine(Routine routine) {
    return std::shared_ptr<CorvelCoroutine>(new CorvelCoroutine(*this, std::move(routine)));
}
