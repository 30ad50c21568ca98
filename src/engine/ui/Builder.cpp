/*
 * Sets up widgets by chained calls that change the object or its components and return the
 * builder. `Child` and `With` run the caller's functions inside a construction of the `World`, so
 * hooks wait until the whole tree stands. The order of calls matters: methods that place the
 * widget overwrite each other's anchors and positions, and those that colour or style text act on
 * what exists at that moment.
 */
#include "engine/ui/Builder.h"

#include "engine/Engine.h"
#include "engine/scene/World.h"

namespace ui {

Builder AddCanvas(Scene& scene, std::string name, int sortingOrder) {
    SceneObject& object = scene.Add(std::move(name));
    object.Add<Canvas>(sortingOrder);
    return object;
}

Builder Builder::Child(std::string name, const Content& setUp, const Content& content) {
    return Instantiate(*object, std::move(name), [&](SceneObject& child) {
        // Set first, so that `setUp` and `content` can still choose another size.
        child.transform.sizing = {.fitsWidth = true, .fitsHeight = true};
        Builder(child).With(setUp).With(content);
    });
}

Builder Builder::With(const Content& content) {
    if (content) Shared<World>().Construct([&] { content(*this); });
    return *this;
}

Builder Builder::Width(float width) {
    Transform& transform = object->transform;
    // Where the anchors are apart, `sizeDelta` is added to the parent's width. Joining them at the
    // pivot makes it the width itself: with anchors 0 and 1, pivot 0.5 and a width of 200, both
    // anchors become 0.5 and the widget is 200 wide.
    if (transform.anchorMin.x != transform.anchorMax.x)
        transform.anchorMin.x = transform.anchorMax.x = transform.pivot.x;
    // Otherwise the content's size would win over `sizeDelta`.
    transform.sizing.fitsWidth = false;
    transform.sizeDelta.x = width;
    return *this;
}

Builder Builder::Height(float height) {
    Transform& transform = object->transform;
    if (transform.anchorMin.y != transform.anchorMax.y)
        transform.anchorMin.y = transform.anchorMax.y = transform.pivot.y;
    transform.sizing.fitsHeight = false;
    transform.sizeDelta.y = height;
    return *this;
}

Builder Builder::MinWidth(float width) {
    object->transform.sizing.min.x = width;
    return *this;
}

Builder Builder::MinHeight(float height) {
    object->transform.sizing.min.y = height;
    return *this;
}

Builder Builder::MaxWidth(float width) {
    object->transform.sizing.max.x = width;
    return *this;
}

Builder Builder::MaxHeight(float height) {
    object->transform.sizing.max.y = height;
    return *this;
}

Builder Builder::Grow(float weight) {
    object->transform.sizing.grow = weight;
    return *this;
}

Builder Builder::Fill(Insets margins) {
    object->transform.Stretch();
    // After `Stretch` the anchors are the parent's corners, and shrinking an empty rectangle
    // yields the distances from them: a margin of 10 gives 10 at the lower left and -10 at the
    // upper right.
    object->transform.SetOffsets(margins.Shrink({}));
    return *this;
}

namespace {

void StretchAlong(Transform& transform, int axis, float margin) {
    transform.anchorMin[axis] = 0;
    transform.anchorMax[axis] = 1;
    transform.pivot[axis] = 0.5f;
    transform.localPosition[axis] = 0;
    // The pivot is centred, so the lack is shared by both sides: a margin of 20 in a parent of 400
    // leaves 360, with 20 on each side.
    transform.sizeDelta[axis] = -2 * margin;
}

}  // namespace

Builder Builder::FillWidth(float margin) {
    StretchAlong(object->transform, 0, margin);
    return *this;
}

Builder Builder::FillHeight(float margin) {
    StretchAlong(object->transform, 1, margin);
    return *this;
}

// Puts the same point of the widget and of the parent together, then moves the widget inwards:
// place 1 with a margin of 10 gives -10, place 0 gives 10. An axis that is stretched keeps its
// anchors, so `FillWidth` goes before this.
Builder Builder::Anchor(Vector2 place, Vector2 margin) {
    Transform& transform = object->transform;
    for (int axis = 0; axis < 2; ++axis) {
        if (transform.anchorMin[axis] != transform.anchorMax[axis]) continue;
        transform.anchorMin[axis] = transform.anchorMax[axis] = transform.pivot[axis] = place[axis];
        transform.localPosition[axis] = place[axis] > 0.5f ? -margin[axis] : margin[axis];
    }
    return Floating();
}

Builder Builder::At(float x, float y) {
    object->transform.SetLocalPosition({x, y});
    return *this;
}

Builder Builder::Floating() {
    object->transform.sizing.floats = true;
    // A place that a layout gave earlier would otherwise still hold.
    object->transform.slot.reset();
    return *this;
}

Builder Builder::Padding(Insets padding) {
    Get<Layout>().padding = padding;
    return *this;
}

Builder Builder::Spacing(float spacing) {
    Get<Layout>().spacing = spacing;
    return *this;
}

Builder Builder::Align(ui::Align horizontal, ui::Align vertical) {
    Get<Layout>().horizontal = horizontal;
    Get<Layout>().vertical = vertical;
    return *this;
}

Builder Builder::FollowsText() {
    Get<Layout>().followsText = true;
    return *this;
}

Builder Builder::Background(Color color, float radius, float lip) {
    auto* panel = object->TryGet<ui::Panel>();
    if (!panel) panel = &Add<ui::Panel>();
    panel->shape.radius = radius;
    panel->lip = lip;
    return Tint(color);
}

Builder Builder::Outline(Color color, float width) {
    if (auto* panel = object->TryGet<ui::Panel>()) {
        panel->shape.outlineColor = color;
        panel->shape.outlineWidth = width;
    } else {
        OwnLabel().style.outlineColor = color;
        OwnLabel().style.outlineWidth = width;
    }
    return *this;
}

Builder Builder::Tint(Color color) {
    auto* panel = object->TryGet<ui::Panel>();
    (panel ? *panel : Get<Graphic>()).color = color;
    if (!panel) return *this;

    // Children added after this call are not coloured by it, so the text and the icon must come
    // first.
    const Ref<SceneObject> text = object->Child("Text");
    const Ref<SceneObject> icon = object->Child("Icon");
    if (text) text->Get<Graphic>().color = theme::TextOn(color);
    // A large glyph needs less contrast than letters do, and looks better in white.
    const bool glyphStaysWhite = !text && Contrast(kWhite, color) > 2.5f;
    // Other pictures keep their colours. Beside a text the icon takes the text's colour, so that
    // the two match.
    if (icon && icon->Get<ui::Image>().sprite.Name().starts_with("icons/")) {
        icon->Get<Graphic>().color = glyphStaysWhite ? kWhite : theme::TextOn(color);
    }
    return *this;
}

// A compound widget has its label in a child named "Text"; one of the two must exist.
ui::Label& Builder::OwnLabel() const {
    auto* own = object->TryGet<ui::Label>();
    return own ? *own : object->Child("Text")->Get<ui::Label>();
}

Builder Builder::Font(Term term) {
    OwnLabel().style.fontTerm = term.key;
    return *this;
}

Builder Builder::FontSize(float size) {
    OwnLabel().style.size = size;
    return *this;
}

Builder Builder::Bold() {
    OwnLabel().style.bold = true;
    return *this;
}

Builder Builder::Justify(TextAlign align) {
    OwnLabel().style.align = align;
    return *this;
}

Builder Builder::Clipped() {
    Add<Clip>();
    return *this;
}

Builder Builder::Hidden() {
    object->SetActive(false);
    return *this;
}

Builder Builder::Tag(std::string tag) {
    object->tag = std::move(tag);
    return *this;
}

Builder Builder::Named(std::string name) {
    object->name = std::move(name);
    return *this;
}

Builder Builder::BlocksPointer() {
    auto* graphic = object->TryGet<Graphic>();
    (graphic ? *graphic : Add<HitArea>()).blocksPointer = true;
    return *this;
}

Builder Builder::Clickable() {
    Add<ui::Button>();
    return BlocksPointer();
}

Builder Builder::NudgesOnStrayTaps(Builder target) {
    auto* nudge = target.object->TryGet<Nudge>();
    Add<StrayTaps>().nudged = nudge ? *nudge : target.Add<Nudge>();
    return *this;
}

Builder Builder::Opens(Ref<SceneObject> target) {
    // The target is dereferenced now, not only at the click, so it must exist already.
    return OnClick(*target, [target] { target->SetActive(true); });
}

Builder Builder::Closes(Ref<SceneObject> target) {
    return OnClick(*target, [target] { target->SetActive(false); });
}

Builder Builder::ShownWhile(Bindable<bool>& condition) {
    // Copies the member, because the builder itself may be gone when the condition changes.
    condition.Bind(*object, [object = object](bool holds) { object->SetActive(holds); });
    return *this;
}

Builder Builder::EnabledWhile(Bindable<bool>& condition) {
    Control& control = Get<Control>();
    condition.Bind(control, [&control](bool holds) { control.interactable = holds; });
    return *this;
}

Builder Builder::Shows(Bindable<std::string>& text) {
    ui::Label& label = OwnLabel();
    // The label is the owner, so the binding ends with it and the captured reference stays valid
    // for as long as it is used.
    text.Bind(label, [&label](const std::string& value) { label.SetText(value); });
    return *this;
}

}  // namespace ui
