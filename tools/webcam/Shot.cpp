#include "webcam/Shot.h"

#include <opencv2/imgproc.hpp>

#include "base/Geometry.h"

namespace Webcam {
namespace {

/// In picture widths: a lens that takes in about 60 degrees.
constexpr double kFocalLength = 0.87;
constexpr float kPictureMargin = 4;
const cv::Scalar kFloor(84, 88, 96, 255);

cv::Matx33d Translation(cv::Point2d by) {
    return {1, 0, by.x, 0, 1, by.y, 0, 0, 1};
}

cv::Matx33d Rotation(float degrees) {
    const double cosine = std::cos(Radians(degrees));
    const double sine = std::sin(Radians(degrees));
    return {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
}

cv::Matx33d Scaling(double factor) {
    return cv::Matx33d::diag({factor, factor, 1});
}

cv::Matx33d TableToPicture(const Shot& shot) {
    const double slant = Radians(shot.slant);
    const cv::Matx33d tilt(1, 0, 0, 0, std::cos(slant), 0, 0, -std::sin(slant) / (kFocalLength * shot.frame.width), 1);
    return Translation(cv::Point2d(shot.frame.width - 1, shot.frame.height - 1) / 2) * Rotation(shot.slantTowards) *
           tilt * Rotation(shot.turn - shot.slantTowards) * Scaling(shot.zoom) * Translation(-shot.target);
}

/// A sensor averages over each pixel. Sampling a finer picture and shrinking it does the same.
Image Expose(const Shot& shot, const Table& table) {
    const int fineness = shot.zoom < 0.7f ? 2 : 1;
    const double centring = (fineness - 1) / 2.0;
    Image picture;
    cv::warpPerspective(table.Top(), picture,
                        Translation({centring, centring}) * Scaling(fineness) * TableToPicture(shot),
                        shot.frame * fineness, cv::INTER_LINEAR, cv::BORDER_CONSTANT, kFloor);
    cv::resize(picture, picture, shot.frame, 0, 0, cv::INTER_AREA);
    return picture;
}

void Illuminate(const Shot& shot, Image& picture, cv::RNG& random) {
    cv::Mat1f patches(3, 4);
    random.fill(patches, cv::RNG::UNIFORM, 0, 1);
    cv::normalize(patches, patches, 255 * shot.light * (1 - shot.shade), 255 * shot.light, cv::NORM_MINMAX);
    cv::Mat1b light;
    cv::resize(cv::Mat1b(patches), light, picture.size(), 0, 0, cv::INTER_CUBIC);
    Image lamp;
    cv::cvtColor(light, lamp, cv::COLOR_GRAY2RGBA);
    cv::multiply(picture, lamp, picture, 1 / 255.0);
}

void AddNoise(const Shot& shot, Image& picture, cv::RNG& random) {
    cv::Mat1s grain(picture.size());
    random.fill(grain, cv::RNG::NORMAL, 0, shot.noise);
    cv::Mat noise;
    cv::merge(std::vector<cv::Mat>{grain, grain, grain, cv::Mat1s::zeros(grain.size())}, noise);
    cv::add(picture, noise, picture, cv::noArray(), CV_8U);
}

}  // namespace

Shot Shot::Rough(cv::Size frame, Random& random) {
    return {.frame = frame,
            .turn = random.Float(0, 360),
            .slant = random.Float(0, 30),
            .slantTowards = random.Float(0, 360),
            .blur = random.Float(0.4f, 1.2f),
            .noise = random.Float(2, 6),
            .light = random.Float(0.7f, 1),
            .shade = random.Float(0.2f, 0.55f),
            .seed = random.Next()};
}

cv::Point2f Shot::Project(cv::Point2f onTable) const {
    const cv::Vec3d image = TableToPicture(*this) * cv::Vec3d(onTable.x, onTable.y, 1);
    return cv::Point2d(image[0], image[1]) / image[2];
}

bool Shot::Shows(const cv::Rect2f& area) const {
    const cv::Rect2f inside(kPictureMargin, kPictureMargin, frame.width - 2 * kPictureMargin,
                            frame.height - 2 * kPictureMargin);
    for (float x : {area.x, area.br().x}) {
        for (float y : {area.y, area.br().y}) {
            if (!inside.contains(Project({x, y}))) return false;
        }
    }
    return true;
}

void Shot::Fit(const cv::Rect2f& area) {
    target = (area.tl() + area.br()) / 2;
    zoom = frame.width / std::max(area.width, area.height);
    while (!Shows(area)) zoom *= 0.98f;
}

Image Shot::Photograph(const Table& table) const {
    cv::RNG random(seed);
    Image picture = Expose(*this, table);
    if (blur > 0) cv::GaussianBlur(picture, picture, {}, blur);
    if (light < 1 || shade > 0) Illuminate(*this, picture, random);
    if (noise > 0) AddNoise(*this, picture, random);
    return picture;
}

std::vector<std::uint8_t> BottomRowFirst(const Image& picture) {
    Image flipped;
    cv::flip(picture, flipped, 0);
    return {flipped.datastart, flipped.dataend};
}

}  // namespace Webcam
