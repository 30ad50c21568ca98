/*
 * Builds widgets as child objects and decorates them by chaining calls on the returned handle. The
 * set-up lambdas capture parameters by reference, so they have to run before the method that made
 * them returns; the toggle listeners outlive that call and therefore copy their handles. Where a
 * container wraps the caller's content in such a lambda, the content comes last and can override
 * the defaults.
 */
#include "engine/ui/Builder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace ui {

using namespace theme;

Builder Builder::Group(std::string name, const Content& content) {
    return Child(
        std::move(name), [](Builder& group) { group.Fill(); }, content);
}

Builder Builder::Row(std::string name, const Content& content) {
    // `Arranged` without further arguments can serve as a `Content`: it is called on the new
    // child, and the handle it returns is dropped.
    return Child(std::move(name), &Builder::Arranged<ui::Row>, content);
}

Builder Builder::Column(std::string name, const Content& content) {
    return Child(std::move(name), &Builder::Arranged<ui::Column>, content);
}

Builder Builder::Stack(std::string name, const Content& content) {
    return Child(std::move(name), &Builder::Arranged<ui::Stack>, content);
}

Builder Builder::Flow(std::string name, const Content& content) {
    return Child(std::move(name), &Builder::Arranged<ui::Flow>, content);
}

Builder Builder::Grid(std::string name, int columns, const Content& content) {
    return Child(
        std::move(name), [&](Builder& grid) { grid.Arranged<ui::Grid>(columns); }, content);
}

Builder Builder::Spacer() {
    return Child("Spacer", {}).Grow();
}

Builder Builder::Panel(std::string name, const Content& content) {
    return Column(std::move(name), [&](Builder& panel) {
        panel.Background(kCream, kRadius, kLipDepth).Padding(kPadding).With(content);
    });
}

Builder Builder::Pill(std::string name, const Content& content) {
    return Row(std::move(name), [&](Builder& pill) {
        pill.Background(kCream, ui::Panel::kRound, kLipDepth).Padding({30, 10}).MinHeight(kButtonHeight).With(content);
    });
}

Builder Builder::Popup(std::string name, const Content& content) {
    return Column(std::move(name), [&](Builder& popup) {
        // `Floating` keeps a layout on the parent from placing the popup. `Hidden` leaves it
        // inactive until something shows it, and `PopIn` then starts its clock afresh each time it
        // is enabled.
        popup.Hidden().Floating().MaxWidth(kPopupWidth).Padding({56, 44}).Spacing(28);
        popup.Add<Scrim>();
        popup.Background(kCream, 40, kLipDepth + 4);
        popup.Add<PopIn>();
        popup.Add<ShrinkToFit>().margin = kMargin;
        popup.With(content);
    });
}

Builder Builder::Scroll(std::string name, const Content& content, Axis axis) {
    return Child(std::move(name), [&](Builder& scroll) {
        auto& view = scroll.BlocksPointer().Add<ScrollView>();
        view.scrollsVertically = axis == Axis::Vertical;
        view.scrollsHorizontally = axis == Axis::Horizontal;

        Builder viewport = scroll.Group("Viewport").Clipped();
        Builder inner = view.scrollsVertically ? viewport.Column("Content").Align(Align::Stretch, Align::Start)
                                               : viewport.Row("Content").Align(Align::Start, Align::Centre);
        // Room for the lips of what it holds, and for the bar.
        view.content = inner.Padding(view.scrollsVertically ? Insets(18, 10) : Insets(10, 20));
        // A sibling of the viewport, not a child, so that the viewport's clipping does not apply
        // to the bars.
        scroll.Group("ScrollBars").Add<ScrollBars>(view);
        inner.With(content);
    });
}

Builder Builder::Label(std::string name, Caption caption) {
    return Child(std::move(name), [&](Builder& label) { label.Add<ui::Label>(std::move(caption)); });
}

Builder Builder::Title(Caption caption) {
    return Label("Title", std::move(caption)).FontSize(kTitleText).Bold();
}

Builder Builder::Paragraph(std::string name, Caption caption) {
    return Label(std::move(name), std::move(caption)).Justify(TextAlign::Start).FillWidth();
}

Builder Builder::Image(std::string name, Sprite sprite) {
    return Child(std::move(name), [&](Builder& image) { image.Add<ui::Image>(std::move(sprite)); });
}

Builder Builder::Icon(std::string name, Sprite glyph, float size) {
    return Image(std::move(name), std::move(glyph)).Size(size).Tint(kInk);
}

Builder Builder::Backdrop(Sprite sprite) {
    // Under a layout, `Fill` alone would hold only across the row or column; `Floating` makes the
    // anchors count in both directions.
    Builder backdrop = Image("Backdrop", std::move(sprite)).Fill().Floating();
    backdrop.Get<ui::Image>().fit = ui::Image::Fit::Cover;
    return backdrop;
}

Builder Builder::Bar(std::string name) {
    return Child(std::move(name), [](Builder& bar) {
        bar.Size(600, 36).Background(kOrange, ui::Panel::kRound);
        bar.Get<ui::Panel>().track = kSand;
        bar.Get<ui::Panel>().fillAmount = 0;
    });
}

// Expects this widget to have its row already, whose spacing and padding it sets. A child is added
// only for what is given, so a button without a glyph has no "Icon". The side padding is 32 with a
// caption and 16 without; the two equal minimums give a small glyph on its own a square face.
Builder Builder::Face(Caption caption, Sprite glyph) {
    Spacing(14).FollowsText().MinWidth(kButtonHeight).MinHeight(kButtonHeight).Padding({caption ? 32.0f : 16.0f, 10});
    if (glyph) Image("Icon", std::move(glyph)).Size(kIcon);
    if (caption) Label("Text", std::move(caption)).Font(Term{"FontGUIButton"}).FontSize(kButtonText).Bold();
    return *this;
}

Builder Builder::Button(std::string name, Caption caption, Sprite glyph) {
    return Row(std::move(name))
        .Face(std::move(caption), std::move(glyph))
        .Background(kBlue, kButtonHeight / 2, kLipDepth)
        .Clickable();
}

Builder Builder::RoundButton(std::string name, Sprite glyph, float size) {
    Builder button = Child(std::move(name), {}).Size(size);
    button.Image("Icon", std::move(glyph)).Size(size * 0.6f);
    return button.Background(kSlate, ui::Panel::kRound, kLipDepth).Clickable();
}

Builder Builder::Toggle(std::string name, Caption caption, Sprite glyph) {
    return Row(std::move(name), [&](Builder& row) {
        auto& toggle =
            row.Spacing(16).MinHeight(kTouchTarget).Align(Align::Start).FollowsText().BlocksPointer().Add<ui::Toggle>();
        Builder box = row.Group("Box").Size(56).Background(kWhite, 16).Outline(kInk, 4);
        Builder check = box.Icon("Check", "icons/check", 42).Tint(kWhite).Hidden();
        // Listens to `onShown`, not `onValueChanged`, so that a `ShowOn` redraws the box as well.
        // Until the first call, the white box and the hidden check match the off state in which a
        // toggle begins.
        toggle.onShown.Add(toggle, [box, check](bool isOn) mutable {
            box.Tint(isOn ? kGreen : kWhite);
            check.Object().SetActive(isOn);
        });
        if (glyph) row.Icon("Icon", std::move(glyph));
        row.Label("Text", std::move(caption)).Justify(TextAlign::Start);
    });
}

Builder Builder::Tab(std::string name, Caption caption, Sprite glyph) {
    Builder tab = Row(std::move(name)).Face(std::move(caption), std::move(glyph)).Background(kSand, 24, kLipDepth);
    auto& toggle = tab.Add<ui::Toggle>();
    // The colour is read at every change, not when the tab is built, so a `Tint` that the caller
    // applies later still counts. A tab tinted blue stays blue and shows its state by the outline
    // alone.
    toggle.onShown.Add(toggle, [tab](bool isOn) mutable {
        // A tab that was given a colour of its own keeps it.
        const Color color = tab.Get<ui::Panel>().color;
        if (color == kSand || color == kYellow) tab.Tint(isOn ? kYellow : kSand);
        tab.Outline(kInk, isOn ? 5 : 0);
    });
    return tab;
}

Builder Builder::Slider(std::string name, float minValue, float maxValue) {
    return Child(std::move(name), [&](Builder& row) {
        auto& slider = row.Size(420, kTouchTarget).BlocksPointer().Add<ui::Slider>();
        slider.minValue = minValue;
        slider.maxValue = maxValue;
        // The limits must be set first, because `ShowValue` clamps to them: for a range of 10 to
        // 20, an earlier call would cut 10 down to the default maximum of 1.
        slider.ShowValue(minValue);
        // The margin of 28 is half the handle's 56, so a handle centred on either end of the track
        // stays within the slider's 420 units.
        Builder track = row.Group("Track").Height(18).FillWidth(28).Background(kLip, ui::Panel::kRound);
        slider.fill = track.Group("Fill").Background(kBlue, ui::Panel::kRound);
        // Has to be a direct child of the track, since the slider measures drags against the
        // handle's parent.
        slider.handle = track.Group("Handle").Size(56).Background(kWhite, ui::Panel::kRound).Outline(kInk, 5);
    });
}

Builder Builder::Dropdown(std::string name, std::vector<Caption> options) {
    return Row(std::move(name), [&](Builder& row) {
        auto& dropdown = row.Face("", {}).Add<ui::Dropdown>();
        row.Image("Icon", "icons/chevron-down").Size(36);
        row.Background(kSand, 24, kLipDepth);
        dropdown.label = row["Text"].Grow();
        dropdown.options = std::move(options);
        // Needs the label and the options in place: it writes the first option to the label, and
        // does nothing if there are no options.
        dropdown.ShowValue(0);
    });
}

Builder Builder::InputField(std::string name, Caption placeholder) {
    return Child(std::move(name), [&](Builder& box) {
        auto& field = box.Size(600, kButtonHeight).Background(kWhite, 22).Outline(kLip, 4).Add<ui::InputField>();
        Builder area = box.Group("TextArea").Fill({24, 6}).Clipped();
        field.selectionMark = area.Group("Selection").Size(0, 50).Anchor(kLeft).Background(kSky, 4);
        field.placeholder =
            area.Label("Placeholder", std::move(placeholder)).Fill().Justify(TextAlign::Start).Tint(kFaintInk);
        // Text, selection and caret are all anchored to the left, whatever the language, so they
        // share one origin. Unlike the placeholder, this label does not fill the area: it is as
        // wide as its content, and the area clips what sticks out.
        field.label = area.Label("Text").Anchor(kLeft).FontSize(36).Justify(TextAlign::Left);
        // Keeps the input on one line and at a fixed font size, which the fixed heights of the
        // marks rely on, and shows typed markup as plain characters.
        field.label->wraps = field.label->autoSize = field.label->isRichText = false;
        field.caretMark = area.Group("Caret").Size(3, 46).Anchor(kLeft).Background(kInk, 0).Hidden();
    });
}

}  // namespace ui
