/*
 * Builds the small widgets that the editor's panels share: layered pictures, round plus and minus
 * buttons, buttons that scroll a view while hovered, and the placing of a widget inside a
 * rectangle. The functions keep no state of their own; only a scroll button does, which follows
 * its view frame by frame.
 */
#include "editor/panels/EditorWidgets.h"

#include "editor/panels/VEXOQuestElementsView.h"
#include "engine/Time.h"
#include "engine/ui/ScrollView.h"

using namespace ui::theme;

namespace LumaroEditor {

namespace {

/// `way` is the direction in which it moves the view's offset.
class ScrollButton : public Component, public HoverHandler {
public:
    ScrollButton(ui::ScrollView& view, Vector2 way, SceneObject& face) : view(view), way(way), face(face) {}

private:
    // In units of the offset per second of real time, so a tenth of a second moves the view by 52.
    static constexpr float kSpeed = 520;

    void OnPointerEnter(const PointerEvent&) override {
        VEXOQuestElementsView::Instance()->HideChildsPanel();
        isHovered = true;
    }
    void OnPointerExit(const PointerEvent&) override { isHovered = false; }

    void OnFrame() override {
        if (isHovered) view.SetOffset(view.Offset() + way * kSpeed * Time::RealDelta());
        // `way` points along one axis, and while the offset lies between zero and its maximum only
        // one of the two terms can be positive. With a maximum of 300 and an offset of 100, the
        // button to the right has 200 left and the one to the left has 100. Less than one unit
        // counts as the end.
        const float roomLeft = std::max(glm::dot(way, view.MaxOffset() - view.Offset()), glm::dot(-way, view.Offset()));
        face.SetActive(roomLeft >= 1);
    }

    ui::ScrollView& view;
    Vector2 way;
    SceneObject& face;
    bool isHovered = false;
};

void AddScrollButton(ui::Builder scroll, std::string name, Sprite glyph, Vector2 place) {
    // An anchor at the right edge, (1, 0.5), gives (1, 0), and one at the top, (0.5, 1), gives (0,
    // -1). The sign of y is turned because the offset grows downwards.
    const Vector2 way = (place - ui::kCentre) * Vector2(2, -2);
    scroll.Group(std::move(name), [&](ui::Builder& button) {
        button.Size(kTouchTarget).Anchor(place);
        ui::Builder face = button.RoundButton("Face", glyph, kTouchTarget).Hidden();
        // The component sits on the outer group because it hides the face and has to keep running
        // to show it again.
        button.Add<ScrollButton>(scroll.Get<ui::ScrollView>(), way, face.Object());
    });
}

}  // namespace

Caption GetQuestItemName(const UIQuestMapItem& entry) {
    return Caption::OfTerm("Vexo/Editor/Elements/" + entry.Text);
}

ui::Builder AddPicture(ui::Builder parent, float size) {
    return parent.Group("Picture").Size(size);
}

void ShowPicture(ui::Builder picture, const UIQuestMapItem& entry) {
    // Clearing first lets the same picture be filled again for another entry.
    picture.Object().DestroyChildren();
    for (const Sprite& layer : entry.Pictures) picture.Image("Layer", layer).Fill();
}

ui::Builder AddMinusButton(ui::Builder parent, std::function<void()> decrease) {
    return parent.RoundButton("MinusButton", "icons/minus", kTouchTarget).Tint(kBlue).OnClick(std::move(decrease));
}

ui::Builder AddPlusButton(ui::Builder parent, std::function<void()> increase) {
    return parent.RoundButton("PlusButton", "icons/plus", kTouchTarget).Tint(kBlue).OnClick(std::move(increase));
}

void AddScrollButtons(ui::Builder scroll) {
    // The view's direction is read once, so it has to be set before the buttons are added.
    if (scroll.Get<ui::ScrollView>().scrollsVertically) {
        AddScrollButton(scroll, "PanelButtonUp", "icons/chevron-up", ui::kTop);
        AddScrollButton(scroll, "PanelButtonDown", "icons/chevron-down", ui::kBottom);
    } else {
        AddScrollButton(scroll, "PanelButtonLeft", "icons/chevron-left", ui::kLeft);
        AddScrollButton(scroll, "PanelButtonRight", "icons/chevron-right", ui::kRight);
    }
}

void PlaceWithin(ui::Builder widget, Vector2 centre, const Rect& room) {
    Transform& transform = widget.Object().transform;
    const Vector2 half = ui::PreferredSize(widget.Object()) * transform.ToWorld().Scale() / 2.0f;
    for (int axis = 0; axis < 2; ++axis) {
        // The lower bound is applied last and wins when the widget is larger than the room. In a
        // room from 0 to 100, a half size of 20 keeps the centre between 20 and 80, while one of
        // 60 puts it at 60, flush with the lower edge.
        centre[axis] = std::max(room.min[axis] + half[axis], std::min(centre[axis], room.max[axis] - half[axis]));
    }
    transform.SetPosition(centre);
}

}  // namespace LumaroEditor
