#pragma once

#include <cstdint>
#include <span>

namespace Orvani::Markers {

/// A look at the pixels of a camera frame or a still picture: RGBA, in rows without padding. They go to the library
/// by address, so nothing is copied or allocated for a frame.
struct Pixels {
    std::span<const std::uint8_t> rgba;
    int width = 0;
    int height = 0;

    /// Null, which the library refuses, when there are fewer pixels than the size promises.
    const std::uint8_t* Data() const {
        return std::int64_t(width) * height <= std::ssize(rgba) / 4 ? rgba.data() : nullptr;
    }
};

}  // namespace Orvani::Markers
