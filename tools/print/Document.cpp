/*
 * Draws a PDF in memory and writes it to disk in one go when it is saved. The constructor lays out
 * the paper without margins and scales the painter, so that what follows is given in millimetres
 * from the paper's corner. A page must be begun before anything is drawn or noted, because a note
 * takes the current page number, which is -1 until then.
 */
#include "print/Document.h"

#include <QPainterPath>
#include <QSvgRenderer>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/text/Localization.h"
#include "engine/ui/Theme.h"
#include "markers/MarkerCode.h"
#include "platform/QtTypes.h"
#include "terms/Common.h"

namespace Print {
namespace {

constexpr int kDotsPerInch = 1200;
constexpr double kDotsPerMillimetre = kDotsPerInch / 25.4;
/// Qt's font sizes are whole numbers, so a text is set this many times larger and scaled down.
constexpr float kFineness = 20;

}  // namespace

Document::Document(Paper paper, std::string title) : title(std::move(title)) {
    buffer.open(QIODevice::WriteOnly);
    writer.setTitle(QString::fromStdString(this->title));
    writer.setCreator("Lumaro");
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(paper == Paper::A4 ? QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {})
                                            : QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, {}));
    // The resolution and the layout must be set before this, since `begin` opens the first page
    // with them.
    painter.begin(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.scale(kDotsPerMillimetre, kDotsPerMillimetre);
}

void Document::NewPage() {
    // `begin` has already opened the first page, so the step from -1 to 0 adds none; the next one,
    // from 0 to 1, does.
    if (++page > 0) writer.newPage();
}

void Document::NewSheet(const std::string& advice) {
    NewPage();
    const Rect heading{{kSheetArea.min.x, 14}, {kSheetArea.max.x, 23}};
    Write(heading, Text::Format("{0} · {1}", title, page + 1), 5.5f, Qt::AlignCenter, true);
    Write({{heading.min.x, heading.max.y}, {heading.max.x, kSheetArea.min.y - 2}}, advice, 3.4f, Qt::AlignCenter);
}

void Document::Write(const Rect& area, const std::string& text, float size, Qt::Alignment alignment, bool isBold) {
    QFont font;
    font.setFamilies(
        {QString::fromStdString(Localization::Raw(ScriptTerms::FontAsset)), "Noto Sans", "Noto Sans Arabic"});
    // A size of 3.4 mm becomes 68 pixels, drawn at a twentieth; without the detour it would round
    // to 3. The area below grows by the same factor, so the text stays in place.
    font.setPixelSize(qRound(size * kFineness));
    font.setBold(isBold);
    painter.save();
    painter.scale(1 / kFineness, 1 / kFineness);
    painter.setFont(font);
    painter.setPen(ToQt(ui::theme::kInk));
    painter.setLayoutDirection(Localization::IsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(ToQt(Rect{area.min * kFineness, area.max * kFineness}), int(alignment) | Qt::TextDontClip,
                     QString::fromStdString(text));
    painter.restore();
}

void Document::DrawArt(const Rect& area, const std::string& name) {
    QSvgRenderer(QByteArray::fromStdString(Sprite(name).ReadSvg())).render(&painter, ToQt(area));
}

void Document::DrawMarker(const Rect& square, int id) {
    using namespace MarkerCode;
    // One outline for all black cells, so that no viewer shows hairlines between them.
    QRegion cells;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            if (!IsWhite(id, column, row)) cells += QRect(column, row, 1, 1);
        }
    }
    QPainterPath black;
    black.addRegion(cells);

    const float cell = square.Width() / kCells;
    QPainterPath margin;
    margin.addRoundedRect(ToQt(square.Grown(kQuietCells * cell)), cell / 2, cell / 2);
    painter.fillPath(margin, Qt::white);
    // The outline is in whole cells, as a region holds integers; the transform puts column 2 at
    // twice `cell` from the left edge of `square`.
    painter.fillPath(QTransform(cell, 0, 0, cell, square.min.x, square.min.y).map(black.simplified()), Qt::black);
}

void Document::CutAround(const Rect& area, int id) {
    painter.setPen(QPen(Qt::gray, 0.15));
    // A filling would hide what has been drawn here before.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(ToQt(area));
    Note(area, id);
}

Cutouts Document::Save(const std::string& path) {
    // Ending the painter completes the PDF in the buffer, so it must come before the buffer is
    // read. Nothing can be drawn afterwards.
    painter.end();
    Files::Write(path, {buffer.data().constData(), size_t(buffer.size())});
    return cutouts;
}

}  // namespace Print
