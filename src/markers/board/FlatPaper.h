#pragma once

#include "markers/Frame.h"

namespace Vision {

/// Paper as seen from straight above, at one pixel to the millimetre, which is as much as tokens are told by. Places
/// are in millimetres.
class FlatPaper {
public:
    /// `sharp` shows `area` of the paper, at any resolution.
    FlatPaper(const cv::Mat1b& sharp, const cv::Rect2f& area);

    /// The grid of a board, straightened to `cellPixels` a cell on the way.
    static FlatPaper OfBoard(const cv::Mat1b& grey, const cv::Matx33f& boardToPicture, int cellPixels);

    /// The brightness against its surroundings. This keeps the lines of a drawing, and drops the light and the broad
    /// shapes in which one token resembles another, or the edge of a hand.
    float DetailAt(cv::Point2f place) const { return Sample(detail, place - firstPixel); }

    /// Whether the dot of an empty cell can be seen near this place.
    bool ShowsDotNear(cv::Point2f place) const;

private:
    bool ShowsDotAt(cv::Point2f place) const;

    cv::Point2f firstPixel;
    cv::Mat1b brightness;
    cv::Mat1b detail;
};

}  // namespace Vision
