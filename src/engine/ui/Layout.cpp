/*
 * Gives the active objects of the scene their places in one pass, from the roots down. LayOut
 * settles an object's rectangle, lets its Layout hand slots to the children, then visits those. A
 * Layout works in two steps: Ask sizes the cells under a maximum width, and Place spreads them
 * over the actual room. Measuring nests the same way, from PreferredSize through Measure and Ask
 * to the PreferredSize of the children. Corners count from the top left downwards until Arrange
 * turns them into slots. Fitters run last, on the sizes that the walk has settled.
 */
#include "engine/ui/Layout.h"

#include <cmath>

#include "base/Log.h"
#include "engine/scene/Roster.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"

namespace ui {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
/// Sums of sizes come back a hair off, which must not push a child on to the next line.
constexpr float kSlack = 0.01f;

/// Measurements are remembered for as long as a pass lasts; 0 between passes.
std::uint64_t currentPass = 0;

// Stretch takes the middle, so a cell that its maximum keeps from filling the room is centred.
float ShareOf(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

const Sizing& SizingOf(const SceneObject* widget) {
    return widget->transform.sizing;
}

float Limited(const SceneObject* widget, int axis, float length) {
    // The minimum wins where the two limits contradict each other.
    return std::max(SizingOf(widget).min[axis], std::min(length, SizingOf(widget).max[axis]));
}

Vector2 ContentSize(SceneObject& widget, float maxWidth) {
    // The Layout is asked first, so a panel that holds a row is as large as the row needs.
    if (Layout* layout = widget.Playing<Layout>()) return layout->Measure(maxWidth);
    Graphic* graphic = widget.Playing<Graphic>();
    return graphic ? graphic->NaturalSize(maxWidth) : Vector2();
}

float HeightAt(SceneObject* widget, float width) {
    return SizingOf(widget).fitsHeight ? Limited(widget, kY, ContentSize(*widget, width).y)
                                       : widget->transform.sizeDelta.y;
}

/// Shares `extra`, which may be negative, among the cells that grow. Returns what none of them took.
template <class Cells>
float Distribute(Cells& cells, int axis, float extra) {
    float weights = 0;
    for (const auto& cell : cells) weights += SizingOf(cell.child).grow;
    for (auto& cell : cells) {
        const float grow = SizingOf(cell.child).grow;
        if (grow <= 0) continue;
        // Each cell takes its share of what is still left, so what a limited cell refuses goes to
        // those after it. With 90 to share, weights 1 and 2, and space for just 10 in the first,
        // the second gets 80. Cells already passed get nothing more; such a rest is returned.
        const float length = Limited(cell.child, axis, cell.size[axis] + extra * grow / weights);
        extra -= length - std::exchange(cell.size[axis], length);
        weights -= grow;
    }
    return extra;
}

template <class Cells>
float LengthOf(const Cells& cells, int axis, float spacing) {
    float length = 0;
    for (const auto& cell : cells) length += cell.size[axis] + spacing;
    return cells.empty() ? 0 : length - spacing;
}

template <class Cells>
Vector2 LargestOf(const Cells& cells) {
    Vector2 largest;
    for (const auto& cell : cells) largest = {std::max(largest.x, cell.size.x), std::max(largest.y, cell.size.y)};
    return largest;
}

template <class Cells>
void LineUp(Cells&& cells, int axis, float start, float spacing) {
    for (auto& cell : cells) {
        cell.corner[axis] = start;
        start += cell.size[axis] + spacing;
    }
}

/// Takes `excess` off the widest cells, so that texts wrap while icons keep their size.
template <class Cells>
void TrimWidest(Cells& cells, float excess) {
    const auto widthUnder = [](const auto& cell, float cap) {
        return SizingOf(cell.child).fitsWidth ? Limited(cell.child, kX, std::min(cell.size.x, cap)) : cell.size.x;
    };
    float low = 0;
    float high = LargestOf(cells).x;
    // Searches for the highest cap that saves enough. Widths of 300, 200 and 50 with an excess of
    // 200 end near a cap of 150, which leaves the 50 alone. Where minimum or fixed widths prevent
    // the saving, low stays 0 and the cells shrink as far as they may.
    for (int step = 0; step < 20; ++step) {
        const float cap = (low + high) / 2;
        float saved = 0;
        for (const auto& cell : cells) saved += cell.size.x - widthUnder(cell, cap);
        (saved >= excess ? low : high) = cap;
    }
    for (auto& cell : cells) {
        cell.size.x = widthUnder(cell, low);
        // A narrower text may need more lines, so the height is asked again.
        cell.size.y = HeightAt(cell.child, cell.size.x);
    }
}

void FitToContent(SceneObject& widget, const Rect& parentRect) {
    Transform& transform = widget.transform;
    if (transform.anchorMin.x != transform.anchorMax.x) {
        transform.contentSize.y = HeightAt(&widget, transform.RectWithin(parentRect).Width());
    } else {
        // A root has an empty parent rectangle, which here means no limit instead of no room.
        transform.contentSize = PreferredSize(widget, parentRect.IsEmpty() ? Sizing::kUnlimited : parentRect.Width());
    }
}

void LayOut(SceneObject& object, const Rect& parentRect) {
    if (!object.IsActive()) return;
    Transform& transform = object.transform;
    // An object with a slot has already been sized by its parent's Layout.
    if (!transform.slot && (transform.sizing.fitsWidth || transform.sizing.fitsHeight))
        FitToContent(object, parentRect);
    const Rect rect = transform.RectWithin(parentRect);
    if (Layout* layout = object.Playing<Layout>()) layout->Arrange(rect);
    for (const auto& child : object.OwnedChildren()) LayOut(*child, rect);
}

Vector2 RoomOf(const Component& component) {
    return component.object.Parent() ? component.object.Parent()->transform.Size() : Vector2();
}

// Ratios come first, because shrinking reads sizes that they may have changed.
void ApplyFitters() {
    for (AspectRatioFitter* fitter : Roster<AspectRatioFitter>::Active()) {
        const Vector2 room = RoomOf(*fitter);
        const float widthByHeight = room.y * fitter->aspectRatio;
        // With a ratio of 2 in a room of 400 by 300, the width is 400 when contained and 600 when
        // covering.
        const float width = fitter->covers ? std::max(room.x, widthByHeight) : std::min(room.x, widthByHeight);
        Transform& transform = fitter->transform;
        transform.anchorMin = transform.anchorMax = transform.pivot;
        transform.sizing = {};
        transform.sizeDelta = {width, width / fitter->aspectRatio};
    }
    for (ShrinkToFit* fitter : Roster<ShrinkToFit>::Active()) {
        const Vector2 size = fitter->transform.Size();
        if (size.x <= 0 || size.y <= 0) continue;
        const Vector2 ratio = (fitter->room.value_or(RoomOf(*fitter)) - 2 * fitter->margin) / size;
        // Clamp01 keeps small objects from being enlarged: 800 by 400 in a room of 500 by 500 with
        // a margin of 50 gives 0.5, and half that size gives 1.
        fitter->transform.scale = Vector2(Clamp01(std::min(ratio.x, ratio.y)));
    }
}

}  // namespace

Vector2 PreferredSize(SceneObject& widget, float maxWidth) {
    const Transform& transform = widget.transform;
    float width = transform.sizeDelta.x;
    if (transform.sizing.fitsWidth) {
        const Vector2 content = ContentSize(widget, Limited(&widget, kX, maxWidth));
        width = Limited(&widget, kX, content.x);
        if (transform.sizing.fitsHeight) return {width, Limited(&widget, kY, content.y)};
    }
    return {width, HeightAt(&widget, width)};
}

void LayOutEverything() {
    static std::uint64_t passes = 0;
    currentPass = ++passes;
    for (Canvas* canvas : Roster<Canvas>::Active()) canvas->FitToScreen();
    for (SceneObject* root : Shared<World>().Roots()) Log::Guarded([&] { LayOut(*root, {}); });
    ApplyFitters();
    currentPass = 0;
}

Layout::Cells Layout::Gather() const {
    Cells cells;
    for (const auto& child : object.OwnedChildren()) {
        // Floating children get no slot and take no room; LayOut still visits them.
        if (child->IsActive() && !child->transform.sizing.floats) cells.push_back({child.get()});
    }
    return cells;
}

Vector2 Layout::Measure(float maxWidth) {
    // Measure and Arrange both ask the children, so without this memory the work would multiply
    // with each level of nesting. The exchange comes first so that the pass is noted even when
    // nothing else is true.
    if (std::exchange(pass, currentPass) != currentPass || currentPass == 0) measured.clear();
    for (const auto& [width, size] : measured) {
        if (maxWidth == width || (maxWidth <= width && maxWidth >= size.x - kSlack)) return size;
    }
    Cells cells = Gather();
    const Vector2 size = Ask(cells, std::max(0.0f, maxWidth - padding.Total().x)) + padding.Total();
    return measured.emplace_back(maxWidth, size).second;
}

void Layout::Arrange(const Rect& rect) {
    const Rect inner = padding.Shrink(rect);
    Cells cells = Gather();
    Place(cells, Ask(cells, inner.Width()), inner.Size());

    const bool mirrored = followsText && Localization::IsRightToLeft();
    for (const Cell& cell : cells) {
        // Mirrored, a cell 50 wide at corner 20 in a room from 0 to 300 starts at 230, as far from
        // the right edge as it was from the left.
        const float left = mirrored ? inner.max.x - cell.corner.x - cell.size.x : inner.min.x + cell.corner.x;
        cell.child->transform.slot = Rect::FromSize({left, inner.max.y - cell.corner.y - cell.size.y}, cell.size);
    }
}

void Layout::AlignCell(Cell& cell, int axis, float length) const {
    const Align align = axis == kX ? horizontal : vertical;
    const Transform& child = cell.child->transform;
    const bool fits = axis == kX ? child.sizing.fitsWidth : child.sizing.fitsHeight;
    // A child whose anchors lie apart fills the length under any alignment. Stretch does this just
    // for sizes that follow the content, and centres fixed ones.
    if ((align == Align::Stretch && fits) || child.anchorMin[axis] != child.anchorMax[axis]) {
        cell.size[axis] = Limited(cell.child, axis, length);
    }
    cell.corner[axis] += (length - cell.size[axis]) * ShareOf(align);
}

Vector2 Row::Ask(Cells& cells, float maxWidth) const {
    for (Cell& cell : cells) cell.size = PreferredSize(*cell.child, maxWidth);
    if (const float excess = LengthOf(cells, kX, spacing) - maxWidth; excess > kSlack) TrimWidest(cells, excess);
    return {LengthOf(cells, kX, spacing), LargestOf(cells).y};
}

void Row::Place(Cells& cells, Vector2 asked, Vector2 room) {
    // Missing room is not taken from the growing cells, since Ask has trimmed what it could. It
    // shifts the start instead: a centred row that is 40 too wide sticks out by 20 on both sides.
    const float unused = Distribute(cells, kX, std::max(0.0f, room.x - asked.x)) + std::min(0.0f, room.x - asked.x);
    LineUp(cells, kX, unused * ShareOf(horizontal), spacing);
    for (Cell& cell : cells) {
        // Growing changed the width, and with it perhaps the number of lines.
        if (SizingOf(cell.child).grow > 0) cell.size.y = HeightAt(cell.child, cell.size.x);
        if (SizingOf(cell.child).fitsHeight) cell.size.y = Limited(cell.child, kY, std::min(cell.size.y, room.y));
        AlignCell(cell, kY, room.y);
    }
}

Vector2 Column::Ask(Cells& cells, float maxWidth) const {
    for (Cell& cell : cells) cell.size = PreferredSize(*cell.child, maxWidth);
    return {LargestOf(cells).x, LengthOf(cells, kY, spacing)};
}

void Column::Place(Cells& cells, Vector2 asked, Vector2 room) {
    // Unlike in Row, a negative rest is shared too: 500 asked in a room of 400 takes 100 off the
    // growing cells, as far as their minimum allows.
    LineUp(cells, kY, Distribute(cells, kY, room.y - asked.y) * ShareOf(vertical), spacing);
    for (Cell& cell : cells) AlignCell(cell, kX, room.x);
}

Vector2 Stack::Ask(Cells& cells, float maxWidth) const {
    for (Cell& cell : cells) cell.size = PreferredSize(*cell.child, maxWidth);
    return LargestOf(cells);
}

void Stack::Place(Cells& cells, Vector2, Vector2 room) {
    for (Cell& cell : cells) {
        AlignCell(cell, kX, room.x);
        AlignCell(cell, kY, room.y);
    }
}

Vector2 Grid::Ask(Cells& cells, float maxWidth) const {
    if (cells.empty()) return {};
    // Three columns with a spacing of 10 in a width of 320 get 330 / 3 - 10 = 100 each.
    const float maxCellWidth = columns > 0 ? (maxWidth + spacing) / float(columns) - spacing : maxWidth;
    for (Cell& cell : cells) cell.size = PreferredSize(*cell.child, maxCellWidth);

    const Vector2 pitch = LargestOf(cells) + spacing;
    const float fitting = columns > 0 ? float(columns) : (maxWidth + spacing + kSlack) / std::max(pitch.x, 1.0f);
    // The early return for no cells keeps the upper bound at 1 or more, as clamp requires. Fewer
    // cells than columns make a narrower grid.
    const size_t perRow = size_t(std::clamp(fitting, 1.0f, float(cells.size())));
    for (size_t i = 0; i < cells.size(); ++i) cells[i].corner = pitch * Vector2(i % perRow, i / perRow);
    return pitch * Vector2(perRow, (cells.size() + perRow - 1) / perRow) - spacing;
}

void Grid::Place(Cells& cells, Vector2 asked, Vector2 room) {
    // Taken before the loop, which changes the sizes it is derived from.
    const Vector2 cellSize = LargestOf(cells);
    for (Cell& cell : cells) {
        cell.corner += (room - asked) * Vector2(ShareOf(horizontal), ShareOf(vertical));
        if (SizingOf(cell.child).fitsWidth) cell.size.x = cellSize.x;
        if (SizingOf(cell.child).fitsHeight) cell.size.y = cellSize.y;
        cell.corner += (cellSize - cell.size) / 2.0f;
    }
}

Vector2 Flow::Ask(Cells& cells, float maxWidth) const {
    Vector2 whole;
    Vector2 next;
    for (Cell& cell : cells) {
        cell.size = PreferredSize(*cell.child, maxWidth);
        // The first cell of a line stays there even if it is too wide. With a width of 100 and a
        // spacing of 10, the third of three cells 40 wide would start at 100, and so opens a new
        // line.
        if (next.x > 0 && next.x + cell.size.x > maxWidth + kSlack) next = {0, whole.y + spacing};
        cell.corner = next;
        whole = {std::max(whole.x, next.x + cell.size.x), std::max(whole.y, next.y + cell.size.y)};
        next.x += cell.size.x + spacing;
    }
    return whole;
}

void Flow::Place(Cells& cells, Vector2 asked, Vector2 room) {
    // Ask gave the cells of a line the very same corner.y, so an exact comparison finds where it
    // ends. That must happen before the inner loop moves them.
    for (auto first = cells.begin(); first != cells.end();) {
        const auto end =
            std::find_if(first, cells.end(), [&](const Cell& cell) { return cell.corner.y != first->corner.y; });
        const std::span line(std::exchange(first, end), end);
        LineUp(line, kX, (room.x - LengthOf(line, kX, spacing)) * ShareOf(horizontal), spacing);
        const float height = LargestOf(line).y;
        for (Cell& cell : line) cell.corner.y += (height - cell.size.y) / 2 + (room.y - asked.y) * ShareOf(vertical);
    }
}

ShrinkToFit::ShrinkToFit() {
    // ApplyFitters finds its fitters through the roster, so one that did not join would have no
    // effect.
    Roster<ShrinkToFit>::Join(*this);
}

AspectRatioFitter::AspectRatioFitter(float aspectRatio, bool covers) : aspectRatio(aspectRatio), covers(covers) {
    Roster<AspectRatioFitter>::Join(*this);
}

}  // namespace ui
