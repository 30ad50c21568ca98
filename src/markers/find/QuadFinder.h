#pragma once

#include <vector>

#include "markers/Quad.h"

namespace Vision {

/// The pixels round a shape, with its bounds and the area that it encloses, which is negative round a hole.
struct Outline {
    std::vector<cv::Point> points;
    cv::Rect bounds;
    double enclosed = 0;
};

/// Finds the dark four-cornered shapes of a picture, to within a pixel or two. It keeps its work space from one
/// picture to the next.
class QuadFinder {
public:
    std::vector<Quad> Find(const cv::Mat1b& grey);

private:
    /// The level below which a pixel is dark, in a thumbnail.
    void MeasureSurroundings(const cv::Mat1b& grey);
    void MarkDarkPixels(const cv::Mat1b& grey);
    std::vector<Quad> TraceQuads();
    void TraceOutline(cv::Point start);

    cv::Mat1b thumbnail;
    cv::Mat1b darkBelow;
    /// The runs of the picture's columns that take their level from one column of the thumbnail.
    struct Block {
        int start;
        int width;
        int column;
    };
    std::vector<Block> blocks;
    cv::Mat1b mask;
    Outline outline;
};

}  // namespace Vision
