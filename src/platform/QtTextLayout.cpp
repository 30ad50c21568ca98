/*
 * Sets styled runs of text and inline pictures with Qt, then answers caret and link queries and
 * paints the result. The constructor splits the runs into paragraphs, breaks all of them into
 * lines while adding up `size`, and only then aligns the lines, since that needs the widest one.
 * Inside Qt's layouts, lengths are `kFineness` times the text's units; they are converted on the
 * way in and out. A picture is a transparent placeholder letter in the layout, over which
 * `PaintPictures` later draws.
 */
#include "platform/QtTextLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>

#include "platform/PictureCache.h"
#include "platform/QtTypes.h"

namespace {

/// Qt's font sizes are whole pixels, so a text is set this many times larger and scaled down.
constexpr float kFineness = 4;
/// A line's baseline lies this many sizes below its middle.
constexpr float kBaselineDrop = 0.35f;
// Relative to the size of the picture's run: in a run of size 20 a picture is 24 units high.
constexpr float kPictureHeight = 1.2f;
// An unlimited or huge `maxWidth` is clamped to this, so that Qt gets a width it can work with.
constexpr float kWidestLine = 100000;
/// An unseen letter of no direction, which keeps a picture's place in the line.
constexpr QChar kPlaceholder = u'@';

QFont FontOf(const TextStyle& style, float size, bool bold) {
    QFont font;
    font.setFamilies({QString::fromStdString(style.font), "Noto Sans", "Noto Sans Arabic"});
    // Rounding after the enlargement keeps quarter steps: size 10.3 becomes 41 pixels, which is
    // 10.25 units. Qt does not accept a pixel size of 0.
    font.setPixelSize(std::max(1, qRound(size * kFineness)));
    font.setBold(bold);
    // Hinting would fit the letters to the pixel grid of the enlarged size, which is not the one
    // they are painted on.
    font.setHintingPreference(QFont::PreferNoHinting);
    // The spacing is a percentage of the size: 5 at size 20 gives 4 layout pixels, or 1 unit.
    if (style.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, size * kFineness * style.letterSpacing / 100);
    return font;
}

bool IsGlyph(const Sprite& picture) {
    return picture.Name().starts_with("icons/") || picture.Name().starts_with("blocks/");
}

// Keeps the picture's proportions: one of 64 by 32 in a run of size 20 becomes 48 by 24. A picture
// without height gives an empty size, which `PaintPictures` skips.
Vector2 PictureSize(const TextRun& run) {
    const Vector2 size = run.picture.Size();
    return size.y > 0 ? size * (run.size * kPictureHeight / size.y) : Vector2();
}

}  // namespace

QtTextLayout::QtTextLayout(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth) : style(style) {
    SplitIntoParagraphs(runs);
    for (Paragraph& paragraph : paragraphs) BreakLines(paragraph, std::clamp(maxWidth, 1.0f, kWidestLine));
    for (const Paragraph& paragraph : paragraphs) AlignLines(paragraph);
    isRightToLeft =
        std::ranges::any_of(paragraphs, [](const Paragraph& paragraph) { return paragraph.text.isRightToLeft(); });
}

void QtTextLayout::SplitIntoParagraphs(const std::vector<TextRun>& runs) {
    // There is at least one paragraph even without runs, so the caret methods can rely on
    // `front()`.
    paragraphs.emplace_back();
    for (const TextRun& run : runs) {
        const QStringList pieces =
            run.picture ? QStringList{kPlaceholder} : QString::fromStdString(run.text).split('\n');
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (i > 0) paragraphs.emplace_back();
            Paragraph& paragraph = paragraphs.back();
            // The span must be added before the text grows, as its start is the length so far, in
            // UTF-16 units. An empty piece still leaves a span, which gives a blank line its size.
            paragraph.spans.push_back({int(paragraph.text.size()), int(pieces[i].size()), run});
            paragraph.text += pieces[i];
        }
    }
}

QTextCharFormat QtTextLayout::FormatOf(const TextRun& run) const {
    QFont font = FontOf(style, run.size, run.bold);
    QTextCharFormat format;
    if (run.picture) {
        const float width = (PictureSize(run).x + run.size / 8) * kFineness;
        // Scales the font until the placeholder is as wide as the picture and a gap of an eighth
        // of the size. If it measures 54 pixels at font size 96 and 108 are needed, the font size
        // becomes 192.
        font.setPixelSize(
            std::max(1, qRound(font.pixelSize() * width / QFontMetricsF(font).horizontalAdvance(kPlaceholder))));
        format.setForeground(Qt::transparent);
    } else {
        font.setItalic(run.italic);
        font.setUnderline(run.underlined);
        // A run without a colour takes the painter's pen, so one layout can be painted in
        // different text colours.
        if (run.color) format.setForeground(ToQt(*run.color));
    }
    format.setFont(font);
    return format;
}

void QtTextLayout::BreakLines(Paragraph& paragraph, float maxWidth) {
    // Without `AlignAbsolute`, Qt would mirror the alignment in right-to-left text. `AlignLines`
    // does the shifting itself.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    option.setTextDirection(paragraph.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QList<QTextLayout::FormatRange> formats;
    for (const Span& span : paragraph.spans) formats.push_back({span.start, span.length, FormatOf(span.run)});

    paragraph.layout = std::make_unique<QTextLayout>(paragraph.text, FontOf(style, style.size, style.bold));
    QTextLayout& layout = *paragraph.layout;
    layout.setTextOption(option);
    layout.setFormats(formats);
    // Keeps the shaped glyphs after `endLayout`, for the later drawing and `glyphRuns` calls.
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line; (line = layout.createLine()).isValid();) {
        line.setLineWidth(maxWidth * kFineness);
        const int end = line.textStart() + line.textLength();
        float largest = paragraph.spans.empty() ? style.size : 0;
        for (const Span& span : paragraph.spans) {
            const bool isInLine = span.start < end && span.start + span.length > line.textStart();
            if (isInLine || paragraph.text.isEmpty()) largest = std::max(largest, span.run.size);
        }
        // The fonts' own line heights differ widely, so the lines are placed by their baselines.
        const float height = largest * style.lineHeight;
        // With `size.y` 0, a largest size of 20 and a line height of 1.2, the line is 24 high and
        // its baseline lies at 12 + 7 = 19 units, or 76 layout pixels. Subtracting the ascent
        // turns this into the top that Qt wants, however tall the font or a stretched placeholder
        // is.
        line.setPosition({0, (size.y + height / 2 + largest * kBaselineDrop) * kFineness - line.ascent()});
        size = {std::max(size.x, float(line.naturalTextWidth()) / kFineness), size.y + height};
        // Letters on both sides of the break mean that a word was too long for the width.
        breaksWord |=
            end < paragraph.text.size() && paragraph.text[end - 1].isLetter() && paragraph.text[end].isLetter();
    }
    layout.endLayout();
}

void QtTextLayout::AlignLines(const Paragraph& paragraph) const {
    const bool toRight =
        style.align == TextAlign::Right || (style.align == TextAlign::Start && paragraph.text.isRightToLeft());
    const float share = style.align == TextAlign::Centre ? 0.5f : toRight ? 1 : 0;
    for (int i = 0; i < paragraph.layout->lineCount(); ++i) {
        QTextLine line = paragraph.layout->lineAt(i);
        line.setPosition(
            {(size.x * kFineness - line.naturalTextWidth()) * share - line.naturalTextRect().x(), line.y()});
    }
}

float QtTextLayout::CaretX(int index) const {
    const Paragraph& first = paragraphs.front();
    int position = 0;
    // `index` counts whole characters while Qt counts UTF-16 units, so a character beyond the
    // basic plane advances by 2. An index past the end stops there.
    for (; index > 0 && position < first.text.size(); --index)
        position += first.text[position].isHighSurrogate() ? 2 : 1;
    return float(first.layout->lineAt(0).cursorToX(position)) / kFineness;
}

int QtTextLayout::CaretAt(float x) const {
    const Paragraph& first = paragraphs.front();
    // Counts back from UTF-16 units to whole characters, the reverse of `CaretX`.
    return int(first.text.left(first.layout->lineAt(0).xToCursor(x * kFineness)).toUcs4().size());
}

std::string QtTextLayout::LinkAt(Vector2 point) const {
    const QPointF place = ToQt(point * kFineness);
    for (const Paragraph& paragraph : paragraphs) {
        for (const Span& span : paragraph.spans) {
            if (span.run.link.empty()) continue;
            // Testing the glyph runs rather than one box around the span keeps a link that wraps
            // from claiming the rest of its lines.
            for (const QGlyphRun& glyphs : paragraph.layout->glyphRuns(span.start, span.length)) {
                if (glyphs.boundingRect().contains(place)) return span.run.link;
            }
        }
    }
    return "";
}

const QImage& QtTextLayout::Picture(Vector2 scale, Color color, PictureCache& pictures) const {
    // Text and style are fixed after construction, so scale and colour alone decide whether the
    // kept picture still fits. The returned reference shows the new picture after a call with
    // other values.
    if (scale == pictureScale && color == pictureColor) return picture;
    pictureScale = scale;
    pictureColor = color;

    // The margin counts on both sides: a text of 100 by 24 at scale 2 needs 244 by 92 pixels.
    const Vector2 pixels = (size + 2 * kMargin) * scale;
    picture = ClearImage({qCeil(pixels.x), qCeil(pixels.y)});
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale.x / kFineness, scale.y / kFineness);
    painter.translate(kMargin * kFineness, kMargin * kFineness);
    painter.setPen(ToQt(color));
    for (const Paragraph& paragraph : paragraphs) {
        // The outline goes first, so that the letters cover its inner half.
        if (style.outlineWidth > 0) PaintOutline(painter, paragraph);
        paragraph.layout->draw(&painter, {});
        PaintPictures(painter, paragraph, color, pictures);
    }
    return picture;
}

void QtTextLayout::PaintOutline(QPainter& painter, const Paragraph& paragraph) const {
    QPainterPath letters;
    for (const Span& span : paragraph.spans) {
        if (span.run.picture || span.length == 0) continue;
        for (const QGlyphRun& glyphs : paragraph.layout->glyphRuns(span.start, span.length)) {
            const auto indexes = glyphs.glyphIndexes();
            const auto positions = glyphs.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                letters.addPath(glyphs.rawFont().pathForGlyph(indexes[i]).translated(positions[i]));
        }
    }
    // The pen is centred on the contour, hence twice the width. One path for all letters keeps a
    // translucent outline from darkening where neighbours overlap.
    painter.strokePath(letters, QPen(ToQt(style.outlineColor), 2 * style.outlineWidth * kFineness, Qt::SolidLine,
                                     Qt::RoundCap, Qt::RoundJoin));
}

void QtTextLayout::PaintPictures(QPainter& painter, const Paragraph& paragraph, Color color,
                                 PictureCache& pictures) const {
    for (const Span& span : paragraph.spans) {
        const Vector2 extent = PictureSize(span.run);
        if (extent.x <= 0) continue;
        const QTextLine line = paragraph.layout->lineForTextPosition(span.start);
        const auto placeholder = line.glyphRuns(span.start, 1);
        if (placeholder.empty()) continue;

        // Rises from the baseline to the middle of letters of the run's own size, reversing the
        // drop used in `BreakLines`.
        const Vector2 centre(placeholder.front().boundingRect().center().x(),
                             line.y() + line.ascent() - span.run.size * kBaselineDrop * kFineness);
        const Color tint = span.run.color.value_or(IsGlyph(span.run.picture) ? color : kWhite);
        // Asks for the picture at its final pixel size, while the target rectangle is in layout
        // pixels that the painter scales down.
        const QSize pixels(qCeil(extent.x * pictureScale.x), qCeil(extent.y * pictureScale.y));
        painter.drawImage(ToQt(Rect::Around(centre, extent * kFineness)),
                          pictures.Get({span.run.picture}, pixels, tint));
    }
}
