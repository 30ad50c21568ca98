/*
 * Builds widgets that show single blocks or whole programs at a chosen scale. The builders put a
 * ScaledLayout on a frame, and the layout derives one scale from the child's preferred size and
 * the room it gets. Ask measures the child and stores that size in the cell, and Place reads it
 * there to scale the child, so Ask has to run first.
 */
#include "level/blocks/BlockPanels.h"

#include <cmath>

namespace {

constexpr float kStripScale = 0.72f;
constexpr float kLeastScale = 0.2f;
/// Scales go in steps, so that few sizes of each picture have to be drawn.
constexpr float kScaleStep = 0.02f;

BlocksVisualizer& AddVisualizer(ui::Builder owner, ui::Builder frame, float scale) {
    frame.Arranged<ScaledLayout>(scale, kLeastScale);
    auto& visualizer = owner.Add<BlocksVisualizer>();
    visualizer.BlocksContainer = frame.Group("BlocksContainer").Size(0);
    visualizer.Xindent = BlockShape::kIndent;
    // Blocks have to lie edge to edge for the joints of BlockShape to meet, so no gap is left.
    visualizer.BlocksGapX = visualizer.BlocksGapY = 0;
    visualizer.YEndLoopSpecialOffset = visualizer.YElseIfSpecialOffset = 0;
    visualizer.YLoopIfElseElseIfDefineSpecialOffset = 0;
    return visualizer;
}

}  // namespace

float ScaledLayout::ScaleFor(Vector2 size, float maxWidth) const {
    if (size.x <= 0 || size.y <= 0) return maxScale;
    // A child 500 wide in a room of 300 fits at 0.6, which is 30 steps. The small addition keeps a
    // quotient that lands just under 30 from dropping to 0.58.
    const float fitting = std::min({maxWidth / size.x, transform.sizing.max.y / size.y, maxScale}) + 1e-4f;
    return std::clamp(std::floor(fitting / kScaleStep) * kScaleStep, minScale, maxScale);
}

Vector2 ScaledLayout::Ask(Cells& cells, float maxWidth) const {
    if (cells.empty()) return {};
    Cell& cell = cells.front();
    cell.size = ui::PreferredSize(*cell.child);
    return cell.size * ScaleFor(cell.size, maxWidth);
}

void ScaledLayout::Place(Cells& cells, Vector2, Vector2 room) {
    for (Cell& cell : cells) {
        cell.child->transform.pivot = ui::kTopLeft;
        cell.child->transform.scale = Vector2(ScaleFor(cell.size, room.x));
    }
}

ui::Builder BuildScaledBlock(ui::Builder parent, BlockKind kind, float scale) {
    return parent.Stack("Block", [&](ui::Builder& frame) {
        // std::clamp needs a lower bound no higher than the upper one, so a scale below 0.2 serves
        // as both.
        BuildBlock(frame.Arranged<ScaledLayout>(scale, std::min(scale, kLeastScale)), kind);
    });
}

ui::Builder BuildProgram(ui::Builder parent, std::string name, float scale) {
    return parent.Stack(std::move(name), [&](ui::Builder& frame) { AddVisualizer(frame, frame, scale); });
}

ui::Builder BuildProgramStrip(ui::Builder parent, std::string name) {
    ui::Builder strip = parent.Scroll(std::move(name));
    ui::Builder content = strip["Viewport/Content"].Padding({14, 10, 22, 16});
    AddVisualizer(strip, content.Stack("Program"), kStripScale).shortensConditions = true;
    return strip;
}
