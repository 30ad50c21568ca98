#pragma once

#include <vector>

#include "markers/Frame.h"

namespace Vision {

using Orvani::Markers::BasicTokenType;

/// What lies on a cell. The type `None` is an empty cell.
struct Token {
    BasicTokenType type = BasicTokenType::None;
    int turns = 0;  ///< Quarter turns counter-clockwise.

    bool operator==(const Token&) const = default;
};

/// A token and where exactly its corners are on the board.
struct Sighting {
    Token token;
    Quad corners;
};

/// Tokens, as the flat arrays in which the C interface reports them.
class TokenList {
public:
    void Add(cv::Point cell, Token token) {
        types.push_back(static_cast<std::int32_t>(token.type));
        positions.insert(positions.end(), {cell.x, cell.y});
        orientations.push_back(token.turns);
    }

    void AddCorners(const Quad& corners, const FrameShape& shape) { shape.AppendVertices(corners, vertices); }

    const std::vector<std::int32_t>& Types() const { return types; }
    const std::vector<std::int32_t>& Positions() const { return positions; }
    const std::vector<std::int32_t>& Orientations() const { return orientations; }
    const std::vector<float>& Vertices() const { return vertices; }

private:
    std::vector<std::int32_t> types;
    std::vector<std::int32_t> positions;
    std::vector<std::int32_t> orientations;
    std::vector<float> vertices;
};

}  // namespace Vision
