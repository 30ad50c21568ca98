#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

namespace ui {

/// From the left, or from the top. `Stretch` holds across a row or a column, for the children of no fixed size.
enum class Align { Start, Centre, End, Stretch };

/// Gives its object's children their places, in every frame.
class Layout : public Component {
public:
    static constexpr Role kRole = Role::Layout;

    Layout() : Component(kRole) {}

    /// The size that the children need, padding included.
    Vector2 Measure(float maxWidth);
    void Arrange(const Rect& rect);

    Insets padding;
    float spacing = 0;
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    /// In a right-to-left language it is laid out as in a mirror.
    bool followsText = false;

protected:
    /// A child and its place, with y pointing down from the upper left corner within the padding.
    struct Cell {
        SceneObject* child;
        Vector2 corner;
        Vector2 size;
    };
    using Cells = std::vector<Cell>;

    /// Sets the cells' sizes to what the children ask for, and returns the size of the whole.
    virtual Vector2 Ask(Cells& cells, float maxWidth) const = 0;
    /// Turns what was asked for into places within `room`.
    virtual void Place(Cells& cells, Vector2 asked, Vector2 room) = 0;
    /// Aligns or stretches a cell along one axis within `length`.
    void AlignCell(Cell& cell, int axis, float length) const;

private:
    Cells Gather() const;

    std::uint64_t pass = 0;
    std::vector<std::pair<float, Vector2>> measured;
};

/// Side by side. When they do not fit, the widest give way, and their texts wrap.
class Row : public Layout {
    Vector2 Ask(Cells& cells, float maxWidth) const override;
    void Place(Cells& cells, Vector2 asked, Vector2 room) override;
};

/// From top to bottom.
class Column : public Layout {
    Vector2 Ask(Cells& cells, float maxWidth) const override;
    void Place(Cells& cells, Vector2 asked, Vector2 room) override;
};

/// On top of each other.
class Stack : public Layout {
    Vector2 Ask(Cells& cells, float maxWidth) const override;
    void Place(Cells& cells, Vector2 asked, Vector2 room) override;
};

/// Cells of one size, row by row.
class Grid : public Layout {
public:
    /// 0 columns means as many as fit.
    explicit Grid(int columns = 0) : columns(columns) {}

    int columns;

private:
    Vector2 Ask(Cells& cells, float maxWidth) const override;
    void Place(Cells& cells, Vector2 asked, Vector2 room) override;
};

/// Side by side, and on to the next line when one is full.
class Flow : public Layout {
    Vector2 Ask(Cells& cells, float maxWidth) const override;
    void Place(Cells& cells, Vector2 asked, Vector2 room) override;
};

/// Scales its widget down where it would not fit into its parent.
class ShrinkToFit : public Component {
public:
    ShrinkToFit();

    float margin = 0;
    /// Where it must fit in place of its parent, margins included.
    std::optional<Vector2> room;
};

/// Keeps its widget at one ratio of width to height: as large as fits into the parent, or as small as covers it.
class AspectRatioFitter : public Component {
public:
    explicit AspectRatioFitter(float aspectRatio = 1, bool covers = false);

    float aspectRatio;
    bool covers;
};

/// The size that a widget asks for, given at most that width.
Vector2 PreferredSize(SceneObject& widget, float maxWidth = Sizing::kUnlimited);

/// The engine does this in every frame; call it to read sizes right after a change.
void LayOutEverything();

}  // namespace ui
