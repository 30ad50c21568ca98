/*
 * Reads tokens from a list object of the library as parallel arrays, one for each property, and
 * joins them by index. BasicTokens makes four library calls for this, so the list must not be
 * refilled between them.
 */
#include "capture/markers/BasicTokensList.h"

#include "capture/markers/NativeCall.h"

namespace Orvani::Markers {

BasicTokensList::BasicTokensList()
    : NativeObject(NATIVE(om_basic_tokens_list_create)(), RELEASE(om_basic_tokens_list_delete)) {}

std::vector<BasicTokenType> BasicTokensList::Types() const {
    std::vector<BasicTokenType> types;
    for (int type : ReadArray(NATIVE(om_basic_tokens_list_get_btts), NativeContext())) {
        types.push_back(BasicTokenType(type));
    }
    return types;
}

std::vector<Vector2Int> BasicTokensList::Positions() const {
    return repackPositions(ReadArray(NATIVE(om_basic_tokens_list_get_positions), NativeContext(), 2));
}

std::vector<int> BasicTokensList::Orientations() const {
    return ReadArray(NATIVE(om_basic_tokens_list_get_orientations), NativeContext());
}

std::vector<Quad> BasicTokensList::Vertices() const {
    // The getter counts corners, and a quad has four: a count of 8 gives 16 numbers and 2 quads.
    return MarkersList::repackVertices(ReadArray(NATIVE(om_basic_tokens_list_get_vertices), NativeContext(), 2));
}

std::vector<BasicToken> BasicTokensList::BasicTokens() const {
    const std::vector<BasicTokenType> types = Types();
    const std::vector<Vector2Int> positions = Positions();
    const std::vector<int> orientations = Orientations();
    const std::vector<Quad> quads = Vertices();
    std::vector<BasicToken> tokens;
    // The shortest array sets the limit: 3 types with 2 orientations give 2 tokens.
    for (std::size_t i = 0; i < std::min({types.size(), positions.size(), orientations.size()}); ++i) {
        tokens.push_back({types[i], positions[i], orientations[i]});
        // Without one quad for each type, Vertices stays empty, so that no token gets another's
        // corners.
        if (quads.size() == types.size()) tokens.back().Vertices = quads[i];
    }
    return tokens;
}

std::vector<Vector2Int> BasicTokensList::repackPositions(const std::vector<int>& numbers) {
    std::vector<Vector2Int> cells;
    // An odd last number is dropped: 5 numbers give 2 cells.
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) cells.emplace_back(numbers[i], numbers[i + 1]);
    return cells;
}

}  // namespace Orvani::Markers
