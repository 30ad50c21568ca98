/*
 * Draws boxes, pictures and texts, and tells layouts how large pictures and texts would like to
 * be. Panel, Image and Label start from the rectangle in the pen's state. A text takes three
 * steps: Typeset turns a style and a width into a layout, Fitted tries smaller letters until one
 * fits, and CornerIn places the result. Drawing, link lookup and the overflow test share these
 * steps and so agree on one layout, served from a small cache that is emptied when the text
 * changes.
 */
#include "engine/ui/Graphics.h"

#include "engine/Engine.h"
#include "engine/draw/GraphicsDevice.h"
#include "engine/ui/Theme.h"

namespace ui {
namespace {

constexpr float kAutoSizeSteps[] = {1, 0.9f, 0.8f, 0.7f, 0.6f};
constexpr size_t kMostSettings = 16;
constexpr float kSlack = 0.5f;

// Reading follows the current language and is settled here. Start passes through, because CornerIn
// settles it by the direction of the text itself.
TextAlign InCurrentLanguage(TextAlign align) {
    if (align != TextAlign::Reading) return align;
    return Localization::IsRightToLeft() ? TextAlign::Right : TextAlign::Left;
}

/// Arrows that point along the reading direction, in pairs: a right-to-left language shows each as the other.
constexpr std::pair<std::string_view, std::string_view> kReadingArrows[] = {
    {"icons/chevron-left", "icons/chevron-right"},
    {"icons/back", "icons/next"},
    {"icons/skip-left", "icons/skip"},
};

/// The picture as a reader of the current language expects it.
Sprite AsRead(const Sprite& sprite) {
    if (!Localization::IsRightToLeft()) return sprite;
    for (const auto& [left, right] : kReadingArrows) {
        if (sprite.Name() == left) return Sprite(std::string(right));
        if (sprite.Name() == right) return Sprite(std::string(left));
    }
    return sprite;
}

Rect LeftPart(const Rect& rect, float amount) {
    return {rect.min, rect.At({amount > 0 ? std::min(amount, 1.0f) : 0, 1})};
}

Color LipOf(Color face) {
    if (face == theme::kCream || face == kWhite) return theme::kLip;
    return face == theme::kSand ? theme::kLip.Darker(0.06f) : face.Darker(0.25f);
}

// A word broken in two counts as not fitting, even where the size does, so that Fitted goes on to
// smaller letters.
bool FitsInto(const TextLayout& layout, Vector2 room) {
    return !layout.breaksWord && layout.size.x <= room.x + kSlack && layout.size.y <= room.y + kSlack;
}

}  // namespace

Panel::Panel(Color color, float radius, float lip) : shape{.radius = radius}, lip(lip) {
    this->color = color;
    blocksPointer = true;
}

void Panel::Draw(Pen& pen) {
    const Rect rect = LeftPart(pen.state.rect, fillAmount);
    const Color face = isGreyed ? theme::kDisabled : color;
    pen.Box(pen.state.rect, track, {shape.radius});
    if (lip > 0) {
        const Color shade = LipOf(face);
        pen.Box({rect.min - Vector2(0, lip), rect.max - Vector2(0, lip)}, shade, shape);
    }
    // Only the face moves when sunk: with a lip of 8 it drops by 6 and leaves 2 of the lip in
    // sight.
    pen.Box({rect.min + ChildOffset(), rect.max + ChildOffset()}, face, shape);
}

Scrim::Scrim() {
    color = theme::kScrim;
}

void Image::Draw(Pen& pen) {
    using Mode = PictureShape::Mode;
    if (fit == Fit::Cover || fillAmount < 1) pen.ClipTo(LeftPart(pen.state.rect, fillAmount));
    const Mode mode = fit == Fit::Slice ? Mode::Sliced : fit == Fit::Tile ? Mode::Tiled : Mode::Stretched;
    pen.Picture(PictureRect(pen.state.rect), color, {AsRead(sprite), mode, border});
}

Vector2 Image::NaturalSize(float maxWidth) {
    const Vector2 size = sprite.Size();
    if (size.x <= 0) return {};
    // With one side given, the other keeps the picture's proportions.
    if (!transform.sizing.fitsWidth) return size * (maxWidth / size.x);
    const float height = transform.sizing.fitsHeight ? size.y : transform.sizeDelta.y;
    // The smaller factor wins so that neither side is exceeded: a 200 by 100 picture with a height
    // of 50 and a width of at most 80 is scaled by 0.4 to 80 by 40.
    return size * std::min(height / size.y, maxWidth / size.x);
}

Rect Image::PictureRect(const Rect& rect) const {
    const Vector2 size = sprite.Size();
    if (size.x <= 0 || (fit != Fit::Contain && fit != Fit::Cover)) return rect;
    const Vector2 ratio = rect.Size() / size;
    return Rect::Around(rect.Centre(),
                        size * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y)));
}

Label::Label(Caption caption) : style{.size = theme::kBodyText, .align = TextAlign::Centre} {
    color = theme::kInk;
    SetText(std::move(caption));
}

void Label::SetText(Caption value) {
    caption = std::move(value);
    // The first translated caption sets the flag for good, so the label subscribes once however
    // often its text changes.
    if (caption.IsTranslated() && !std::exchange(listensToLanguage, true)) {
        Localization::LanguageChanged().Add(this, &Label::Retranslate);
    }
    Retranslate();
}

void Label::Retranslate() {
    std::string current = caption.Get();
    // Setting the same text again keeps the layouts, which matters to callers that do so every
    // frame. A new font or reading side needs no clearing, as Typeset compares both.
    if (current != text) settings.clear();
    text = std::move(current);
}

void Label::Draw(Pen& pen) {
    if (!text.empty()) pen.Text(CornerIn(pen.state.rect), color, Fitted(pen.state.rect.Size()));
}

Vector2 Label::NaturalSize(float maxWidth) {
    const Vector2 size = Typeset(style, maxWidth)->size;
    return {std::min(size.x, maxWidth), size.y};
}

bool Label::Overflows() {
    return !text.empty() && !FitsInto(CurrentLayout(), transform.Size());
}

std::string Label::LinkAt(Vector2 screenPoint) {
    const Vector2 offset = transform.WorldToLocal(screenPoint) - TextCorner();
    return CurrentLayout().LinkAt({offset.x, -offset.y});
}

std::shared_ptr<const TextLayout> Label::Typeset(const TextStyle& asked, float maxWidth) {
    TextStyle manner = asked;
    if (manner.font.empty()) manner.font = Localization::Raw(manner.fontTerm);
    manner.align = InCurrentLanguage(manner.align);
    if (!wraps) maxWidth = Sizing::kUnlimited;
    // A layout made for 300 whose longest line is 180 also serves 200, but not 320, where another
    // word might join a line.
    for (const Setting& setting : settings) {
        // The lines break in the same places at any width between that of the longest line and the one asked for.
        const bool sameBreaks = maxWidth == setting.maxWidth ||
                                (maxWidth < setting.maxWidth && maxWidth + kSlack >= setting.layout->size.x);
        if (sameBreaks && setting.style == manner) return setting.layout;
    }
    // The oldest entry goes first. A shared pointer keeps its layout alive beyond this, but a
    // reference from CurrentLayout may not outlast the entry.
    if (settings.size() == kMostSettings) settings.erase(settings.begin());
    const auto runs =
        isRichText ? ParseRichText(text, manner) : std::vector{TextRun{text, {}, manner.size, manner.bold}};
    return settings
        .emplace_back(Setting{manner, maxWidth, Device<GraphicsDevice>().Typeset(runs, manner, maxWidth + kSlack)})
        .layout;
}

std::shared_ptr<const TextLayout> Label::Fitted(Vector2 room) {
    TextStyle manner = style;
    std::shared_ptr<const TextLayout> layout;
    for (const float step : kAutoSizeSteps) {
        manner.size = style.size * step;
        layout = Typeset(manner, room.x);
        if (!autoSize || FitsInto(*layout, room)) break;
    }
    // If no step fits, this is the layout of the last one, at 0.6 of the size.
    return layout;
}

Vector2 Label::CornerIn(const Rect& rect) {
    const auto layout = Fitted(rect.Size());
    const TextAlign align = InCurrentLanguage(style.align);
    const bool toRight = align == TextAlign::Right || (align == TextAlign::Start && layout->isRightToLeft);
    const float across = align == TextAlign::Centre ? 0.5f : toRight ? 1 : 0;
    const Vector2 spare = rect.Size() - layout->size;
    // In a rectangle 100 high, a text 40 high with verticalAlign 0.5 starts 30 below the top edge.
    return {rect.min.x + spare.x * across, rect.max.y - spare.y * verticalAlign};
}

}  // namespace ui
