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
    /// The shapes darker than their surroundings, each on its own where two touch at a corner.
    std::vector<Quad> Find(const cv::Mat1b& grey);
    /// After `Find` in the same picture, the shapes darker than a level a little below the middle between the darkest
    /// and the lightest of their surroundings, away from the markers `read`. Ink as dark as a sleeve or a desk beside
    /// it, low contrast, and squares that touch at a corner show in one look or the other.
    std::vector<Quad> LookAgain(const cv::Mat1b& grey, const std::vector<Quad>& read);

private:
    void MarkDarkPixels(const cv::Mat1b& grey);
    std::vector<Quad> TraceQuads();
    void TraceOutline(cv::Point start);
    /// After an outline that is no quad, the quads among the loops that it makes round the shapes that it joins.
    void FitLoops(std::size_t longest, std::vector<Quad>& quads);

    int window = 0;  ///< the side of the surroundings, in the thumbnail
    cv::Mat1b thumbnail;
    cv::Mat1b darkest;
    cv::Mat1b lightest;
    /// The level below which a pixel is dark, in the thumbnail and in the picture.
    cv::Mat1b levels;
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
    /// The steps of the outline diagonally between two light pixels, which may cross a corner where two shapes touch.
    std::vector<int> pinches;
    struct Crossing {
        cv::Point lower;
        cv::Point upper;
        int step;
    };
    std::vector<Crossing> crossings;
    /// Steps of the outline, from `begin` up to `end`.
    struct Loop {
        int begin;
        int end;
        int around = -1;  ///< the loop that this one lies in, if any
        int largestInside = 0;
    };
    std::vector<Loop> loops;
    std::vector<int> nesting;
    Outline piece;
};

}  // namespace Vision
