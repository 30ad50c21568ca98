/*
 * Turns an edition's tiles into sheets to cut up. `TilesFor` settles which tiles are wanted,
 * `Pack` joins them into strips by the sheet's width, and `WriteTiles` stacks the strips page by
 * page. The face of a tile is a screenshot of the game's own block, taken once per kind through
 * the driver, while the marker, which depends on the id, is drawn on top as a shape. Lengths thus
 * pass from block units to pixels to millimetres.
 */
#include <map>

#include "base/Text.h"
#include "engine/draw/Screen.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/blocks/BlockLocalize.h"
#include "level/file/LevelDefinition.h"
#include "markers/MarkerCode.h"
#include "platform/QtTypes.h"
#include "print/Document.h"
#include "terms/Print.h"

namespace Print {
namespace {

// Lengths within a tile are in the units of `BlockShape`.
constexpr float kMillimetresPerUnit = 0.215f;
// At 0.215 mm a unit this gives about 14 pixels per millimetre on paper, or some 354 per inch.
constexpr int kPixelsPerUnit = 3;
/// White paper around the block, for scissors that stray.
constexpr float kRim = 4;
constexpr float kTileHeight = BlockShape::kHeight + BlockShape::kTabDepth + 2 * kRim;
constexpr float kWidestTile = (kSheetArea.max.x - kSheetArea.min.x) / kMillimetresPerUnit;

constexpr float kMarkerCell = 7.8f;
constexpr float kMarkerWidth = MarkerCode::kCells * kMarkerCell;
/// Of the black square within the block: with its margin, it stays clear of the sockets.
constexpr Vector2 kMarkerCorner{28, 23};
constexpr float kMarkerRoom = 82;
static_assert(kTileHeight >= 1.5f * kMarkerWidth, "The sorter could not tell the rows apart.");

/// A tile without its marker.
QImage DrawBlock(GameDriver& driver, const BlockLocalizeConfig& config, BlockKind kind) {
    Ref<BlockLocalize> block;
    driver.Show([&](Scene& scene) {
        ui::Builder canvas = ui::AddCanvas(scene);
        canvas.Get<ui::Canvas>().referenceSize = Screen::Size() / float(kPixelsPerUnit);
        ui::Builder paper = canvas.Group("Paper").Background(kWhite, 0);
        block = ui::Builder(BlockLocalize::Prototype().Instantiate(paper.Object())).Anchor(ui::kTopLeft, Vector2(kRim));
    });
    block->blockConfig = &config;
    block->reservedWidth = kMarkerRoom;
    block->SetupBlock(kind);
    driver.Step();

    // A block 100 units wide without a right joint comes to 108 with its rims, so 324 pixels are
    // kept. `copy` gives the result pixels of its own, so it may outlive `screen`.
    const float width = block->Shape().width + (block->Shape().RightJoint() ? BlockShape::kTabDepth : 0) + 2 * kRim;
    const Bitmap screen = Screen::Capture();
    return ToQt(screen).copy(0, 0, qRound(width * kPixelsPerUnit), screen.height).convertToFormat(QImage::Format_RGB32);
}

/// Tiles side by side, so that one straight cut parts them from the next strip.
struct Strip {
    std::vector<int> ids;
    float width = 0;
};

// Measured from the rounded pixels: a width of 324 makes 23.22 mm.
Vector2 PrintedSize(const QImage& block) {
    return Vector2(block.width(), block.height()) * (kMillimetresPerUnit / kPixelsPerUnit);
}

/// Each tile goes into the first strip that has room for it.
std::vector<Strip> Pack(const std::vector<int>& ids, const std::function<float(int)>& widthOf) {
    std::vector<Strip> strips;
    for (const int id : ids) {
        const float width = widthOf(id);
        // On a width of 190 mm, tiles of 100, 100 and 80 mm make two strips, the last tile joining
        // the first. Tiles may therefore leave the order of `ids`.
        const auto roomy =
            std::ranges::find_if(strips, [&](const Strip& strip) { return strip.width + width <= kSheetArea.Width(); });
        Strip& strip = roomy != strips.end() ? *roomy : strips.emplace_back();
        strip.ids.push_back(id);
        strip.width += width;
    }
    return strips;
}

void DrawTile(Document& document, const Rect& area, const QImage& block, int id) {
    document.painter.drawImage(ToQt(area), block);
    // The marker's corner is measured within the block, which itself sits a rim inside the tile:
    // 28 + 4 units put it 6.88 mm from the left edge.
    const Vector2 corner = area.min + (kMarkerCorner + kRim) * kMillimetresPerUnit;
    document.DrawMarker(Rect::FromSize(corner, Vector2(kMarkerWidth * kMillimetresPerUnit)), id);
    document.CutAround(area, id);
}

std::vector<std::vector<std::string>> SolutionsOf(const std::string& edition) {
    std::vector<std::vector<std::string>> solutions;
    for (const std::string& level : LevelDefinition::List(edition))
        solutions.push_back(LevelDefinition::Load(edition, level).solution);
    return solutions;
}

}  // namespace

std::vector<int> TilesFor(const BlocksManager& catalogue, const std::vector<std::vector<std::string>>& programs) {
    std::map<BlockKind, std::vector<int>> tiles;
    for (const BlocksDictionary::Block& tile : catalogue.blocksDictionaries.front().blocks) {
        if (tile.block != BlockKind::NONE && tile.block != BlockKind::BLANK) tiles[tile.block].push_back(tile.ID);
    }
    for (const std::vector<std::string>& program : programs) {
        // Counted anew for each program, since the set serves one program at a time: if it holds 4
        // of a kind and two programs use 3 and 5, one copy is added, not four. The copy takes the
        // id at hand in the program.
        std::map<BlockKind, size_t> used;
        for (const MarkerRow& row : ProgramFromNames(catalogue, program)) {
            for (const int id : row) {
                const BlockKind kind = *catalogue.KindOf(id);
                if (++used[kind] > tiles[kind].size()) tiles[kind].push_back(id);
            }
        }
    }
    std::vector<int> ids;
    for (const auto& [kind, copies] : tiles) ids.insert(ids.end(), copies.begin(), copies.end());
    return ids;
}

Printer::Printer(const std::string& edition, const std::string& language)
    : config(GameConfig::Load(edition)),
      driver({.screenSize = Vector2(kWidestTile, kTileHeight) * float(kPixelsPerUnit)}) {
    if (!Localization::HasLanguage(language)) throw std::invalid_argument("There is no language " + language);
    Localization::SetLanguage(language);
}

Cutouts Printer::WriteTiles(const std::string& path) {
    const BlocksManager& catalogue = config.BlocksManager;
    std::map<BlockKind, QImage> blocks;
    // A kind is drawn on first demand and kept, as packing asks for its width and printing for its
    // picture too. The reference stays good because a map does not move its elements.
    const auto blockOf = [&](int id) -> const QImage& {
        const BlockKind kind = *catalogue.KindOf(id);
        if (!blocks.contains(kind)) blocks[kind] = DrawBlock(driver, *catalogue.blockConfig, kind);
        return blocks[kind];
    };
    const auto widthOf = [&](int id) { return PrintedSize(blockOf(id)).x; };

    Document document(Document::Paper::A4, config.ProductName + " · " + ScriptLocalization::Print::Tiles());
    constexpr float kStripHeight = kTileHeight * kMillimetresPerUnit;
    const int stripsPerSheet = int(kSheetArea.Height() / kStripHeight);
    int count = 0;
    for (const Strip& strip : Pack(TilesFor(catalogue, SolutionsOf(config.name)), widthOf)) {
        // If five strips fit on a sheet, the sixth gets row 0 again and so begins the next sheet.
        const int row = count++ % stripsPerSheet;
        if (row == 0) document.NewSheet(ScriptLocalization::Print::TilesAdvice());
        Vector2 corner = kSheetArea.min + Vector2(0, float(row) * kStripHeight);
        for (const int id : strip.ids) {
            DrawTile(document, Rect::FromSize(corner, PrintedSize(blockOf(id))), blockOf(id), id);
            corner.x += widthOf(id);
        }
    }
    return document.Save(path);
}

}  // namespace Print
