#pragma once

#include <optional>

#include "capture/markers/MarkersList.h"
#include "markers/Types.h"

namespace Orvani::Markers {

/// A token on the printed board.
struct BasicToken {
    BasicTokenType Type = BasicTokenType::None;
    Vector2Int Position;           ///< Column and row, with the rows counted from the top.
    int Orientation = 0;           ///< Quarter turns counter-clockwise.
    std::optional<Quad> Vertices;  ///< The tokens of a picture have them, those of the gathered board do not.

    bool operator==(const BasicToken&) const = default;
};

/// Every read asks the library again and builds a new list.
class BasicTokensList : public NativeObject {
public:
    BasicTokensList();

    std::vector<BasicTokenType> Types() const;
    std::vector<Vector2Int> Positions() const;
    std::vector<int> Orientations() const;
    std::vector<Quad> Vertices() const;
    std::vector<BasicToken> BasicTokens() const;

    /// From column, row pairs.
    static std::vector<Vector2Int> repackPositions(const std::vector<int>& numbers);
};

}  // namespace Orvani::Markers
