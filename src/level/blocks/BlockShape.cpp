/*
 * Turns a block's kind and width into an SVG picture and into the points where neighbours attach.
 * Of picks the joints, Outline walks the edge clockwise and inserts a tab or a socket where a
 * joint is set, and Picture paints that path twice, the darker copy lower, as a lip. The path has
 * y pointing down but the joint points have it pointing up, so their signs differ.
 */
#include "level/blocks/BlockShape.h"

#include <cmath>

#include "base/Text.h"

namespace {

using Side = BlockShape::Side;
using Stack = BlockShape::Stack;

constexpr float kJointX = 48;
constexpr float kLip = 7;
/// Left free at the right and at the bottom, so that neighbours of one colour can be told apart.
constexpr float kSeam = 3;
constexpr float kFaceHeight = BlockShape::kHeight - kLip - kSeam;
constexpr float kCorner = 14;
/// A program, or a function, is rounded off where it begins and ends.
constexpr float kCapCorner = 36;

// Gives 48 for an outer joint and 83 for an inner one, which is where the outer joint of a row
// indented by 35 lies.
float XOf(Stack joint) {
    return kJointX + (joint == Stack::Inner ? BlockShape::kIndent : 0);
}

/// A joint in a top edge, which runs to the right (`way` 1), or in a bottom edge, which runs to the left (-1).
std::string StackJoint(Stack joint, float way, float half) {
    if (joint == Stack::None) return "";
    // At the top, an outer joint starts at 23, goes 10 across and 13 down, 30 along, then 10
    // across and 13 up, and ends at 73. The bottom one runs from 71 back to 25, so the tab is 4
    // narrower than the socket it enters.
    return Text::Format("H{0}l{1} 13h{2}l{1} -13", XOf(joint) - way * half, way * 10, way * (2 * half - 20));
}

/// A joint in a right edge, which runs down (`way` 1), or in a left edge, which runs up (-1).
std::string SideJoint(Side joint, float way, float half) {
    // The right tab spans 30 of the edge and the left socket 40, both centred at 45, which leaves
    // a play of 5 at either end.
    const float start = kFaceHeight / 2 - way * half;
    if (joint == Side::Square)
        return Text::Format("V{0}h10q4 0 4 {1}v{2}q0 {1} -4 {1}h-10", start, way * 4, way * (2 * half - 8));
    if (joint == Side::Round) return Text::Format("V{0}c20 0 20 {1} 0 {1}", start, way * 2 * half);
    return "";
}

/// Clockwise, with y pointing down.
std::string Outline(const BlockShape& shape) {
    const bool beginsRow = shape.left == Side::None;
    const float upper = beginsRow && shape.top == Stack::None ? kCapCorner : kCorner;
    const float lower = beginsRow && shape.bottom == Stack::None ? kCapCorner : kCorner;
    // BEGIN gets 36 at both upper corners and 14 at the lower ones. DEFINE_FUNCTION has a right
    // joint, so only its upper left corner is capped.
    const float upperRight = shape.right == Side::None ? upper : kCorner;
    const float right = shape.width - kSeam;
    return Text::Format("M0 {0}q0 -{0} {0} -{0}", upper) + StackJoint(shape.top, 1, 25) +
           Text::Format("H{0}q{1} 0 {1} {1}", right - upperRight, upperRight) + SideJoint(shape.right, 1, 15) +
           Text::Format("V{0}q0 {1} -{1} {1}", kFaceHeight - lower, lower) + StackJoint(shape.bottom, -1, 23) +
           Text::Format("H{0}q-{0} 0 -{0} -{0}", lower) + SideJoint(shape.left, -1, 20) + "z";
}

std::string Filled(const std::string& outline, Color color, float drop) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return Text::Format(R"svg(<path d="{0}" fill="rgb({1},{2},{3})" transform="translate(0 {4})"/>)svg", outline,
                        byte(color.r), byte(color.g), byte(color.b), drop);
}

}  // namespace

// Joints that are not named stay None, and the width stays 100, so a wider block has to set it
// before RightJoint or Picture is used.
BlockShape BlockShape::Of(BlockKind kind) {
    using enum BlockKind;
    constexpr Stack outer = Stack::Outer, inner = Stack::Inner;
    constexpr Side square = Side::Square, round = Side::Round;
    // Relies on the ten digits being consecutive in BlockKind.
    if (kind >= DIGIT_0 && kind <= DIGIT_9) return {.left = square, .right = square};

    // clang-format off
    switch (kind) {
        case BEGIN: return {.bottom = outer};
        case END: return {.top = outer};
        case STEP: case VARIABLE: return {.top = outer, .bottom = outer, .right = square};
        case PLACE: case CALL_FUNCTION: return {.top = outer, .bottom = outer, .right = round};
        case REPEAT: return {.top = outer, .bottom = inner, .right = square};
        case REPEAT_WHILE: case IF: return {.top = outer, .bottom = inner, .right = round};
        case ELSE_IF: return {.top = inner, .bottom = inner, .right = round};
        case ELSE: return {.top = inner, .bottom = inner};
        case END_IF_REPEAT: return {.top = inner, .bottom = outer};
        case DEFINE_FUNCTION: return {.bottom = inner, .right = round};
        case END_FUNCTION: return {.top = inner};
        case VARIABLE_X: case VARIABLE_Y: return {.top = outer, .bottom = outer, .left = square, .right = square};
        case PLUS: case MINUS: case EQUALS: return {.left = square, .right = square};
        case FOREVER: return {.left = square};
        case IN_FRONT: case BEHIND: case ON_THE_LEFT: case ON_THE_RIGHT: case HERE:
            return {.left = round, .right = round};
        case EMPTY_SQUARE: case OBJECT_ACTIONABLE: case OBJECT_PICKABLE: case OBJECT_HILL: case OBJECT_MARK_CROSS:
        case OBJECT_MARK_SQUARE: case OBJECT_OBSTACLE: case FUNCTION_A: case FUNCTION_B: case FUNCTION_C:
            return {.left = round};
        default: return {.top = outer, .bottom = outer};
    }
    // clang-format on
}

std::optional<Vector2> BlockShape::TopJoint() const {
    return top == Stack::None ? std::nullopt : std::optional(Vector2(XOf(top), 0));
}

std::optional<Vector2> BlockShape::BottomJoint() const {
    // An IF at the origin has its bottom joint at (83, -100), and a STEP placed at (35, -100) has
    // its top joint at the same point.
    return bottom == Stack::None ? std::nullopt : std::optional(Vector2(XOf(bottom), -kHeight));
}

std::optional<Vector2> BlockShape::LeftJoint() const {
    return left == Side::None ? std::nullopt : std::optional(Vector2(0, -kFaceHeight / 2));
}

std::optional<Vector2> BlockShape::RightJoint() const {
    // Includes the seam, so that a neighbour placed at x = width meets this joint with its own
    // left one at 0.
    return right == Side::None ? std::nullopt : std::optional(Vector2(width, -kFaceHeight / 2));
}

Sprite BlockShape::Picture(Color color) const {
    const std::string outline = Outline(*this);
    // The darker copy comes first, because later SVG elements cover earlier ones.
    return Sprite::FromSvg(Text::Format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}">{2}{3}</svg>)",
                                        width + kTabDepth, kHeight + kTabDepth,
                                        Filled(outline, color.Darker(0.27f), kLip), Filled(outline, color, 0)));
}
