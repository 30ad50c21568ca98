#pragma once

#include <cstdint>

#include "language/MarkerProgram.h"
#include "level/blocks/BlockLocalize.h"

class BlocksManager;

/// Shows a program as a column of blocks, indented like code. `BuildProgram` and `BuildProgramStrip` make one whose
/// gaps suit the joints of `BlockShape`.
class BlocksVisualizer : public Component {
public:
    enum RowKind { NO_OFFSET, ADD_OFFSET, REMOVE_OFFSET, TEMPORARY_OFFSET };

    BlocksVisualizer();

    /// Cheap enough for every frame: the blocks are rebuilt only when the program is another.
    void visualizeProgram(const MarkerProgram& program, bool forceRebuildProgram);
    /// Whether it differs from the program that was last asked about or shown.
    bool HasProgramChanged(const MarkerProgram& program);
    void clearCurrentVisualization();
    /// Frames the row of the program shown, counted from 0, as the one that went wrong; nothing for none. The mark
    /// stays until another program is shown.
    void MarkRow(std::optional<int> row);
    /// The frame of the marked row, while there is one.
    Ref<SceneObject> MarkedRow() const { return rowMark; }

    /// The parent of the blocks, which is made as large as they need.
    Ref<SceneObject> BlocksContainer;
    Template blockPrototype = BlockLocalize::Prototype();
    const BlocksManager* manager = nullptr;

    Vector2 StartBlock;
    Vector2 BlockScale{1, 1};
    /// Shows the direction and the object of a condition by their icons, which makes its row half as long.
    bool shortensConditions = false;
    float BlocksGapX = -30;
    float BlocksGapY = -25;
    float Xindent = 35;
    float YEndLoopSpecialOffset = 23;
    float YElseIfSpecialOffset = 24;
    float YLoopIfElseElseIfDefineSpecialOffset = -6;

    std::vector<Ref<BlockLocalize>> blocks;
    /// For each row of the program shown, the first of its blocks and their number: a row can show none.
    std::vector<std::pair<size_t, size_t>> rowBlocks;
    std::int64_t lastVisualizedProgramHashValue = 0;

private:
    void Rebuild();
    void DestroyBlocks();
    void AddRow(const std::vector<BlockKind>& row);
    void DrawMark();
    Vector2 AddBlock(BlockKind kind, Vector2 position, bool prefersIcon = false);

    /// The hash does not tell where the rows end.
    std::optional<MarkerProgram> shown;
    Vector2 blockPosition;
    Vector2 specialBlocksOffset;
    std::optional<int> markedRow;
    Ref<SceneObject> rowMark;
};

/// The red badge that tells of an error, with the warning glyph.
ui::Builder BuildWarningBadge(ui::Builder parent, float size);
