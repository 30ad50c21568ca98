#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Scene;

/// Whether a search also looks at hidden objects.
enum class Search { Active, All };

/// A node of a scene's tree. It owns its children and its components; everyone else holds a `Ref`. The memory of a
/// destroyed object lasts to the end of the frame, so the plain pointers that searches return are safe for that long.
class SceneObject : public Tracked {
public:
    SceneObject(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag;
    /// 0 to 31: cameras and queries choose objects by a mask of layers. A new child takes its parent's.
    int layer = 0;
    Transform transform{*this};

    /// Outside a scene's or a template's function, the component's `OnCreate` runs before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        receiver = this;
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface. `Get` throws where `TryGet` gives null.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) ThrowLacks(typeid(T));
        return *found;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    /// These three look at this object too.
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) {
        std::vector<T*> all;
        for (const SceneObject* object : Subtree(search)) object->Collect(all);
        return all;
    }
    template <class T>
    T* FindInChildren(Search search = Search::Active) {
        for (const SceneObject* object : Subtree(search)) {
            if (T* found = object->TryGet<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    T* FindInParents() const {
        T* found = TryGet<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }

    SceneObject& AddChild(std::string childName);
    /// Null for a root.
    SceneObject* Parent() const { return parent; }
    /// Null makes it a root of its scene. It keeps its local placement, or with `keepWorldPosition` its position.
    void SetParent(SceneObject* newParent, bool keepWorldPosition = false);
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return int(children.size()); }
    /// Empty when there is no such child. A path ("Stars/Star1") is followed from here, through hidden objects too.
    Ref<SceneObject> Child(int index) const;
    Ref<SceneObject> Child(std::string_view path) const;
    std::vector<SceneObject*> Children() const;
    /// This object and all below it, parents first.
    std::vector<SceneObject*> Subtree(Search search = Search::Active);

    /// Later siblings are drawn on top.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return active && (!parent || parent->IsActiveInHierarchy()); }
    void SetActive(bool value);

    /// At the end of the frame.
    void Destroy();
    void DestroyNow();
    /// At once.
    void DestroyChildren();
    /// Moves this object's root out of its scene, so that no load destroys it.
    void KeepAcrossLoads();

    Scene& GetScene() const { return parent ? parent->GetScene() : *scene; }
    /// From the root, with "/" between the names.
    std::string Path() const;

    // For the engine's walks, which change nothing on their way.
    const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// The first enabled component that plays `T::kRole`.
    template <class T>
    T* Playing() const {
        return static_cast<T*>(FirstWith(T::kRole));
    }

private:
    friend class Component;
    friend class Scene;
    friend class World;
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject(std::string name, SceneObject* parent, Scene* scene);

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }

    static SceneObject& TakeReceiver();
    Component& Adopt(std::unique_ptr<Component> component);
    void Release(Component& component);
    Component* FirstWith(Component::Role role) const;
    [[noreturn]] void ThrowLacks(std::type_index type) const;

    Siblings& GetSiblings() const;
    std::unique_ptr<SceneObject> Unlink();
    void MoveTo(SceneObject* newParent, Scene& newScene);
    void AppendSubtree(std::vector<SceneObject*>& all, Search search);
    std::vector<Component*> ComponentsOfSubtree();
    void SettleSubtree();

    /// The object whose component is being constructed, which thereby has `object` and `transform` from the start.
    static inline SceneObject* receiver = nullptr;

    SceneObject* parent;
    /// Kept up on roots only.
    Scene* scene;
    Siblings children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool underConstruction = false;
    bool dying = false;
};

/// A function that furnishes an object, with an identity: copies of a template are the same template.
class Template {
public:
    using Furnish = std::function<void(SceneObject&)>;

    Template() = default;
    Template(std::string name, Furnish furnish);

    explicit operator bool() const { return recipe != nullptr; }
    const void* Identity() const { return recipe.get(); }
    std::string Name() const;

    /// Builds a new object under `parent`, or as a root of the active scene.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(SceneObject& parent) const { return Instantiate(&parent); }

private:
    struct Recipe;
    std::shared_ptr<const Recipe> recipe;
};

/// Makes an object under `parent`, or as a root of the active scene. Its hooks run once `furnish` has returned; if
/// that throws, the object is destroyed and the exception passed on.
SceneObject& Instantiate(SceneObject* parent, std::string name, const Template::Furnish& furnish = {});
inline SceneObject& Instantiate(SceneObject& parent, std::string name, const Template::Furnish& furnish) {
    return Instantiate(&parent, std::move(name), furnish);
}
