#pragma once

#include "capture/markers/BasicTokensList.h"
#include "capture/markers/Pixels.h"

namespace Orvani::Markers {

/// Reads the tokens on the printed board of markers/BoardGeometry.h.
class BasicMapScanner : public NativeObject {
public:
    /// `gridFieldSize` is the side of a cell in the straightened picture, in pixels.
    BasicMapScanner(int gridFieldSize, float threshold);

    /// The least likeness, up to 1, between a cell and a token's picture.
    float Threshold() const;
    void SetThreshold(float threshold);

    /// Registers a picture of the whole card of a small token. A type may have several.
    void AddTokenImage(BasicTokenType type, const Pixels& picture, LineOrder lineOrder);

    /// Fills the lists with what this frame shows, and `allTokens` with the board gathered since the last reset.
    /// Returns the number of tokens in the frame; for a frame that is no picture, `kRefused`.
    int Scan(const Pixels& frame, LineOrder lineOrder, BasicTokensList& currentTokens, MarkersList& currentMarkers,
             BasicTokensList& allTokens);

    /// Forgets the gathered board, and keeps the pictures.
    void Reset();
};

}  // namespace Orvani::Markers
