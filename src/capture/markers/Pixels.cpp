/*
 * Copies a picture with its rows in reverse order.
 */
#include "capture/markers/Pixels.h"

#include <algorithm>

namespace Orvani::Markers {

Pixels BottomUpBuffer::Fill(const Pixels& topRowFirst) {
    const auto [rgba, width, height] = topRowFirst;
    // Negative sizes must stop here, before the cast to size_t makes them huge.
    if (width <= 0 || height <= 0 || !topRowFirst.Data()) return {};
    const std::size_t rowBytes = 4 * std::size_t(width);
    data.resize(rowBytes * height);
    for (int row = 0; row < height; ++row) {
        // Of 3 rows, 0 lands in 2 and 1 stays, so the source must not be this buffer's own memory.
        std::copy_n(&rgba[row * rowBytes], rowBytes, &data[(height - 1 - row) * rowBytes]);
    }
    return {data, width, height};
}

}  // namespace Orvani::Markers
