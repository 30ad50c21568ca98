#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

/// Where and how an object is drawn. It is handed down the tree, and modifiers change it on the way.
struct DrawState {
    /// From the object's own units to the pixels of the picture, whose y points down.
    Affine toPixels;
    /// The object's rectangle.
    Rect rect;
    /// In pixels.
    Rect clip;
    float opacity = 1;
};

/// What a graphic draws with, in its object's own units.
class Pen {
public:
    Pen(DrawList& list, const DrawState& state, const Component& source);

    void Box(const Rect& rect, Color color, BoxShape shape = {});
    void Picture(const Rect& rect, Color tint, PictureShape shape);
    void Text(Vector2 upperLeft, Color color, std::shared_ptr<const TextLayout> layout);
    void Line(Color color, LineShape shape);
    /// Everything that is not clipped away, whatever the object's place.
    void Flood(Color color);
    void ClipTo(const Rect& rect);

    DrawState state;

private:
    void Add(const Rect& rect, Color color, DrawItem::Shape shape, float overhang = 0);

    DrawList& list;
    std::uintptr_t nextKey;
};

/// Bottom to top. Within a layer things are drawn by their order, then the far ones first, then from north to south.
enum class SortingLayer {
    Background,
    Terrain,
    Hills,
    BottomOfObstacles,
    Objects,
    ObjectsOnHills,
    Characters,
    TopOfObstacles,
    Effects,
};

struct Sorting {
    SortingLayer layer = SortingLayer::Objects;
    int order = 0;
};

/// Something to be seen. Under a canvas or a sorting group, graphics are drawn in the order of the tree.
class Graphic : public Component {
public:
    static constexpr Role kRole = Role::Graphic;

    Graphic() : Component(kRole) {}

    virtual void Draw(Pen& pen) = 0;
    /// The size that it would like, given at most that width.
    virtual Vector2 NaturalSize(float /*maxWidth*/) { return {}; }
    /// Whether a pointer at that point of its own units stops here.
    virtual bool Catches(Vector2 point, const Rect& rect) const { return blocksPointer && rect.Contains(point); }
    /// How far its object's children are drawn from their places.
    virtual Vector2 ChildOffset() const { return {}; }

    /// The colour of a shape or a text, or what a picture is multiplied by.
    Color color = kWhite;
    Sorting sorting;
    bool blocksPointer = false;
};

/// Changes how its object and everything below it is drawn and hit.
class Modifier : public Component {
public:
    static constexpr Role kRole = Role::Modifier;

    Modifier() : Component(kRole) {}

    virtual void Modify(DrawState& state) const = 0;
    /// Whether a pointer at that point of its own units can reach its object and those below.
    virtual bool Admits(Vector2 /*point*/, const Rect& /*rect*/) const { return true; }
};

/// Makes the graphics of its object and of those below sort as one thing in the world. A group within a group sorts
/// on its own.
class SortingGroup : public Component {
public:
    static constexpr Role kRole = Role::SortingGroup;

    explicit SortingGroup(Sorting sorting = {}) : Component(kRole), sorting(sorting) {}

    Sorting sorting;
};
