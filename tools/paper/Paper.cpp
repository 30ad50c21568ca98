/*
 * Turns the game's own printouts into pictures of single tiles, tokens and board parts, and lays
 * these on simulated tables to be photographed. The printer writes a PDF and says where each piece
 * is; the pages are rasterised and the pieces cut out under their numbers. `Tiles` and `Board` do
 * this once, when constructed, and `Lay` and `Photograph` then work from the stored pieces. What
 * is random there comes from the seed.
 */
#include "paper/Paper.h"

#include <QImage>
#include <QProcess>

#include "base/Files.h"
#include "base/TempFolder.h"
#include "base/Text.h"
#include "language/catalogue/ProgramFromNames.h"
#include "print/Printer.h"

namespace Paper {
namespace {

using Pieces = std::multimap<int, Webcam::Image>;

constexpr float kScale = Webcam::BoardTable::kPixelsPerMillimetre;

std::vector<Webcam::Image> Rasterise(const std::string& pdf, Ink ink) {
    const TempFolder folder;
    // pdftoppm wants dots per inch, and an inch has 25.4 millimetres: 4 pixels per millimetre
    // would be 101.6.
    QStringList arguments{"-r", QString::number(kScale * 25.4f), QString::fromStdString(pdf),
                          QString::fromStdString(Files::Join(folder.Path(), "page"))};
    if (ink == Ink::Grey) arguments.prepend("-gray");
    if (QProcess::execute("pdftoppm", arguments) != 0) throw std::runtime_error("pdftoppm cannot rasterise " + pdf);

    std::vector<Webcam::Image> pages;
    // A page's place in this list is the page number that the cutouts refer to, so the order of
    // the names matters.
    for (const std::string& name : Files::List(folder.Path())) {
        QImage page(QString::fromStdString(Files::Join(folder.Path(), name)));
        page.convertTo(QImage::Format_RGBA8888);
        // With four bytes a pixel QImage pads no rows, so the matrix needs no stride. It only
        // borrows the pixels of `page`, which ends with this round, hence the clone.
        pages.push_back(cv::Mat(page.height(), page.width(), CV_8UC4, page.bits()).clone());
    }
    return pages;
}

/// Has `write` write a PDF file to the path that it is given, and cuts out what it says.
Pieces PrintAndCut(Ink ink, const std::function<Print::Cutouts(const std::string&)>& write) {
    const TempFolder folder;
    const std::string path = Files::Join(folder.Path(), "printout.pdf");
    const Print::Cutouts cutouts = write(path);
    const std::vector<Webcam::Image> pages = Rasterise(path, ink);

    Pieces pieces;
    // From millimetres on the page to the nearest pixel.
    const auto pixel = [](Vector2 place) { return cv::Point(cv::Point2f(place.x, place.y) * kScale); };
    // `at` throws if a cutout names a page that was not rasterised. Each piece is cloned, so it
    // does not keep its whole page in memory.
    for (const auto& [id, page, area] : cutouts)
        pieces.emplace(id, pages.at(size_t(page))(cv::Rect(pixel(area.min), pixel(area.max))).clone());
    return pieces;
}

}  // namespace

Tiles::Tiles(const std::string& edition, const std::string& language, Ink ink)
    : catalogue(BlocksManager::Load(edition)), pieces(PrintAndCut(ink, [&](const std::string& path) {
          return Print::Printer(edition, language).WriteTiles(path);
      })) {}

// Works on a copy of the pieces, so every call starts with the full set. Each id that the names
// give is replaced by the marker of a printed tile of the same kind, and that tile leaves the box:
// a block named twice gets two different tiles.
Webcam::Program Tiles::Take(const std::vector<std::string>& rows) const {
    Pieces box = pieces;
    Webcam::Program program = ProgramFromNames(catalogue, rows);
    for (std::vector<int>& row : program) {
        for (int& id : row) {
            // Compares kinds, not ids, since several markers can stand for one block. The map is
            // sorted, so the lowest marker left is taken.
            const auto tile = std::ranges::find(box, catalogue.KindOf(id),
                                                [&](const auto& piece) { return catalogue.KindOf(piece.first); });
            if (tile == box.end())
                throw std::runtime_error(Text::Format("Too few tiles of {0}", *catalogue.getBlockNameById(id)));
            id = tile->first;
            box.erase(tile);
        }
    }
    return program;
}

Tiles::Spread Tiles::Lay(const std::vector<std::string>& rows, float sloppiness, std::uint64_t seed) const {
    const Webcam::Program program = Take(rows);
    const float tileHeight = float(pieces.begin()->second.rows);
    // `find` needs no check here, because `Take` gives out only ids that are keys of `pieces`.
    // Rows are 3 per cent further apart than a tile is high: 103 for a height of 100.
    const Webcam::Layout layout{.tile = [this](int id) { return pieces.find(id)->second; },
                                .rowPitch = 1.03f * tileHeight,
                                .crookedness = sloppiness,
                                .seed = seed};
    const cv::Point2f margin(5 * tileHeight, 4 * tileHeight);
    const cv::Rect2f area(margin, layout.Measure(program));
    Random random(seed);
    // The table reaches one margin beyond the program on every side. With tiles 50 high, a program
    // of 400 by 300 gets a table of 900 by 700.
    Spread spread{{cv::Size(cv::Point(area.br() + margin)), random}, area};
    // The fraction is cut off: a sloppiness of 0.2 gives 4, and anything below 0.05 gives none.
    // The table and its clutter draw from the same `random`, so changing their order changes the
    // picture for a given seed.
    spread.table.Clutter(int(20 * sloppiness), tileHeight, random);
    layout.Lay(program, spread.table, area.tl());
    return spread;
}

Webcam::Image Tiles::Photograph(const std::vector<std::string>& rows, std::uint64_t seed) const {
    const Spread spread = Lay(rows, 1, seed);
    Random random(seed);
    Webcam::Shot shot = Webcam::Shot::Rough({800, 600}, random);
    shot.Fit(spread.area);
    return shot.Photograph(spread.table);
}

Board::Board(Sheets sheets, Ink ink) {
    const Print::Printer printer("vexo", "English");
    cards = PrintAndCut(ink, [&](const std::string& path) { return printer.WriteTokens(path); });
    const Pieces parts = PrintAndCut(ink, [&](const std::string& path) {
        return sheets == Sheets::OneA3 ? printer.WriteBoardOnA3(path) : printer.WriteBoardOnA4(path);
    });
    std::vector<cv::Mat> leftToRight;
    // The map is sorted by part number, so the left half, 0, comes before the right half, 1. On A3
    // there is only part 0.
    for (const auto& [number, part] : parts) leftToRight.push_back(part);
    cv::hconcat(leftToRight, board);
}

Webcam::BoardTable Board::Lay(const Webcam::Tokens& tokens, float sloppiness, std::uint64_t seed) const {
    Random random(seed);
    Webcam::BoardTable table(random, board);
    // The table is returned and may outlive this board, so the function owns its copy of the
    // cards. It needs a card for every type that it is asked for.
    table.card = [copy = cards](Orvani::Markers::BasicTokenType type) { return copy.find(int(type))->second; };
    table.LayTokens(tokens, sloppiness, random);
    return table;
}

Webcam::Image Board::Photograph(const Webcam::Tokens& tokens, std::uint64_t seed) const {
    Random random(seed);
    Webcam::Shot shot = Webcam::Shot::Rough({1280, 720}, random);
    shot.Fit(Webcam::BoardTable::BoardArea());
    return shot.Photograph(Lay(tokens, 0.5f, seed));
}

SharedBitmap ToFrame(const Webcam::Image& picture) {
    // The clone is one block without gaps. If `picture` were a cut-out of a larger one,
    // `datastart` and `dataend` would span the larger one's pixels.
    const Webcam::Image whole = picture.clone();
    return std::make_shared<const Bitmap>(Bitmap{whole.cols, whole.rows, Bytes(whole.datastart, whole.dataend)});
}

}  // namespace Paper
