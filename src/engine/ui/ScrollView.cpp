#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Theme.h"

namespace ui {
namespace {

constexpr float kWheelStep = 110;
/// The share of its speed that a thrown list keeps after a second.
constexpr float kGlide = 0.02f;
constexpr float kRestingSpeed = 20;
constexpr float kBarWidth = 10;

}  // namespace

void ScrollView::SetOffset(Vector2 value) {
    value = {std::clamp(value.x, 0.0f, maxOffset.x), std::clamp(value.y, 0.0f, maxOffset.y)};
    if (std::exchange(offset, value) != value) onScrolled.Raise();
}

Vector2 ScrollView::Progress() const {
    return {maxOffset.x > 0 ? offset.x / maxOffset.x : 0, maxOffset.y > 0 ? offset.y / maxOffset.y : 0};
}

void ScrollView::Reveal(const SceneObject& widget) {
    const Rect place = PlaceOf(widget).Grown(theme::kLipDepth);
    const Vector2 beyond = place.max - content->Parent()->transform.Size();
    SetOffset(offset + Vector2(std::min(place.min.x, std::max(0.0f, beyond.x)),
                               std::min(place.min.y, std::max(0.0f, beyond.y))));
}

void ScrollView::CentreOn(const SceneObject& widget) {
    const Vector2 centre = PlaceOf(widget).Centre();
    SetOffset(offset + centre - content->Parent()->transform.Size() / 2.0f);
}

Rect ScrollView::PlaceOf(const SceneObject& widget) {
    LayOutEverything();
    velocity = {};
    const Transform& viewport = content->Parent()->transform;
    const Rect view = viewport.LocalRect();
    const Affine fromCorner{.y = {0, -1}, .origin = {-view.min.x, view.max.y}};
    return (fromCorner * viewport.ToWorld().Inverse()).Bounds(widget.transform.WorldRect());
}

Vector2 ScrollView::Ask(Cells&, float maxWidth) const {
    const Vector2 size = PreferredSize(*content, scrollsHorizontally ? Sizing::kUnlimited : maxWidth);
    return {std::min(size.x, maxWidth), size.y};
}

void ScrollView::Place(Cells& cells, Vector2, Vector2 room) {
    for (Cell& cell : cells) cell.size = room;

    const Vector2 wanted = PreferredSize(*content, scrollsHorizontally ? Sizing::kUnlimited : room.x);
    maxOffset = {scrollsHorizontally ? std::max(0.0f, wanted.x - room.x) : 0,
                 scrollsVertically ? std::max(0.0f, wanted.y - room.y) : 0};
    offset = {std::min(offset.x, maxOffset.x), std::min(offset.y, maxOffset.y)};
    const Vector2 size = room + maxOffset;
    content->transform.slot = Rect::FromSize({-room.x / 2 - offset.x, room.y / 2 + offset.y - size.y}, size);
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    const Vector2 dragged = std::exchange(draggedThisFrame, {});
    if (isDragged && seconds > 0) {
        velocity = Lerp(velocity, dragged / seconds, seconds * 20);
    } else if (glm::length(velocity) > kRestingSpeed) {
        SetOffset(offset + velocity * seconds);
        velocity *= std::pow(kGlide, seconds);
    }
}

bool ScrollView::AcceptsDrag(const PointerEvent&) const {
    return !isLocked && (maxOffset.x >= 1 || maxOffset.y >= 1);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (isLocked) return;
    const Vector2 step = transform.ToWorld().Inverse().Direction(event.delta) * Vector2(-1, 1);
    draggedThisFrame += step;
    SetOffset(offset + step);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (isLocked) return;
    velocity = {};
    // Most mice have only one wheel, which must serve a list that goes sideways too.
    SetOffset(offset - kWheelStep * (maxOffset.y > 0 ? event.wheel : Vector2(event.wheel.x + event.wheel.y, 0)));
}

ScrollBars::ScrollBars(ScrollView& view) : view(view) {
    color = theme::kInk.WithAlpha(0.3f);
}

void ScrollBars::Draw(Pen& pen) {
    const Rect rect = pen.state.rect;
    const Vector2 length = rect.Size() * rect.Size() / (rect.Size() + view.MaxOffset());
    const Vector2 start = (rect.Size() - length) * view.Progress();
    if (view.MaxOffset().x >= 1) {
        pen.Box(Rect::FromSize({rect.min.x + start.x, rect.min.y}, {length.x, kBarWidth}), color, {kBarWidth});
    }
    if (view.MaxOffset().y >= 1) {
        pen.Box(Rect::FromSize(rect.max - Vector2(kBarWidth, start.y + length.y), {kBarWidth, length.y}), color,
                {kBarWidth});
    }
}

}  // namespace ui
