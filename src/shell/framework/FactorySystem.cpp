/*
 * Reuses idle scene objects instead of making new ones, with a pool for each prototype that is
 * created at its first request.
 */
#include "shell/framework/FactorySystem.h"

namespace FactorySystem {

IPooledObject* Pool::Take(const Template& prototype) {
    for (const Ref<Component>& copy : Live()) {
        if (auto& pooled = dynamic_cast<IPooledObject&>(*copy); pooled.Free()) return &pooled;
    }
    auto* pooled = prototype.Instantiate().TryGet<IPooledObject>();
    if (!pooled) {
        Log::Error(prototype.Name() + " is not of type IPooledObject");
        return nullptr;
    }
    // Free until its Begin takes it, so a second Take before that can return the same copy.
    pooled->SetFree(true);
    copies.emplace_back(pooled->behaviour());
    return pooled;
}

void Pool::DestroyAll() {
    // The list is emptied first, so code that runs during the destruction finds no copies here.
    for (const Ref<Component>& copy : std::exchange(copies, {})) {
        if (copy) copy->object.DestroyNow();
    }
}

std::vector<Ref<Component>>& Pool::Live() {
    std::erase(copies, nullptr);
    return copies;
}

IPooledObject* MarshallFactory::GetPooledObject(const Template& prototype) {
    // An entry keeps its prototype alive, so that no later template can come by the same identity.
    struct Pools : std::map<const void*, std::pair<Template, Pool>> {};

    if (!prototype) {
        Log::Error(Text::Format("Incorrect factory setup for {0}", TypeName(typeid(prototype))));
        return nullptr;
    }
    auto& pools = Shared<Pools>();
    // An identity seen before keeps its pool and the copies in it; only a new one gets an empty
    // pool.
    return pools.try_emplace(prototype.Identity(), prototype, Pool()).first->second.second.Take(prototype);
}

}  // namespace FactorySystem
