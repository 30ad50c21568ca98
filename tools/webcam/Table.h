#pragma once

#include <opencv2/core.hpp>

#include "base/Random.h"

/// Made-up webcam pictures. Every image here is RGBA with its top row first.
namespace Webcam {

using Image = cv::Mat4b;

/// A table top as seen from straight above, on which paper is laid. Places and sizes are in its pixels.
class Table {
public:
    /// Bare wood, of a shade that `random` picks.
    Table(cv::Size size, Random& random);

    /// A table that this picture covers, such as a sheet of paper.
    explicit Table(Image top) : top(std::move(top)) {}

    Table(const Table& other) : top(other.top.clone()) {}
    Table& operator=(const Table&) = delete;

    /// Lays a piece with its middle at `centre`, turned counter-clockwise. Transparent parts are cut away.
    void Lay(const Image& piece, cv::Point2f centre, float degrees = 0);

    /// Strews pencils, notes, keys and scraps of chequered paper, each about `size` across.
    void Clutter(int count, float size, Random& random);

    /// A hand whose palm, `width` across, lies on `centre`, with its fingers to the left.
    void Hand(cv::Point2f centre, float width);

    const Image& Top() const { return top; }

private:
    Image top;
};

}  // namespace Webcam
