/*
 * Lays a program out as rows of block objects in BlocksContainer, from the top left with y
 * falling. On a change, visualizeProgram has Rebuild destroy the old blocks, turn ids into kinds,
 * and place them through AddRow and AddBlock, while blockPosition and specialBlocksOffset carry
 * the position and the indent from row to row. DrawMark runs last, because it measures the placed
 * blocks.
 */
#include "level/blocks/BlocksVisualizer.h"

#include "language/catalogue/BlocksManager.h"
#include "shell/config/GameConfig.h"

namespace {

constexpr float kMarkMargin = 10;
constexpr float kMarkBadge = 52;

std::int64_t HashOf(const MarkerProgram& program) {
    // Unsigned, so that overflow wraps instead of being undefined. The programs {{1, 2}} and {{1},
    // {2}} both give 16370.
    std::uint64_t hash = 17;
    for (const MarkerRow& row : program) {
        for (const int id : row) hash = hash * 31 + std::uint64_t(id);
    }
    return std::int64_t(hash);
}

/// The joints tell how a block nests.
BlocksVisualizer::RowKind RowKindOf(BlockKind first) {
    const BlockShape shape = BlockShape::Of(first);
    const bool closes = shape.top == BlockShape::Stack::Inner;
    const bool opens = shape.bottom == BlockShape::Stack::Inner;
    if (opens) return closes ? BlocksVisualizer::TEMPORARY_OFFSET : BlocksVisualizer::ADD_OFFSET;
    return closes ? BlocksVisualizer::REMOVE_OFFSET : BlocksVisualizer::NO_OFFSET;
}

bool AsksCondition(BlockKind first) {
    return first == BlockKind::REPEAT_WHILE || first == BlockKind::IF || first == BlockKind::ELSE_IF;
}

}  // namespace

BlocksVisualizer::BlocksVisualizer() {
    if (const auto& edition = GameConfigManager::instance()) manager = &edition->GameConfig.BlocksManager;
    Localization::LanguageChanged().Add(*this, [this] {
        // Rebuild dereferences `shown`, and blocks exist only after a program was stored there.
        if (!blocks.empty()) Rebuild();
    });
}

void BlocksVisualizer::visualizeProgram(const MarkerProgram& program, bool forceRebuildProgram) {
    const bool isAnother = HasProgramChanged(program);
    // A forced rebuild of the same program keeps the mark, and Rebuild draws it again.
    if (isAnother) markedRow.reset();
    if (isAnother || forceRebuildProgram) Rebuild();
}

// Also stores the program, so a visualizeProgram call that follows with the same one rebuilds only
// when forced.
bool BlocksVisualizer::HasProgramChanged(const MarkerProgram& program) {
    const std::int64_t hash = HashOf(program);
    // After clearCurrentVisualization the hash is still there, but the empty `shown` equals no
    // program, so the same one is drawn again.
    if (hash == lastVisualizedProgramHashValue && shown == program) return false;
    lastVisualizedProgramHashValue = hash;
    shown = program;
    return true;
}

void BlocksVisualizer::clearCurrentVisualization() {
    DestroyBlocks();
    shown.reset();
    markedRow.reset();
}

void BlocksVisualizer::DestroyBlocks() {
    for (const Ref<BlockLocalize>& block : std::exchange(blocks, {})) {
        if (block) block->object.DestroyNow();
    }
    rowBlocks.clear();
    if (const Ref<SceneObject> mark = std::exchange(rowMark, nullptr)) mark->DestroyNow();
    // A loop left open would otherwise indent the next program.
    specialBlocksOffset = {};
    // Back to zero, since AddBlock and DrawMark can only widen it.
    BlocksContainer->transform.sizeDelta = {};
}

void BlocksVisualizer::Rebuild() {
    DestroyBlocks();
    blockPosition = StartBlock;
    for (const MarkerRow& ids : *shown) {
        std::vector<BlockKind> row;
        for (const int id : ids) {
            if (const auto kind = manager->KindOf(id)) row.push_back(*kind);
        }
        // Noted before the blocks are added, and for empty rows too, so that indices match the
        // program's rows: 2, 0 and 3 blocks give (0, 2), (2, 0) and (2, 3).
        rowBlocks.emplace_back(blocks.size(), row.size());
        if (!row.empty()) AddRow(row);
    }
    // Takes off the gap after the last row and repeats the top margin below. With three plain rows
    // of 100, a gap of 5 and a start at -10, blockPosition.y ends at -325 and the height is 330.
    BlocksContainer->transform.sizeDelta.y = -(blockPosition.y + BlocksGapY + StartBlock.y);
    DrawMark();
}

void BlocksVisualizer::MarkRow(std::optional<int> row) {
    markedRow = row;
    DrawMark();
}

void BlocksVisualizer::DrawMark() {
    if (const Ref<SceneObject> mark = std::exchange(rowMark, nullptr)) mark->DestroyNow();
    const std::optional<int> row = markedRow;
    if (!row || *row < 0 || *row >= std::ssize(rowBlocks) || rowBlocks[size_t(*row)].second == 0) return;

    const auto [first, count] = rowBlocks[size_t(*row)];
    // Starts inside out, so that the first block sets all four sides.
    Rect area{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    for (size_t i = first; i < first + count; ++i) {
        const Transform& block = blocks[i]->transform;
        const Vector2 size = block.sizeDelta * block.scale;
        // From the top left corner, with y pointing up.
        area.min = glm::min(area.min, Vector2(block.localPosition) - Vector2(0, size.y));
        area.max = glm::max(area.max, Vector2(block.localPosition) + Vector2(size.x, 0));
    }
    area = area.Grown(kMarkMargin);

    // Behind the blocks, so that they can still be read.
    ui::Builder frame = ui::Builder(*BlocksContainer).Group("FaultyRow");
    Transform& place = frame.Object().transform;
    place.anchorMin = place.anchorMax = place.pivot = ui::kTopLeft;
    frame.Anchor(ui::kTopLeft).At(area.min.x, area.max.y).Size(area.Size().x, area.Size().y);
    frame.Background(ui::theme::kRed.WithAlpha(0.14f), 18).Outline(ui::theme::kRed, 6);
    frame.Object().SetSiblingIndex(0);
    // Beside the row, since the frame lies behind the blocks.
    BuildWarningBadge(frame, kMarkBadge).Anchor(ui::kRight, {-kMarkBadge - kMarkMargin / 2, 0});
    rowMark = frame;

    float& width = BlocksContainer->transform.sizeDelta.x;
    // Makes room for the badge. Removing the mark does not narrow the container again until the
    // next rebuild.
    width = std::max(width, area.max.x + kMarkBadge + kMarkMargin / 2);
}

// The row must not be empty. With an indent of 35, an IF at x = 0 sends the next rows to 35, an
// ELSE is drawn at 0 but leaves the indent at 35, and END_IF_REPEAT is drawn at 0 and sets the
// indent back to 0.
void BlocksVisualizer::AddRow(const std::vector<BlockKind>& row) {
    const RowKind kind = RowKindOf(row.front());
    // A closing block too many must not push the rest of the program out of sight.
    const float outdent = std::min(Xindent, specialBlocksOffset.x);
    if (kind == ADD_OFFSET) specialBlocksOffset.x += Xindent;
    if (kind == TEMPORARY_OFFSET) blockPosition += Vector2(-outdent, YElseIfSpecialOffset);
    if (kind == REMOVE_OFFSET) {
        blockPosition += Vector2(-outdent, YEndLoopSpecialOffset);
        specialBlocksOffset.x -= outdent;
    }

    const Vector2 firstSize = AddBlock(row.front(), blockPosition);
    Vector2 next = blockPosition + Vector2(firstSize.x + BlocksGapX, 0);
    // Only the first block takes the special offset; the rest of the row stays at the height it
    // would have without it.
    if (kind == TEMPORARY_OFFSET) next.y -= YElseIfSpecialOffset;
    const bool isShortened = shortensConditions && AsksCondition(row.front());
    for (size_t i = 1; i < row.size(); ++i) next.x += AddBlock(row[i], next, isShortened).x + BlocksGapX;

    // The first block alone decides how far down the next row starts.
    blockPosition = {specialBlocksOffset.x + StartBlock.x, blockPosition.y - firstSize.y - BlocksGapY};
    if (kind == ADD_OFFSET || kind == TEMPORARY_OFFSET) blockPosition.y -= YLoopIfElseElseIfDefineSpecialOffset;
}

Vector2 BlocksVisualizer::AddBlock(BlockKind kind, Vector2 position, bool prefersIcon) {
    SceneObject& view = blockPrototype.Instantiate(*BlocksContainer);
    ui::Builder(view).Named(std::string(NameOf(kind))).Anchor(ui::kTopLeft).At(position.x, position.y);
    view.transform.scale = BlockScale;
    BlockLocalize& block = *blocks.emplace_back(view.Get<BlockLocalize>());
    block.prefersIcon = prefersIcon;
    block.SetupBlock(kind);

    const Vector2 size = view.transform.sizeDelta * BlockScale;
    float& width = BlocksContainer->transform.sizeDelta.x;
    width = std::max(width, position.x + size.x);
    return size;
}

ui::Builder BuildWarningBadge(ui::Builder parent, float size) {
    ui::Builder badge = parent.Group("Badge").Size(size).Background(ui::theme::kRed, ui::Panel::kRound);
    badge.Outline(kWhite, size / 14).Image("Icon", "icons/warning").Size(size * 0.6f).At(0, size / 28);
    return badge;
}
