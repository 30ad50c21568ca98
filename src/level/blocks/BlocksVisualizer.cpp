#include "level/blocks/BlocksVisualizer.h"

#include "language/catalogue/BlocksManager.h"
#include "shell/config/GameConfig.h"

namespace {

std::int64_t HashOf(const MarkerProgram& program) {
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
        if (!blocks.empty()) Rebuild();
    });
}

void BlocksVisualizer::visualizeProgram(const MarkerProgram& program, bool forceRebuildProgram) {
    if (HasProgramChanged(program) || forceRebuildProgram) Rebuild();
}

bool BlocksVisualizer::HasProgramChanged(const MarkerProgram& program) {
    const std::int64_t hash = HashOf(program);
    if (hash == lastVisualizedProgramHashValue && shown == program) return false;
    lastVisualizedProgramHashValue = hash;
    shown = program;
    return true;
}

void BlocksVisualizer::clearCurrentVisualization() {
    DestroyBlocks();
    shown.reset();
}

void BlocksVisualizer::DestroyBlocks() {
    for (const Ref<BlockLocalize>& block : std::exchange(blocks, {})) {
        if (block) block->object.DestroyNow();
    }
    specialBlocksOffset = {};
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
        if (!row.empty()) AddRow(row);
    }
    BlocksContainer->transform.sizeDelta.y = -(blockPosition.y + BlocksGapY + StartBlock.y);
}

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
    if (kind == TEMPORARY_OFFSET) next.y -= YElseIfSpecialOffset;
    const bool isShortened = shortensConditions && AsksCondition(row.front());
    for (size_t i = 1; i < row.size(); ++i) next.x += AddBlock(row[i], next, isShortened).x + BlocksGapX;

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
