#pragma once

#include "level/blocks/BlocksVisualizer.h"

/// Draws its only child at a scale, and takes up just the room that this needs. Where the room is narrower or lower
/// than that, the scale gives way, down to `minScale`.
class ScaledLayout : public ui::Layout {
public:
    ScaledLayout(float maxScale, float minScale) : maxScale(maxScale), minScale(minScale) {}

    float maxScale;
    float minScale;

private:
    Vector2 Ask(Cells& cells, float maxWidth) const override;
    void Place(Cells& cells, Vector2 asked, Vector2 room) override;
    float ScaleFor(Vector2 size, float maxWidth) const;
};

/// A block for a row or a column, drawn at that scale.
ui::Builder BuildScaledBlock(ui::Builder parent, BlockKind kind, float scale);

/// A widget with a `BlocksVisualizer`, as large as its program at that scale, or smaller within a maximum size.
ui::Builder BuildProgram(ui::Builder parent, std::string name, float scale);

/// A scrolling widget with a `BlocksVisualizer`. Give it a size: conditions are shortened to their icons, and rows
/// that are still too long shrink to its width.
ui::Builder BuildProgramStrip(ui::Builder parent, std::string name);
