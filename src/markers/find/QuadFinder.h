#pragma once

#include <vector>

#include "markers/Quad.h"

namespace Vision {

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
    std::vector<int> columns;  ///< of the thumbnail, for each of the picture
    cv::Mat1b mask;
    std::vector<cv::Point> outline;
};

}  // namespace Vision
