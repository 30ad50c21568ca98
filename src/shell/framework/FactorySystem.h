#pragma once

#include <map>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "shell/framework/SingletonScriptableObject.h"

/// Pools of scene objects that are shown often and briefly. A prototype is a template whose object has a pooled
/// behaviour.
namespace FactorySystem {

class IVelkObject {
public:
    Component& behaviour() { return dynamic_cast<Component&>(*this); }
    SceneObject& sceneObject() { return behaviour().object; }

protected:
    virtual ~IVelkObject() = default;
};

/// The base of the settings that a pooled class takes in `Begin`.
struct IPooledObjectProperties {
    virtual ~IPooledObjectProperties() = default;
};

/// A pool hands out an object that is free, and does not reserve it: `Begin` takes it, and `End` frees it again.
class IPooledObject : public IVelkObject {
public:
    virtual bool Free() const { return free; }
    virtual void SetFree(bool value) { free = value; }
    virtual void Begin(const IPooledObjectProperties& properties) = 0;
    /// The object's recurring work. No pool calls it.
    virtual void Execute() = 0;
    virtual void End() = 0;

private:
    bool free = false;
};

class IPooledCallbackReceiver {
public:
    virtual ~IPooledCallbackReceiver() = default;
    virtual void OnBegin(IPooledObject& pooled) = 0;
    virtual void OnEnd() = 0;
};

/// The copies of one prototype, oldest first.
class Pool {
public:
    /// The first free copy, or else a new one; null when the prototype is not a pooled object.
    IPooledObject* Take(const Template& prototype);
    void DestroyAll();
    /// Forgets the copies that were destroyed.
    std::vector<Ref<Component>>& Live();

private:
    std::vector<Ref<Component>> copies;
};

/// Pools by the identity of the prototype.
namespace MarshallFactory {

IPooledObject* GetPooledObject(const Template& prototype);

inline IPooledObject* GetObject(const Template& prototype) {
    return GetPooledObject(prototype);
}

}  // namespace MarshallFactory

/// What the two factories by kind share. `TSingleton` fills `prototypes` in its constructor, and is made on first use.
template <class TEnum, class TSingleton>
class KindFactory {
public:
    virtual ~KindFactory() = default;

    static TSingleton& Instance() {
        std::shared_ptr<TSingleton>& instance = Shared<Holder>().instance;
        if (!instance) {
            instance = std::make_shared<TSingleton>();
            static_cast<KindFactory&>(*instance).InitPools();
        }
        return *instance;
    }
    static auto* GetObject(TEnum kind) { return Instance().Get(kind); }

    const std::map<TEnum, Template>& Prototypes() const { return prototypes; }
    const std::map<TEnum, Pool>& Pools() const { return pools; }

    /// Destroys every copy, and this factory: the next use makes a new one.
    virtual void CleanupPools() {
        const auto self = std::exchange(Shared<Holder>().instance, nullptr);
        for (auto& [kind, pool] : pools) pool.DestroyAll();
    }

protected:
    virtual void InitPools() {
        for (const auto& [kind, prototype] : prototypes) pools[kind];
    }

    std::map<TEnum, Template> prototypes;
    std::map<TEnum, Pool> pools;

private:
    struct Holder {
        std::shared_ptr<TSingleton> instance;
    };
};

template <class TEnum>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual IPooledObject* Get(TEnum kind) = 0;
};

/// Pools by kind. `ToString(kind)` names a kind in the log.
template <class TEnum, class TSingleton>
class SingletonFactory : public KindFactory<TEnum, TSingleton>, public IFactory<TEnum> {
public:
    /// Throws for a kind that has no pool.
    IPooledObject* Get(TEnum kind) override {
        Pool& pool = this->pools.at(kind);
        if (const Template& prototype = this->prototypes[kind]) return pool.Take(prototype);
        Log::Error(Text::Format("Removing invalid [<b>{0}</b>] from factory [<b>{1}</b>]", ToString(kind),
                                ShortTypeName<TSingleton>()));
        this->pools.erase(kind);
        return nullptr;
    }
};

template <class TEnum>
class IStackPooledObject;

template <class TEnum>
class IStackFactory : public Tracked {
public:
    virtual ~IStackFactory() = default;
    virtual void Return(IStackPooledObject<TEnum>& pooled) = 0;
};

template <class TEnum>
class IStackPooledObject : public IPooledObject {
public:
    TEnum Type{};
    Ref<IStackFactory<TEnum>> Factory;
};

/// Pools by kind that reserve what they hand out, and reuse what is returned in the order it came back.
template <class TEnum, class TSingleton>
class SingletonStackFactory : public KindFactory<TEnum, TSingleton>, public IStackFactory<TEnum> {
public:
    using Pooled = IStackPooledObject<TEnum>;

    Pooled* Get(TEnum kind) {
        auto& returned = Frees.at(kind).Live();
        Pooled* pooled = returned.empty() ? MakeCopy(kind) : dynamic_cast<Pooled*>(returned.front().Get());
        if (!pooled) return nullptr;
        std::erase(returned, &pooled->behaviour());
        pooled->Type = kind;
        pooled->Factory = this;
        pooled->SetFree(false);
        return pooled;
    }

    void Return(Pooled& pooled) override {
        auto& returned = Frees.at(pooled.Type).Live();
        if (std::find(returned.begin(), returned.end(), &pooled.behaviour()) != returned.end()) return;
        returned.emplace_back(pooled.behaviour());
        pooled.SetFree(true);
    }

    void CleanupPools() override {
        Log::Info("Cleaning up [" + ShortTypeName<TSingleton>() + "]");
        KindFactory<TEnum, TSingleton>::CleanupPools();
    }

private:
    void InitPools() override {
        Log::Info("Initializing [" + ShortTypeName<TSingleton>() + "]");
        KindFactory<TEnum, TSingleton>::InitPools();
        Frees = this->pools;
    }

    Pooled* MakeCopy(TEnum kind) {
        const Template& prototype = this->prototypes.at(kind);
        auto* pooled = prototype.Instantiate().TryGet<Pooled>();
        if (pooled) {
            this->pools.at(kind).Live().emplace_back(pooled->behaviour());
        } else {
            Log::Error(prototype.Name() + " is not of type IStackPooledObject");
        }
        return pooled;
    }

    std::map<TEnum, Pool> Frees;
};

}  // namespace FactorySystem
