/*
 * Walks the object tree, lets the playing graphics draw through pens, and gathers their items back
 * to front. Each object works on its own copy of the DrawState, so a modifier's changes reach its
 * descendants but not its siblings. Widgets of a canvas go straight into `list` in the order of
 * the tree, while a view collects its items apart and sorts them before it appends them. Since
 * both append, whatever is added later lies on top.
 */
#include "engine/draw/Composer.h"

#include <tuple>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr size_t kUsualItemCount = 512;

template <class T, class Visit>
void ForEachPlaying(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (component->role == T::kRole && component->IsEnabled()) visit(static_cast<T&>(*component));
    }
}

DrawState Enter(const SceneObject& object, const DrawState& parent) {
    DrawState state = parent;
    state.rect = object.transform.RectWithin(parent.rect);
    state.toPixels = parent.toPixels * object.transform.ToParent(parent.rect);
    // Modifiers run last, because they need the object's own rectangle and mapping in place to
    // change them.
    ForEachPlaying<Modifier>(object, [&](const Modifier& modifier) { modifier.Modify(state); });
    return state;
}

/// Leaves `state` as the object's children are to have it.
void Draw(Graphic& graphic, DrawState& state, DrawList& list) {
    // The pen holds a copy of the state, so what a graphic changes in it does not reach the
    // children.
    Pen pen(list, state, graphic);
    Log::Guarded([&] { graphic.Draw(pen); });
    // Only the origin moves; the axes stay. A further graphic on the same object starts from the
    // shifted origin too.
    state.toPixels.origin = state.toPixels(graphic.ChildOffset());
}

}  // namespace

/// Gathers the graphics that one camera sees, and sorts them.
class Composer::WorldView {
public:
    explicit WorldView(const Camera& camera) : camera(camera), cameraZ(camera.transform.Position().z) {
        units.reserve(kUsualItemCount);
        items.reserve(kUsualItemCount);
        unitOfItem.reserve(kUsualItemCount);
    }

    void Visit(const SceneObject& object, const DrawState& parent, float parentZ, std::optional<size_t> group = {}) {
        // An inactive object or a canvas ends the walk for its whole tree, whereas one that fails
        // Sees is merely not drawn and its children are still visited.
        if (!object.IsActive() || object.Playing<ui::Canvas>()) return;
        DrawState state = Enter(object, parent);
        const float z = parentZ + object.transform.localPosition.z;
        // Replaces the group handed down from above, for this object's graphics and everything
        // below it.
        if (const SortingGroup* own = object.Playing<SortingGroup>()) group = NewUnit(own->sorting, state, z);

        if (Sees(object, z)) {
            ForEachPlaying<Graphic>(object, [&](Graphic& graphic) {
                const size_t unit = group ? *group : NewUnit(graphic.sorting, state, z);
                Draw(graphic, state, items);
                // A graphic may add no item, one or several. If there were 3 and it added 2,
                // entries 3 and 4 get its unit, which keeps this list as long as `items`.
                unitOfItem.resize(items.size(), unit);
            });
        }
        for (const auto& child : object.OwnedChildren()) Visit(*child, state, z, group);
    }

    void MoveSortedInto(DrawList& list) {
        std::vector<std::pair<Rank, size_t>> order;
        order.reserve(items.size());
        // The index settles ties, so items of one unit keep the order in which they were drawn.
        for (size_t i = 0; i < items.size(); ++i) order.emplace_back(units[unitOfItem[i]], i);
        std::ranges::sort(order);
        list.reserve(list.size() + items.size());
        // Moves the items out, so the view is used up afterwards.
        for (const auto& [rank, index] : order) list.push_back(std::move(items[index]));
    }

private:
    // Compared member by member from the top, so their order here is the sorting rule. `unit`
    // comes last and keeps two units of otherwise equal rank from mixing.
    struct Rank {
        SortingLayer layer;
        int order;
        float nearness;
        float southness;
        size_t unit;

        auto operator<=>(const Rank&) const = default;
    };

    bool Sees(const SceneObject& object, float z) const {
        return (camera.layers & MaskOf(object.layer)) && z - cameraZ >= camera.nearDistance &&
               z - cameraZ <= camera.farDistance;
    }

    size_t NewUnit(Sorting sorting, const DrawState& state, float z) {
        // Smaller ranks are painted first: z 5 becomes -5 and comes before z 2, which becomes -2.
        // Pixel y grows downwards, so what stands further south is painted later.
        units.push_back({sorting.layer, sorting.order, -z, state.toPixels.origin.y, units.size()});
        return units.size() - 1;
    }

    const Camera& camera;
    float cameraZ;
    std::vector<Rank> units;
    DrawList items;
    std::vector<size_t> unitOfItem;
};

// Turns y over: in a picture 600 high, y 0 goes to pixel row 600 and y 600 to row 0.
Composer::Composer(Vector2 pictureSize)
    : picture{.toPixels = {.y = {0, -1}, .origin = {0, pictureSize.y}}, .clip = {{}, pictureSize}} {}

void Composer::AddCanvas(const SceneObject& canvas) {
    DrawState state = picture;
    // Only the parent's mapping goes in here, since Enter adds the canvas's own.
    if (canvas.Parent()) state.toPixels = state.toPixels * canvas.Parent()->transform.ToWorld();
    AddWidget(canvas, state);
}

void Composer::AddWidget(const SceneObject& object, const DrawState& parent) {
    if (!object.IsActive()) return;
    DrawState state = Enter(object, parent);
    // Nothing below could show either, so the whole branch is skipped.
    if (state.opacity <= 0 || state.clip.IsEmpty()) return;
    ForEachPlaying<Graphic>(object, [&](Graphic& graphic) { Draw(graphic, state, list); });
    for (const auto& child : object.OwnedChildren()) AddWidget(*child, state);
}

void Composer::AddView(const Camera& camera, const Rect& pixels, const SceneObject* subject) {
    DrawState state = picture;
    state.clip = picture.clip.Intersection(picture.toPixels.Bounds(pixels));
    state.toPixels = picture.toPixels * camera.ViewOnto(pixels);
    // Goes into `list` before the sorted items, so the background lies beneath them.
    Pen(list, state, camera).Flood(camera.background);

    WorldView view(camera);
    if (subject) {
        const SceneObject* parent = subject->Parent();
        if (parent) state.toPixels = state.toPixels * parent->transform.ToWorld();
        view.Visit(*subject, state, parent ? parent->transform.Position().z : 0);
    } else {
        for (const SceneObject* root : Shared<World>().Roots()) view.Visit(*root, state, 0);
    }
    view.MoveSortedInto(list);
}
