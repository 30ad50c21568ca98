/*
 * Draws the paper board, on one A3 page or as two halves on A4, and the sheets of tokens to cut
 * out. Lengths are in millimetres. The board is drawn in coordinates that start at the grid's
 * upper left corner, and the painter is moved to put it on the page. Along with the drawing, each
 * board part and token is noted with its area and number, and these notes are the cutouts that the
 * writing methods return.
 */
#include <span>

#include "markers/BoardGeometry.h"
#include "platform/QtTypes.h"
#include "print/Document.h"
#include "terms/Print.h"

namespace Print {
namespace {

using namespace BoardGeometry;
namespace Texts = ScriptLocalization::Print;

constexpr Vector2 kGrid{kGridWidth, kGridHeight};
/// With white paper beyond the edge markers.
constexpr Rect kPaper{Vector2(-kMargin - 6), {kGridWidth + kMargin + 6, kGridHeight + kMargin + 6}};
constexpr Color kChecker = Color::Hex(0xe2f2cc);
constexpr Color kLines = Color::Hex(0x3c7534);

// How many small tokens of one type a sheet holds.
struct Stock {
    BasicTokenType type;
    int count;
};

using enum BasicTokenType;
// Both stocks below fill their last row: 28 tokens make 4 rows and 70 make 10. On the second sheet
// each type also fills whole rows.
constexpr int kTokensPerRow = 7;
/// The first sheet, below the large tokens, makes a whole set. The second adds ground for larger quests.
constexpr Stock kFirstSheet[] = {{Vorrin, 1}, {Checkpoint, 4}, {Snail, 4}, {Feather, 4}, {Bridge, 3},
                                 {Hill, 3},   {Obstacle, 3},   {Water, 3}, {Ice, 3}};
constexpr Stock kSecondSheet[] = {{Water, 21}, {Hill, 14}, {Obstacle, 21}, {Ice, 14}};

Vector2 ToVector(Point point) {
    return {point.x, point.y};
}

// Draws around the current origin, so the painter must already be moved to the grid's corner.
void DrawGrid(QPainter& painter) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vector2 centre = ToVector(CellCentre(column, row));
            painter.setPen(QPen(ToQt(kLines), 0.3));
            // Fields whose row and column add up to an even number are coloured, starting with the
            // upper left one.
            painter.setBrush(ToQt((row + column) % 2 == 0 ? kChecker : kWhite));
            painter.drawRect(ToQt(Rect::Around(centre, Vector2(kCell))));
            painter.setBrush(ToQt(kLines));
            painter.drawEllipse(ToQt(centre), kDotRadius, kDotRadius);
        }
    }
}

/// Draws a part of the board, whose grid has its upper left corner at `origin`. `part` counts from that corner too.
void DrawBoard(Document& document, Vector2 origin, const Rect& part, int number) {
    document.painter.save();
    document.painter.translate(ToQt(origin));
    // Set after the move, so the clip counts from the grid's corner like `part`. Everything below
    // is drawn in full each time, and the clip alone makes it a half.
    document.painter.setClipRect(ToQt(part));
    DrawGrid(document.painter);
    for (const EdgeMarker& edge : kEdgeMarkers)
        document.DrawMarker(Rect::Around(ToVector(edge.centre), Vector2(kEdgeMarker)), edge.id);
    // Between two markers of the upper edge, which tells the board's top.
    const Vector2 gap = (ToVector(kEdgeMarkers[1].centre) + ToVector(kEdgeMarkers[2].centre)) / 2.0f;
    // Scaled to a width of 44 with its proportions kept: a logo of 220 by 60 would become 44 by
    // 12.
    document.DrawArt(Rect::Around(gap, Sprite("ui/logo").Size() * (44 / Sprite("ui/logo").Size().x)), "ui/logo");
    document.painter.restore();
    // The painter is back in page coordinates here, so the origin is added to the part. The number
    // tells the halves apart: 0 is the left, 1 the right.
    document.Note({origin + part.min, origin + part.max}, number);
}

/// Upright along the side of a page, with its middle at `centre`.
void WriteSideways(Document& document, Vector2 centre, const std::string& text) {
    document.painter.save();
    document.painter.translate(ToQt(centre));
    // Qt turns clockwise, so the text runs down the page and the width of its box lies along the
    // height. Turning before moving would send the centre elsewhere.
    document.painter.rotate(90);
    document.Write(Rect::Around({}, {kGridHeight, 6}), text, 3.4f, Qt::AlignCenter);
    document.painter.restore();
}

void DrawToken(Document& document, Vector2 corner, BasicTokenType type) {
    const Token& token = TokenOf(type);
    const Rect area = Rect::FromSize(corner, {token.Width(), token.Height()});
    document.DrawArt(area, token.art);
    // The token's type is its cutout number, so tokens of the same type share one.
    document.CutAround(area, int(type));
}

void DrawSmallTokens(Document& document, Vector2 corner, std::span<const Stock> stocks) {
    // Runs on from one type to the next, so that they follow each other without gaps. Place 9 is
    // column 2 of row 1, counted from 0.
    int place = 0;
    for (const auto& [type, count] : stocks) {
        for (int i = 0; i < count; ++i, ++place)
            DrawToken(document, corner + Vector2(place % kTokensPerRow, place / kTokensPerRow) * kSmallToken, type);
    }
}

}  // namespace

Cutouts Printer::WriteBoardOnA3(const std::string& path) const {
    constexpr Vector2 kPage{420, 297};
    Document document(Document::Paper::A3Landscape, config.ProductName + " · " + Texts::Board());
    document.NewPage();
    DrawBoard(document, (kPage - kGrid) / 2.0f, kPaper, 0);
    WriteSideways(document, {kPage.x - 10, kPage.y / 2}, Texts::BoardAdvice());
    return document.Save(path);
}

Cutouts Printer::WriteBoardOnA4(const std::string& path) const {
    constexpr Vector2 kPage{210, 297};
    constexpr float kSeam = kGridWidth / 2;
    // Centres half a grid together with its one outer margin. If the grid were 300 wide and the
    // margin 12, this would be (210 - 150 - 12) / 2 = 24.
    constexpr float kSideMargin = (kPage.x - kSeam - kMargin) / 2;
    constexpr float kTop = (kPage.y - kGridHeight) / 2;
    Document document(Document::Paper::A4, config.ProductName + " · " + Texts::Board());
    // Draws on the page that is current when it is called, so it must follow that page's
    // `NewPage`.
    const auto markSeam = [&](float x, float textX, const std::string& advice) {
        document.painter.setPen(QPen(Qt::gray, 0.15));
        document.painter.drawLine(QPointF(x, kTop - kMargin), QPointF(x, kTop + kGridHeight + kMargin));
        WriteSideways(document, {textX, kPage.y / 2}, advice);
    };

    document.NewPage();
    // The seam falls at the side margin plus the outer margin plus half the grid, which is the
    // page's width less the side margin, where the line below is drawn.
    DrawBoard(document, {kSideMargin + kMargin, kTop}, {kPaper.min, {kSeam, kPaper.max.y}}, 0);
    markSeam(kPage.x - kSideMargin, kPage.x - kSideMargin + 3, Texts::CutHere());

    document.NewPage();
    // The origin is moved left by half a grid, which puts the seam at the side margin. This part
    // begins exactly where the first one ends, so the halves meet without overlap.
    DrawBoard(document, {kSideMargin - kSeam, kTop}, {{kSeam, kPaper.min.y}, kPaper.max}, 1);
    markSeam(kSideMargin, kSideMargin - 3, Texts::GlueHere());
    return document.Save(path);
}

Cutouts Printer::WriteTokens(const std::string& path) const {
    // Centres a row of seven small tokens across the sheet; everything on both sheets lines up
    // with it.
    const Vector2 corner{kSheetArea.min.x + (kSheetArea.Width() - kTokensPerRow * kSmallToken) / 2, kSheetArea.min.y};
    const Token& large = TokenOf(BigPlayground);
    Document document(Document::Paper::A4, config.ProductName + " · " + Texts::Tokens());

    document.NewSheet(Texts::TokensAdvice());
    DrawToken(document, corner, BigPlayground);
    // Its right side is flush with the end of the rows of small tokens, provided that both large
    // tokens are equally wide.
    DrawToken(document, corner + Vector2(kTokensPerRow * kSmallToken - large.Width(), 0), BigWater);
    DrawSmallTokens(document, corner + Vector2(0, large.Height() + 6), kFirstSheet);

    document.NewSheet(Texts::TokensAdvice());
    DrawSmallTokens(document, corner, kSecondSheet);
    return document.Save(path);
}

}  // namespace Print
