#pragma once

#include <memory>

#include "base/Bytes.h"
#include "base/Color.h"

/// Pixels of four bytes (red, green, blue, and an opacity that is not multiplied in), the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    Bytes rgba;

    bool IsEmpty() const { return rgba.empty(); }
    Color At(int x, int y) const {
        const std::uint8_t* pixel = &rgba.at(4 * (size_t(y) * size_t(width) + size_t(x)));
        return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
    }

    bool operator==(const Bitmap&) const = default;
};

using SharedBitmap = std::shared_ptr<const Bitmap>;
