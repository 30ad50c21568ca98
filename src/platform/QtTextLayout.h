#pragma once

#include <QImage>
#include <QTextLayout>

#include "engine/text/Typesetting.h"

class PictureCache;

/// A text set by Qt, which orders and joins the letters of every script.
class QtTextLayout : public TextLayout {
public:
    /// How far the picture of a text reaches beyond its lines, in the text's units.
    static constexpr float kMargin = 11;

    QtTextLayout(const std::vector<TextRun>& runs, const TextStyle& style, float maxWidth);

    float CaretX(int index) const override;
    int CaretAt(float x) const override;
    std::string LinkAt(Vector2 point) const override;

    /// The text with its margin, at `scale` pixels to a unit. The last picture is kept.
    const QImage& Picture(Vector2 scale, Color color, PictureCache& pictures) const;

private:
    struct Span {
        int start;
        int length;
        TextRun run;
    };
    struct Paragraph {
        QString text;
        std::vector<Span> spans;
        std::unique_ptr<QTextLayout> layout;
    };

    void SplitIntoParagraphs(const std::vector<TextRun>& runs);
    void BreakLines(Paragraph& paragraph, float maxWidth);
    void AlignLines(const Paragraph& paragraph) const;
    QTextCharFormat FormatOf(const TextRun& run) const;
    void PaintOutline(QPainter& painter, const Paragraph& paragraph) const;
    void PaintPictures(QPainter& painter, const Paragraph& paragraph, Color color, PictureCache& pictures) const;

    TextStyle style;
    std::vector<Paragraph> paragraphs;

    mutable QImage picture;
    mutable Vector2 pictureScale;
    mutable Color pictureColor;
};
