#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Orvani::Markers {

/// A look at the pixels of a camera frame or a still picture: RGBA, in rows without padding. They go to the library
/// by address.
struct Pixels {
    std::span<const std::uint8_t> rgba;
    int width = 0;
    int height = 0;

    /// Null, which the library refuses, when there are fewer pixels than the size promises.
    const std::uint8_t* Data() const {
        return std::int64_t(width) * height <= std::ssize(rgba) / 4 ? rgba.data() : nullptr;
    }
};

/// The engine's bitmaps begin with their top row, while the calibrated line order and its default, `BottomTop`, speak
/// of frames that begin with their bottom row. This turns the one into the other, in memory that it reuses.
class BottomUpBuffer {
public:
    /// The result is valid until the next call.
    Pixels Fill(const Pixels& topRowFirst);

private:
    std::vector<std::uint8_t> data;
};

}  // namespace Orvani::Markers
