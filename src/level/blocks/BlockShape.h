#pragma once

#include <optional>

#include "base/Color.h"
#include "engine/draw/Sprite.h"
#include "language/catalogue/BlockKind.h"

/// The outline of a block, whose joints show what fits where. Lengths are hundredths of a row's height, and points
/// count from the body's upper left corner, with y pointing up. Blocks fit when their joints lie on each other.
struct BlockShape {
    /// Numbers, signs and variables join by a square tab; directions, objects and functions' names by a round one.
    enum class Side { None, Square, Round };
    /// The rows inside a loop, a condition or a function join further to the right.
    enum class Stack { None, Outer, Inner };

    static constexpr float kHeight = 100;
    static constexpr float kIndent = 35;
    /// How far a tab reaches out of the body, to the right and down, and a socket into it.
    static constexpr float kTabDepth = 16;

    static BlockShape Of(BlockKind kind);

    /// Nothing where the block has no such joint.
    std::optional<Vector2> TopJoint() const;
    std::optional<Vector2> BottomJoint() const;
    std::optional<Vector2> LeftJoint() const;
    std::optional<Vector2> RightJoint() const;

    /// The body with its tabs: `kTabDepth` wider and higher than the block.
    Sprite Picture(Color color) const;

    Stack top = Stack::None;
    Stack bottom = Stack::None;
    Side left = Side::None;
    Side right = Side::None;
    float width = kHeight;
};
