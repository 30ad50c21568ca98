/*
 * Paints an opaque picture of a wooden table and everything on it, in RGBA order. The constructor
 * makes the wood, and each later call paints over the same pixels, so what comes last covers what
 * was there: clutter has to come before the pieces that must stay visible. Clutter draws its
 * things at random and hands them to the same blending step that lays any other piece.
 */
#include "webcam/Table.h"

#include <array>
#include <opencv2/imgproc.hpp>

namespace Webcam {
namespace {

const cv::Scalar kPaper(244, 242, 236, 255);
const cv::Scalar kInk(30, 30, 36, 255);

// The braces fix the order of the draws, so equal seeds give equal colours.
cv::Scalar AnyColour(Random& random) {
    return {random.Float(0, 255), random.Float(0, 255), random.Float(0, 255), 255};
}

Image Blank(cv::Size size, const cv::Scalar& colour) {
    return cv::Mat(size, CV_8UC4, colour);
}

Image Pencil(int size, Random& random) {
    return Blank({size * 3, size / 6}, AnyColour(random));
}

Image Note(int size, Random& random) {
    Image note = Blank({size * 2, size}, kPaper);
    const std::array words = {"OHIO", "D0 8B", "[#] E", "Homework"};
    cv::putText(note, random.Pick(words), {size / 10, size * 3 / 4}, cv::FONT_HERSHEY_DUPLEX, size / 50.0, kInk,
                size / 14, cv::LINE_AA);
    return note;
}

/// A white letter in a black square on white: the nearest that everyday things come to a marker.
Image Key(int size, Random& random) {
    Image key = Blank({size, size}, kPaper);
    key(cv::Rect(size / 8, size / 8, size * 3 / 4, size * 3 / 4)).setTo(kInk);
    cv::putText(key, std::string(1, char(random.Int('A', 'Z'))), {size * 3 / 10, size * 7 / 10},
                cv::FONT_HERSHEY_SIMPLEX, size / 52.0, kPaper, size / 12, cv::LINE_AA);
    return key;
}

// Drawn at one pixel per cell and then enlarged without smoothing, which keeps the edges hard. The
// outermost ring of cells stays paper.
Image Crossword(int size, Random& random) {
    const int cells = random.Int(5, 12);
    Image grid = Blank({cells, cells}, kPaper);
    for (cv::Vec4b& cell : grid(cv::Rect(1, 1, cells - 2, cells - 2))) {
        if (random.Chance(0.6f)) cell = kInk;
    }
    cv::resize(grid, grid, {size, size}, 0, 0, cv::INTER_NEAREST);
    return grid;
}

}  // namespace

Table::Table(cv::Size size, Random& random) {
    const float shade = random.Float(0.35f, 1);
    // Only four columns are stretched over the whole width, but a row over about six pixels, so
    // the tones run as long streaks across.
    Image grain(size.height / 6 + 2, 4);
    for (cv::Vec4b& streak : grain) {
        const float tone = shade * random.Float(0.88f, 1);
        streak = cv::Scalar(226 * tone, 190 * tone, 142 * tone, 255);
    }
    cv::resize(grain, top, size);
}

void Table::Lay(const Image& piece, cv::Point2f centre, float degrees) {
    // The sign flips because `RotatedRect` turns clockwise and `getRotationMatrix2D`
    // counter-clockwise. A piece may hang over the edge; only the part on the table is kept.
    const cv::Rect place = cv::RotatedRect(centre, piece.size(), -degrees).boundingRect() & cv::Rect({}, top.size());
    if (place.empty()) return;
    const cv::Point2f middle = cv::Point2f(piece.cols - 1, piece.rows - 1) / 2;
    cv::Matx23d toPlace = cv::getRotationMatrix2D(middle, degrees, 1);
    // From the piece's pixels to those of `place`: with a middle of 50, a centre of 200 and
    // `place.x` at 149, the shift of 1 puts the middle at 51, which is 200 on the table.
    toPlace(0, 2) += centre.x - middle.x - place.x;
    toPlace(1, 2) += centre.y - middle.y - place.y;

    // With premultiplied alpha, the turned edge blends without a dark seam.
    Image paper, turned, showsThrough;
    cv::cvtColor(piece, paper, cv::COLOR_RGBA2mRGBA);
    cv::warpAffine(paper, turned, toPlace, place.size());
    cv::Mat1b clear;
    // The table's share is 255 less the alpha. Where the turned piece does not reach, `warpAffine`
    // leaves zeros, so the table stays as it was. At an alpha of 64, a table level of 200 keeps
    // 200 * 191 / 255, about 150, and the piece adds its own part.
    cv::extractChannel(~turned, clear, 3);
    cv::merge(std::vector<cv::Mat>(4, clear), showsThrough);
    cv::multiply(top(place), showsThrough, showsThrough, 1 / 255.0);
    cv::add(showsThrough, turned, top(place));
}

void Table::Clutter(int count, float size, Random& random) {
    constexpr std::array kThings = {Pencil, Note, Key, Crossword};
    for (int i = 0; i < count; ++i) {
        const int across = cvRound(size * random.Float(0.6f, 1.4f));
        const Image thing = random.Pick(kThings)(across, random);
        const cv::Point2f place{random.Float(0, top.cols), random.Float(0, top.rows)};
        Lay(thing, place, random.Float(0, 360));
    }
}

void Table::Hand(cv::Point2f centre, float width) {
    const cv::Scalar skin(226, 178, 150, 255);
    cv::circle(top, centre, cvRound(width / 2), skin, cv::FILLED, cv::LINE_AA);
    for (float finger : {-0.36f, -0.12f, 0.12f, 0.36f}) {
        const cv::Point2f knuckle = centre + cv::Point2f(0, finger) * width;
        // Fingers point left and fan out; the inner two reach 1.04 widths from the centre, the
        // outer two 0.92.
        const cv::Point2f tip = centre + cv::Point2f(std::abs(finger) / 2 - 1.1f, 1.2f * finger) * width;
        cv::line(top, knuckle, tip, skin, cvRound(width / 5), cv::LINE_AA);
    }
}

}  // namespace Webcam
