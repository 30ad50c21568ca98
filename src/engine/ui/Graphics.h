#pragma once

#include "engine/draw/Graphic.h"
#include "engine/text/Localization.h"

namespace ui {

/// A rounded box, which may stand on a darker lip.
class Panel : public Graphic {
public:
    static constexpr float kRound = 1000;

    explicit Panel(Color color = kWhite, float radius = 0, float lip = 0);

    void Draw(Pen& pen) override;
    Vector2 ChildOffset() const override { return {0, isSunk ? -lip * 0.75f : 0}; }

    BoxShape shape;
    /// How far the lip shows below the rectangle.
    float lip;
    /// From 0 to 1: how much of the width is drawn, from the left.
    float fillAmount = 1;
    /// The colour of the rest of the width.
    Color track = kClear;
    /// Set by the object's control.
    bool isSunk = false;
    bool isGreyed = false;
};

/// Dims the whole screen behind its object, and stops every pointer.
class Scrim : public Graphic {
public:
    Scrim();

    void Draw(Pen& pen) override { pen.Flood(color); }
    bool Catches(Vector2, const Rect&) const override { return true; }
};

/// Stops pointers within its rectangle, and shows nothing.
class HitArea : public Graphic {
public:
    HitArea() { blocksPointer = true; }

    void Draw(Pen&) override {}
};

class Image : public Graphic {
public:
    /// `Contain` and `Cover` keep the proportions: the first shows all of the picture, the second fills the rectangle.
    enum class Fit { Contain, Cover, Stretch, Slice, Tile };

    explicit Image(Sprite sprite = {}, Fit fit = Fit::Contain) : sprite(std::move(sprite)), fit(fit) {}

    void Draw(Pen& pen) override;
    Vector2 NaturalSize(float maxWidth) override;
    /// Where the picture lies within `rect`.
    Rect PictureRect(const Rect& rect) const;

    Sprite sprite;
    Fit fit;
    /// The edges that `Slice` does not stretch.
    Insets border;
    /// From 0 to 1: how much of the width is drawn, from the left.
    float fillAmount = 1;
};

class Label : public Graphic {
public:
    explicit Label(Caption caption = {});

    const std::string& GetText() const { return text; }
    /// A translated caption follows every change of language, until the next one is set.
    void SetText(Caption value);

    void Draw(Pen& pen) override;
    Vector2 NaturalSize(float maxWidth) override;
    /// Whether even its smallest letters do not fit its rectangle.
    bool Overflows();
    /// The text as it lies in the rectangle now, and where its upper left corner is.
    const TextLayout& CurrentLayout() { return *Fitted(transform.Size()); }
    Vector2 TextCorner() { return CornerIn(transform.LocalRect()); }
    std::string LinkAt(Vector2 screenPoint);

    TextStyle style;
    /// 0 puts the text at the top of its rectangle, 1 at the bottom.
    float verticalAlign = 0.5f;
    bool wraps = true;
    /// The letters shrink where the text does not fit.
    bool autoSize = true;
    /// Switch it off for what a player typed.
    bool isRichText = true;

private:
    struct Setting {
        TextStyle style;
        float maxWidth;
        std::shared_ptr<const TextLayout> layout;
    };

    void Retranslate();
    std::shared_ptr<const TextLayout> Typeset(const TextStyle& asked, float maxWidth);
    std::shared_ptr<const TextLayout> Fitted(Vector2 room);
    Vector2 CornerIn(const Rect& rect);

    Caption caption;
    std::string text;
    bool listensToLanguage = false;
    std::vector<Setting> settings;
};

}  // namespace ui
