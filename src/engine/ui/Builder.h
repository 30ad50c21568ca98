#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Binding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Theme.h"

namespace ui {

// Places within a parent, for `Builder::Anchor`.
inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

enum class Axis { Vertical, Horizontal };

/// A handle on one widget, for writing a screen as the tree that it is. The first group of methods adds a child and
/// returns its handle; the rest change this widget and return it again.
///
/// A widget is as large as its content and lies in the middle of its parent, until it is told otherwise or the parent
/// has a layout. The hooks of what a `Content` function adds run when the outermost one has returned.
class Builder {
public:
    using Content = std::function<void(Builder&)>;

    Builder(SceneObject& object) : object(&object) {}

    /// Fills its parent, and leaves its children to their anchors.
    Builder Group(std::string name, const Content& content = {});
    Builder Row(std::string name, const Content& content = {});
    Builder Column(std::string name, const Content& content = {});
    Builder Stack(std::string name, const Content& content = {});
    Builder Flow(std::string name, const Content& content = {});
    Builder Grid(std::string name, int columns, const Content& content = {});
    /// Takes the room that is left in a row or a column.
    Builder Spacer();
    /// A column on cream.
    Builder Panel(std::string name, const Content& content = {});
    /// A row on cream with round ends.
    Builder Pill(std::string name, const Content& content = {});
    /// A hidden panel that springs up over the dimmed screen, and shrinks if it does not fit. Add popups last.
    Builder Popup(std::string name, const Content& content = {});
    /// `content` furnishes the column or row "Viewport/Content", and may rename it or give it another layout.
    Builder Scroll(std::string name, const Content& content = {}, Axis axis = Axis::Vertical);

    Builder Label(std::string name, Caption caption = {});
    /// Large and bold, named "Title".
    Builder Title(Caption caption);
    /// As wide as its parent, and aligned to the side on which its language begins.
    Builder Paragraph(std::string name, Caption caption = {});
    Builder Image(std::string name, Sprite sprite = {});
    /// An interface glyph in ink.
    Builder Icon(std::string name, Sprite glyph, float size = theme::kIcon);
    /// A picture that covers its parent.
    Builder Backdrop(Sprite sprite);
    /// A panel on a track, whose `fillAmount` shows a progress.
    Builder Bar(std::string name);

    /// Buttons and toggles have the children "Icon" and "Text".
    Builder Button(std::string name, Caption caption, Sprite glyph = {});
    Builder RoundButton(std::string name, Sprite glyph, float size = theme::kRoundButton);
    /// A check box with its caption.
    Builder Toggle(std::string name, Caption caption, Sprite glyph = {});
    /// A toggle that looks like a button, and is outlined while it is on.
    Builder Tab(std::string name, Caption caption, Sprite glyph = {});
    Builder Slider(std::string name, float minValue = 0, float maxValue = 1);
    Builder Dropdown(std::string name, std::vector<Caption> options);
    Builder InputField(std::string name, Caption placeholder = {});

    Builder Size(float width, float height) { return Width(width).Height(height); }
    Builder Size(float side) { return Size(side, side); }
    Builder Width(float width);
    Builder Height(float height);
    Builder MinWidth(float width);
    Builder MinHeight(float height);
    Builder MaxWidth(float width);
    Builder MaxHeight(float height);
    Builder Grow(float weight = 1);
    /// Stretches with the parent. Under a layout, that holds across the row or column, and the margins do not.
    Builder Fill(Insets margins = {});
    Builder FillWidth(float margin = 0);
    Builder FillHeight(float margin = 0);
    /// Puts it into that corner or on that edge of its parent, `margin` inwards, whatever layout the parent has.
    Builder Anchor(Vector2 place, Vector2 margin = {});
    /// Moves it from where it would be; y points up.
    Builder At(float x, float y);
    /// It keeps its own anchors, whatever layout the parent has.
    Builder Floating();

    /// Gives it another layout in place of the one it has.
    template <std::derived_from<Layout> T, class... Args>
    Builder Arranged(Args... args) {
        if (auto* old = object->Playing<Layout>()) old->DestroyComponent();
        Add<T>(args...).spacing = theme::kGap;
        return *this;
    }
    Builder Padding(Insets padding);
    Builder Spacing(float spacing);
    Builder Align(ui::Align horizontal, ui::Align vertical = ui::Align::Centre);
    /// Its layout is mirrored in a right-to-left language.
    Builder FollowsText();

    Builder Background(Color color, float radius = theme::kRadius, float lip = 0);
    /// Of its panel, or of its letters.
    Builder Outline(Color color, float width);
    /// The colour of its panel, text or picture. A panel's "Text" and "Icon" take a colour that reads on it.
    Builder Tint(Color color);
    /// These four reach its own label, or else its child "Text". `Font` takes the term that names the family in each
    /// language, such as "FontHeader".
    Builder Font(Term term);
    Builder FontSize(float size);
    Builder Bold();
    Builder Justify(TextAlign align);
    Builder Clipped();
    Builder Hidden();
    Builder Tag(std::string tag);
    Builder Named(std::string name);
    Builder BlocksPointer();

    /// Makes any widget a button.
    Builder Clickable();
    /// A tap on it that reaches none of its controls shakes `target`, which shows what the screen waits for.
    Builder NudgesOnStrayTaps(Builder target);
    /// `listener` is a function, or a method of `owner`.
    template <class Listener>
    Builder OnClick(const Tracked& owner, Listener listener) {
        Get<ui::Button>().onClick.Add(owner, std::move(listener));
        return *this;
    }
    template <class Owner, class Method>
    Builder OnClick(Ref<Owner> owner, Method method) {
        return OnClick(*owner, [owner, method] { ((*owner).*method)(); });
    }
    template <std::derived_from<Tracked> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Builder OnClick(Owner& owner, Method method) {
        return OnClick(Ref<Owner>(owner), method);
    }
    Builder OnClick(std::function<void()> listener) { return OnClick(*object, std::move(listener)); }
    Builder Opens(Ref<SceneObject> target);
    Builder Closes(Ref<SceneObject> target);

    Builder ShownWhile(Bindable<bool>& condition);
    Builder EnabledWhile(Bindable<bool>& condition);
    Builder Shows(Bindable<std::string>& text);

    /// Runs `content` on this widget.
    Builder With(const Content& content);

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& Get() const {
        return object->Get<T>();
    }
    SceneObject& Object() const { return *object; }
    /// A widget below this one, by its path.
    Builder operator[](std::string_view path) const { return *object->Child(path); }

    /// Fills in a field that wants the object, or one of its components.
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::same_as<T, SceneObject>) {
            return object;
        } else {
            return Get<T>();
        }
    }

private:
    Builder Child(std::string name, const Content& setUp, const Content& content = {});
    Builder Face(Caption caption, Sprite glyph);
    ui::Label& OwnLabel() const;

    SceneObject* object;
};

/// Adds a canvas to the scene. Those of a greater order lie on top.
Builder AddCanvas(Scene& scene, std::string name = "Canvas", int sortingOrder = 0);

}  // namespace ui
