#include "webcam/Shot.h"

#include <array>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "base/Geometry.h"

namespace Webcam {
namespace {

using Colour = cv::Mat3b;  // RGB: the sensor and the camera know no alpha

/// In picture widths: a lens that takes in about 60 degrees.
constexpr double kFocalLength = 0.87;
constexpr float kPictureMargin = 4;
const cv::Vec4b kFloor(84, 88, 96, 255);

/// Points at which each pixel of the sensor samples the light, each at its own distance across and down, so that an
/// edge at any place and turn falls between some of them: a pixel that it crosses takes its share to about a ninth.
constexpr int kSamples = 9;
constexpr int kSampleStep = 2;  // from one sample down to the next, in ninths of a pixel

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

/// Where a place on the table would be in the picture through a lens that bends nothing.
cv::Matx33d TableToPicture(const Shot& shot) {
    const double slant = Radians(shot.slant);
    const cv::Matx33d tilt(1, 0, 0, 0, std::cos(slant), 0, 0, -std::sin(slant) / (kFocalLength * shot.frame.width), 1);
    return Translation(cv::Point2d(shot.frame.width - 1, shot.frame.height - 1) / 2) * Rotation(shot.slantTowards) *
           tilt * Rotation(shot.turn - shot.slantTowards) * Scaling(shot.zoom) * Translation(-shot.target);
}

/// The lens's bending, about the middle of the picture, with distances in halves of its diagonal.
struct Barrel {
    explicit Barrel(const Shot& shot)
        : middle(cv::Point2d(shot.frame.width - 1, shot.frame.height - 1) / 2),
          strength(4 * shot.barrel /
                   (double(shot.frame.width) * shot.frame.width + shot.frame.height * shot.frame.height)) {}

    /// Where a point of the picture would be through a lens that bends nothing.
    cv::Point2d Straighten(cv::Point2d bent) const {
        const cv::Point2d out = bent - middle;
        return middle + out * (1 + strength * out.dot(out));
    }

    cv::Point2d Bend(cv::Point2d straight) const {
        cv::Point2d bent = straight;
        for (int step = 0; step < 8; ++step) {
            const cv::Point2d out = bent - middle;
            bent = middle + (straight - middle) / (1 + strength * out.dot(out));
        }
        return bent;
    }

    cv::Point2d middle;
    double strength;  // for a distance squared in pixels
};

/// Each pixel of the sensor takes the mean of the light that falls on all of it, so that a sharp edge leaves one
/// pixel between its sides, at whatever place and angle it crosses. The table is sampled, not smoothed.
Colour Expose(const Shot& shot, const Table& table) {
    const cv::Matx33d toTable = TableToPicture(shot).inv();
    const Barrel barrel(shot);
    const Image& top = table.Top();
    std::array<cv::Point2d, kSamples> samples;
    for (int i = 0; i < kSamples; ++i) {
        samples[i] = {(i + 0.5) / kSamples - 0.5, (i * kSampleStep % kSamples + 0.5) / kSamples - 0.5};
    }
    Colour picture(shot.frame);
    cv::parallel_for_(cv::Range(0, picture.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            for (int x = 0; x < picture.cols; ++x) {
                int red = 0, green = 0, blue = 0;
                for (const cv::Point2d& sample : samples) {
                    const cv::Point2d point = barrel.Straighten(cv::Point2d(x, y) + sample);
                    const double depth = toTable(2, 0) * point.x + toTable(2, 1) * point.y + toTable(2, 2);
                    const double scale = 1 / depth;
                    const int column =
                        cvFloor((toTable(0, 0) * point.x + toTable(0, 1) * point.y + toTable(0, 2)) * scale + 0.5);
                    const int row =
                        cvFloor((toTable(1, 0) * point.x + toTable(1, 1) * point.y + toTable(1, 2)) * scale + 0.5);
                    const bool onTable =
                        depth > 0 && unsigned(column) < unsigned(top.cols) && unsigned(row) < unsigned(top.rows);
                    const cv::Vec4b& light = onTable ? top(row, column) : kFloor;
                    red += light[0];
                    green += light[1];
                    blue += light[2];
                }
                picture(y, x) = cv::Vec3b((red + kSamples / 2) / kSamples, (green + kSamples / 2) / kSamples,
                                          (blue + kSamples / 2) / kSamples);
            }
        }
    });
    return picture;
}

void Illuminate(const Shot& shot, Colour& picture, cv::RNG& random) {
    cv::Mat1f patches(3, 4);
    random.fill(patches, cv::RNG::UNIFORM, 0, 1);
    cv::normalize(patches, patches, 255 * shot.light * (1 - shot.shade), 255 * shot.light, cv::NORM_MINMAX);
    cv::Mat1b light;
    cv::resize(cv::Mat1b(patches), light, picture.size(), 0, 0, cv::INTER_CUBIC);
    Colour lamp;
    cv::cvtColor(light, lamp, cv::COLOR_GRAY2RGB);
    cv::multiply(picture, lamp, picture, 1 / 255.0);
}

void AddNoise(const Shot& shot, cv::Mat& picture, cv::RNG& random) {
    cv::Mat grain(picture.size(), CV_16SC(picture.channels()));
    random.fill(grain, cv::RNG::NORMAL, 0, shot.noise);
    cv::add(picture, grain, picture, cv::noArray(), CV_8U);
}

/// The colour that the filter lets through to each pixel: red at even rows and columns, blue at odd ones.
cv::Mat1b Filter(const Colour& picture) {
    cv::Mat1b sensor(picture.size());
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x) sensor(y, x) = picture(y, x)[y % 2 + x % 2];
    }
    return sensor;
}

Colour Demosaic(const cv::Mat1b& sensor) {
    Colour picture;
    cv::cvtColor(sensor, picture, cv::COLOR_BayerBG2RGB);
    return picture;
}

void Sharpen(const Camera& camera, Colour& picture) {
    Colour smooth;
    cv::GaussianBlur(picture, smooth, {}, camera.sharpeningRadius);
    cv::addWeighted(picture, 1 + camera.sharpening, smooth, -camera.sharpening, 0, picture);
}

void Compress(const Camera& camera, Colour& picture) {
    cv::Mat bgr;
    cv::cvtColor(picture, bgr, cv::COLOR_RGB2BGR);
    std::vector<std::uint8_t> bytes;
    cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, camera.quality});
    cv::cvtColor(cv::imdecode(bytes, cv::IMREAD_COLOR), picture, cv::COLOR_BGR2RGB);
}

}  // namespace

Shot Shot::Rough(cv::Size frame, Random& random) {
    return {.frame = frame,
            .turn = random.Float(0, 360),
            .slant = random.Float(0, 30),
            .slantTowards = random.Float(0, 360),
            .barrel = random.Float(0, 0.04f),
            .blur = random.Chance(0.3f) ? 0 : random.Float(0.3f, 1.5f),
            .noise = random.Float(2, 6),
            .light = random.Float(0.7f, 1),
            .shade = random.Float(0.2f, 0.55f),
            .camera = {.mosaic = true,
                       .sharpening = random.Chance(0.6f) ? random.Float(0.3f, 1.2f) : 0,
                       .sharpeningRadius = random.Float(0.8f, 1.6f),
                       .quality = random.Int(30, 90)},
            .seed = random.Next()};
}

cv::Point2f Shot::Project(cv::Point2f onTable) const {
    const cv::Vec3d image = TableToPicture(*this) * cv::Vec3d(onTable.x, onTable.y, 1);
    return Barrel(*this).Bend(cv::Point2d(image[0], image[1]) / image[2]);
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
    // The lens: its blur spreads the light before the sensor takes the mean over each pixel, which comes to the same.
    Colour picture = Expose(*this, table);
    if (blur > 0) cv::GaussianBlur(picture, picture, {}, blur);
    if (light < 1 || shade > 0) Illuminate(*this, picture, random);

    // The sensor and the camera.
    if (camera.mosaic) {
        cv::Mat sensor = Filter(picture);
        if (noise > 0) AddNoise(*this, sensor, random);
        picture = Demosaic(sensor);
    } else if (noise > 0) {
        cv::Mat sensor = picture;
        AddNoise(*this, sensor, random);
    }
    if (camera.sharpening > 0) Sharpen(camera, picture);
    if (camera.quality > 0) Compress(camera, picture);

    Image rgba;
    cv::cvtColor(picture, rgba, cv::COLOR_RGB2RGBA);
    return rgba;
}

std::vector<std::uint8_t> BottomRowFirst(const Image& picture) {
    Image flipped;
    cv::flip(picture, flipped, 0);
    return {flipped.datastart, flipped.dataend};
}

}  // namespace Webcam
