#pragma once

#include "base/Assets.h"
#include "engine/Engine.h"
#include "engine/scene/Component.h"

/// The name of a class without its namespace.
template <class T>
std::string ShortTypeName() {
    const std::string name = TypeName(typeid(T));
    return name.substr(name.rfind(':') + 1);
}

/// A configuration asset that is read on first use, from assets/config/ under the name of its class. `TSingleton` has
/// a constructor that takes the file's path. When that throws, nothing is kept, and the next use tries again.
template <class TSingleton>
class SingletonScriptableObject {
public:
    virtual ~SingletonScriptableObject() = default;

    static TSingleton& Instance() {
        std::unique_ptr<TSingleton>& instance = Shared<Holder>().instance;
        if (!instance) {
            instance = std::make_unique<TSingleton>(Assets::Path("config/" + ShortTypeName<TSingleton>() + ".json"));
            static_cast<SingletonScriptableObject&>(*instance).Initialize();
        }
        return *instance;
    }

protected:
    /// Once, right after the asset is read.
    virtual void Initialize() {}

private:
    struct Holder {
        std::unique_ptr<TSingleton> instance;
    };
};
