#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/draw/Sprite.h"

/// `Start` is left or right, as the text's own direction has it. `Reading` is the side where a line begins in the
/// current language, whatever the text: a name in Latin letters keeps to the right in Arabic, and moves to the left
/// when the language changes.
enum class TextAlign { Start, Left, Centre, Right, Reading };

struct TextStyle {
    /// A family's name; without one, the family that the term `fontTerm` (a key that lives as long as the program)
    /// names in the current language. Letters that it lacks come from the fallback fonts.
    std::string font;
    std::string_view fontTerm = "FontNormal";
    float size = 30;
    bool bold = false;
    TextAlign align = TextAlign::Start;
    /// The distance between lines, in sizes.
    float lineHeight = 1.3f;
    /// Added between letters, in hundredths of the size.
    float letterSpacing = 0;
    float outlineWidth = 0;
    Color outlineColor = kBlack;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one manner, or a picture that stands in the line like a letter.
struct TextRun {
    std::string text;
    Sprite picture;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    /// Nothing means the label's colour; for a picture, its own colours.
    std::optional<Color> color;
    std::string link;
};

/// Splits a text at its tags: <b>, <i>, <u>, <size=42> or <size=150%>, <color=#rrggbb>, <link=target>, their closing
/// forms, and <sprite=group/name>. Interface glyphs, which are white, take the text's colour. Whatever else stands in
/// angle brackets is text.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& style);

/// A text broken into lines, in its label's units, with y pointing down from its upper left corner.
class TextLayout {
public:
    virtual ~TextLayout() = default;

    /// Between the characters of the first line, counted from 0.
    virtual float CaretX(int index) const = 0;
    virtual int CaretAt(float x) const = 0;
    /// The target of the link at that point, or an empty text.
    virtual std::string LinkAt(Vector2 point) const = 0;

    Vector2 size;
    bool isRightToLeft = false;
    /// A word was too long for a line, and had to be cut.
    bool breaksWord = false;
};
