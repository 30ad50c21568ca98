#pragma once

#include "engine/draw/Graphic.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Layout.h"

namespace ui {

/// Shows a part of `content` through its parent, the viewport, and moves it by wheel, mouse and finger. It would like
/// to be as large as its content, so give it a size, a limit or room to grow in.
class ScrollView : public Layout, public DragHandler, public WheelHandler {
public:
    /// How far the content is moved from its upper left corner, to the right and down.
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    Vector2 MaxOffset() const { return maxOffset; }
    /// The offset as fractions: 0 at the left and at the top.
    Vector2 Progress() const;
    void SetProgress(Vector2 fractions) { SetOffset(fractions * maxOffset); }
    /// Moves no further than it takes to show that widget of the content; or so as to show it in the middle.
    void Reveal(const SceneObject& widget);
    void CentreOn(const SceneObject& widget);

    Ref<SceneObject> content;
    bool scrollsHorizontally = false;
    bool scrollsVertically = true;
    /// Nothing the player does moves it.
    bool isLocked = false;
    Event<> onScrolled;

private:
    Vector2 Ask(Cells& cells, float maxWidth) const override;
    void Place(Cells& cells, Vector2 asked, Vector2 room) override;

    void OnFrame() override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent&) override { isDragged = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragged = false; }
    void OnWheel(const PointerEvent& event) override;

    /// From the viewport's upper left corner, with y pointing down.
    Rect PlaceOf(const SceneObject& widget);

    Vector2 offset;
    Vector2 maxOffset;
    Vector2 velocity;
    Vector2 draggedThisFrame;
    bool isDragged = false;
};

/// Shows how much of a scroll view's content there is, and where the view is in it.
class ScrollBars : public Graphic {
public:
    explicit ScrollBars(ScrollView& view);

    void Draw(Pen& pen) override;

private:
    ScrollView& view;
};

}  // namespace ui
