#include "webcam/Shot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "base/Geometry.h"

namespace Webcam {
namespace {

// RGB: the sensor and the camera know no alpha. Light falls on the sensor as it is, from 0 to 1; the camera hands
// out its levels as screens show them, in bytes.
using Light = cv::Mat3f;
using Colour = cv::Mat3b;

/// In picture widths: a lens that takes in about 60 degrees.
constexpr double kFocalLength = 0.87;
constexpr float kPictureMargin = 4;
const cv::Vec4b kFloor(84, 88, 96, 255);

/// Points at which each pixel of the sensor samples the light, each at its own distance across and down, so that an
/// edge at any place and turn falls between some of them: a pixel that it crosses takes its share to about a ninth.
constexpr int kSamples = 9;
constexpr int kSampleStep = 2;  // from one sample down to the next, in ninths of a pixel

/// The light of a level of a picture, and back: screens and cameras spend more levels on the dark.
double LightOf(double level) {
    const double share = level / 255;
    return share <= 0.04045 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
}

double LevelOf(double light) {
    return 255 * (light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055);
}

const std::array<float, 256> kLightOfLevel = [] {
    std::array<float, 256> light;
    for (int level = 0; level < 256; ++level) light[level] = float(LightOf(level));
    return light;
}();

/// The camera's tone curve, from the sensor's light, in 16 bits, to the levels that it hands out.
Colour Levels(const cv::Mat& sensorLight) {
    static const std::vector<std::uint8_t> kLevelOfLight = [] {
        std::vector<std::uint8_t> level(65536);
        for (int light = 0; light < 65536; ++light)
            level[light] = cv::saturate_cast<std::uint8_t>(LevelOf(light / 65535.0));
        return level;
    }();
    Colour levels(sensorLight.size());
    const cv::Mat3w light = sensorLight;
    std::transform(light.begin(), light.end(), levels.begin(), [](const cv::Vec3w& pixel) {
        return cv::Vec3b(kLevelOfLight[pixel[0]], kLevelOfLight[pixel[1]], kLevelOfLight[pixel[2]]);
    });
    return levels;
}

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

/// The lens's bending about the middle of the picture, which grows with the square of the distance from there.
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
    double strength;  // for a distance squared, in pixels
};

/// Each pixel of the sensor takes the mean of the light that falls on all of it, so that a sharp edge leaves one
/// pixel between its sides, at whatever place and angle it crosses. The table is sampled, not smoothed, and its
/// levels are taken as light before they are added up.
Light Expose(const Shot& shot, const Table& table) {
    const cv::Matx33d toTable = TableToPicture(shot).inv();
    const Barrel barrel(shot);
    const Image& top = table.Top();
    std::array<cv::Point2d, kSamples> samples;
    for (int i = 0; i < kSamples; ++i) {
        samples[i] = {(i + 0.5) / kSamples - 0.5, (i * kSampleStep % kSamples + 0.5) / kSamples - 0.5};
    }
    Light picture(shot.frame);
    cv::parallel_for_(cv::Range(0, picture.rows), [&, toTable](const cv::Range& rows) {
        const int columns = top.cols;
        const int tableRows = top.rows;
        for (int y = rows.start; y < rows.end; ++y) {
            cv::Vec3f* out = picture[y];
            for (int x = 0; x < picture.cols; ++x) {
                float red = 0, green = 0, blue = 0;
                for (const cv::Point2d& sample : samples) {
                    const cv::Point2d point = barrel.Straighten(cv::Point2d(x, y) + sample);
                    const double scale = 1 / (toTable(2, 0) * point.x + toTable(2, 1) * point.y + toTable(2, 2));
                    const int column =
                        cvFloor((toTable(0, 0) * point.x + toTable(0, 1) * point.y + toTable(0, 2)) * scale + 0.5);
                    const int row =
                        cvFloor((toTable(1, 0) * point.x + toTable(1, 1) * point.y + toTable(1, 2)) * scale + 0.5);
                    const bool onTable =
                        scale > 0 && unsigned(column) < unsigned(columns) && unsigned(row) < unsigned(tableRows);
                    const cv::Vec4b& light = onTable ? top(row, column) : kFloor;
                    red += kLightOfLevel[light[0]];
                    green += kLightOfLevel[light[1]];
                    blue += kLightOfLevel[light[2]];
                }
                out[x] = cv::Vec3f(red, green, blue) / kSamples;
            }
        }
    });
    return picture;
}

void Illuminate(const Shot& shot, Light& picture, cv::RNG& random) {
    cv::Mat1f patches(3, 4);
    random.fill(patches, cv::RNG::UNIFORM, 0, 1);
    cv::normalize(patches, patches, shot.light * (1 - shot.shade), shot.light, cv::NORM_MINMAX);
    cv::Mat1f light;
    cv::resize(patches, light, picture.size(), 0, 0, cv::INTER_CUBIC);
    Light lamp;
    cv::cvtColor(light, lamp, cv::COLOR_GRAY2RGB);
    cv::multiply(picture, lamp, picture);
}

/// The colour that the filter lets through to each pixel: red at even rows and columns, blue at odd ones.
cv::Mat1f Filter(const Light& picture) {
    cv::Mat1f sensor(picture.size());
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x) sensor(y, x) = picture(y, x)[y % 2 + x % 2];
    }
    return sensor;
}

/// What the sensor holds, in 16 bits. Its grain grows with the square root of the light, as the photons come, and is
/// `noise` levels at mid grey.
cv::Mat Read(const Shot& shot, const cv::Mat& light, cv::RNG& random) {
    cv::Mat sensor = light.clone();
    if (shot.noise > 0) {
        const double midGrey = LightOf(128);
        const double levelsPerLight = (LevelOf(midGrey * 1.01) - LevelOf(midGrey * 0.99)) / (0.02 * midGrey);
        cv::Mat grain(light.size(), light.type()), spread;
        random.fill(grain, cv::RNG::NORMAL, 0, shot.noise / levelsPerLight / std::sqrt(midGrey));
        cv::sqrt(cv::max(light, 0), spread);
        sensor += grain.mul(spread);
    }
    sensor.convertTo(sensor, CV_16U, 65535);
    return sensor;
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
    Light onSensor = Expose(*this, table);
    if (blur > 0) cv::GaussianBlur(onSensor, onSensor, {}, blur);
    if (light < 1 || shade > 0) Illuminate(*this, onSensor, random);

    // The sensor, and the camera, which fills in the colours that the filter kept from each pixel.
    Colour picture;
    if (camera.mosaic) {
        cv::Mat colours;
        cv::cvtColor(Read(*this, Filter(onSensor), random), colours, cv::COLOR_BayerBG2RGB);
        picture = Levels(colours);
    } else {
        picture = Levels(Read(*this, onSensor, random));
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
