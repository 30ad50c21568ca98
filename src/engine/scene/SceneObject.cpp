/*
 * Keeps the object tree in order while objects are made, moved, hidden and destroyed. Each linked
 * object sits in one sibling list, its parent's children or its scene's roots, and moves go
 * through `Unlink` and `GetSiblings`. Component hooks settle at once, except on objects under
 * construction. Destruction marks the subtree, runs its hooks, expires it and hands the memory to
 * the shared `World`.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/World.h"

SceneObject::SceneObject(std::string name, SceneObject* parent, Scene* scene)
    : name(std::move(name)), layer(parent ? parent->layer : 0), parent(parent), scene(scene) {
    underConstruction = Shared<World>().DeferHooksOf(*this);
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::TakeReceiver() {
    if (!receiver) throw std::logic_error("A component is made by SceneObject::Add.");
    // Emptied as it is read, so that one `Add` serves one component; a component constructed
    // without `Add` finds null and is refused.
    return *std::exchange(receiver, nullptr);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Asked again because a finished object may receive a component while something else is being
    // constructed; its hooks are then deferred too.
    if (!underConstruction) underConstruction = Shared<World>().DeferHooksOf(*this);
    if (!underConstruction) added.Settle();
    return added;
}

void SceneObject::Release(Component& component) {
    // The component must belong to this object, or there is no element to dereference.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    Shared<World>().Bury(std::move(*place));
    components.erase(place);
}

Component* SceneObject::FirstWith(Component::Role role) const {
    for (const auto& component : components) {
        if (component->role == role && component->enabled) return component.get();
    }
    return nullptr;
}

void SceneObject::ThrowLacks(std::type_index type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type) + ".");
}

SceneObject& SceneObject::AddChild(std::string childName) {
    if (!IsAlive()) ThrowEmptyRef();
    return *children.emplace_back(new SceneObject(std::move(childName), this, nullptr));
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPosition) {
    if (dying || (newParent && !newParent->IsAlive())) ThrowEmptyRef();
    // `IsWithin` counts the object itself, so this also refuses making it its own parent. A cycle
    // would keep the walks up the parents from ending.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself.");
    // Read before the move, since the world position is worked out through the current parent.
    const Vector3 position = transform.Position();
    // `GetScene` is evaluated while the old parent is still in place, so an object that becomes a
    // root stays in its scene. Below a parent, the `scene` field is not consulted.
    MoveTo(newParent, GetScene());
    if (keepWorldPosition) transform.SetPosition(position);
    SettleSubtree();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[size_t(index)].get() : nullptr;
}

Ref<SceneObject> SceneObject::Child(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return *child;
        // A miss does not end the search: if the first "Stars" has no "Star1", a later sibling
        // named "Stars" is tried.
        if (const auto found = child->Child(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> all;
    for (const auto& child : children) all.push_back(child.get());
    return all;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> all;
    AppendSubtree(all, search);
    return all;
}

void SceneObject::AppendSubtree(std::vector<SceneObject*>& all, Search search) {
    all.push_back(this);
    for (const auto& child : children) {
        // A hidden child cuts off its whole branch, even where objects below it are active
        // themselves.
        if (child->active || search == Search::All) child->AppendSubtree(all, search);
    }
}

int SceneObject::SiblingIndex() const {
    const Siblings& siblings = GetSiblings();
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying) return;
    Siblings& siblings = GetSiblings();
    auto self = Unlink();
    // The size is taken after the unlinking. Of three siblings two remain, so the index is clamped
    // to 0 to 2, and 2 inserts at the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), std::move(self));
}

void SceneObject::BringToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) SettleSubtree();
}

void SceneObject::Destroy() {
    Shared<World>().Doom(*this);
}

void SceneObject::DestroyNow() {
    if (dying) return;
    // Marked before any hook runs: a hook that calls `DestroyNow` or `SetSiblingIndex` on one of
    // these objects then has no effect, and `SetParent` throws.
    for (SceneObject* object : Subtree(Search::All)) object->dying = true;
    // Every hook runs before anything expires, so that a component can still reach its neighbours.
    for (Component* component : ComponentsOfSubtree()) component->RunDestruction();
    // The components are collected anew, so that those which the hooks have added meanwhile are
    // ended as well.
    for (Component* component : ComponentsOfSubtree()) {
        component->RunDestruction();
        component->Expire();
    }
    for (SceneObject* object : Subtree(Search::All)) object->Expire();
    // The children are still owned by this object, so burying one pointer hands over the whole
    // subtree.
    Shared<World>().Bury(Unlink());
}

void SceneObject::DestroyChildren() {
    // `Children` returns a copy, which the loop needs because each `DestroyNow` takes an entry out
    // of the list itself.
    for (SceneObject* child : Children()) child->DestroyNow();
}

void SceneObject::KeepAcrossLoads() {
    if (parent) return parent->KeepAcrossLoads();
    if (!dying) MoveTo(nullptr, Shared<World>().persistent);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

SceneObject::Siblings& SceneObject::GetSiblings() const {
    return parent ? parent->children : scene->roots;
}

std::unique_ptr<SceneObject> SceneObject::Unlink() {
    Siblings& siblings = GetSiblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::MoveTo(SceneObject* newParent, Scene& newScene) {
    // Must come first, as it finds the list through the old `parent` and `scene`; the push below
    // needs the new ones.
    auto self = Unlink();
    parent = newParent;
    scene = &newScene;
    // The slot stood in for the anchors within the old parent, so it does not carry over.
    transform.slot.reset();
    GetSiblings().push_back(std::move(self));
}

std::vector<Component*> SceneObject::ComponentsOfSubtree() {
    return FindAllInChildren<Component>(Search::All);
}

void SceneObject::SettleSubtree() {
    if (underConstruction) return;
    for (Component* component : ComponentsOfSubtree()) {
        // A finished object can have descendants that are still being furnished; their components
        // are passed over here.
        if (!component->object.underConstruction) component->Settle();
    }
}

struct Template::Recipe {
    std::string name;
    Furnish furnish;
};

Template::Template(std::string name, Furnish furnish)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(furnish)})) {}

std::string Template::Name() const {
    return recipe ? recipe->name : "";
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    if (!recipe) throw std::logic_error("An empty template cannot be instantiated.");
    return ::Instantiate(parent, recipe->name, recipe->furnish);
}

SceneObject& Instantiate(SceneObject* parent, std::string name, const Template::Furnish& furnish) {
    SceneObject* made = nullptr;
    Shared<World>().Construct([&] {
        made = parent ? &parent->AddChild(std::move(name)) : &Scenes::Active().Add(std::move(name));
        try {
            if (furnish) furnish(*made);
        } catch (...) {
            made->DestroyNow();
            throw;
        }
    });
    return *made;
}
