/*
 * Passes pictures and frames to a scanner object in the marker library, which builds up a board
 * from one scan to the next. Scan writes its results into lists that the caller owns. Every call
 * finds its function through NATIVE, so a missing library shows as NotSupportedError, first of all
 * in the constructor.
 */
#include "capture/markers/BasicMapScanner.h"

#include "capture/markers/NativeCall.h"

namespace Orvani::Markers {

BasicMapScanner::BasicMapScanner(int gridFieldSize, float threshold)
    : NativeObject(NATIVE(om_basic_map_scanner_create)(gridFieldSize, threshold),
                   RELEASE(om_basic_map_scanner_delete)) {}

float BasicMapScanner::Threshold() const {
    return NATIVE(om_basic_map_scanner_get_threshold)(NativeContext());
}

void BasicMapScanner::SetThreshold(float threshold) {
    NATIVE(om_basic_map_scanner_set_threshold)(NativeContext(), threshold);
}

void BasicMapScanner::AddTokenImage(BasicTokenType type, const Pixels& picture, LineOrder lineOrder) {
    const auto add = NATIVE(om_basic_map_scanner_add_token_image);
    add(NativeContext(), int32_t(type), picture.Data(), picture.width, picture.height, int32_t(lineOrder),
        int32_t(PixelFormat::RGBA));
}

int BasicMapScanner::Scan(const Pixels& frame, LineOrder lineOrder, BasicTokensList& currentTokens,
                          MarkersList& currentMarkers, BasicTokensList& allTokens) {
    const auto scan = NATIVE(om_basic_map_scanner_scan);
    // The gathered tokens go before the markers here, unlike in this method's own parameters. The
    // handles are plain void pointers, so the compiler would not notice a swap.
    return scan(NativeContext(), frame.Data(), frame.width, frame.height, int32_t(lineOrder),
                int32_t(PixelFormat::RGBA), currentTokens.NativeContext(), allTokens.NativeContext(),
                currentMarkers.NativeContext());
}

void BasicMapScanner::Reset() {
    NATIVE(om_basic_map_scanner_reset)(NativeContext());
}

}  // namespace Orvani::Markers
