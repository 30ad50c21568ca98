/*
 * Renders an SVG file into a pixel image that starts out fully transparent.
 */
#include "webcam/Art.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "base/Assets.h"

namespace Webcam {

Image Art(std::string_view name, cv::Size size) {
    const std::string path = Assets::Path("art/" + std::string(name) + ".svg");
    QSvgRenderer drawing(QString::fromStdString(path));
    if (!drawing.isValid()) throw std::runtime_error("Cannot read " + path);

    Image image(size, cv::Vec4b());
    // The canvas borrows the image's memory, so what is painted lands in `image` without a copy.
    QImage canvas(image.data, image.cols, image.rows, QImage::Format_RGBA8888);
    QPainter painter(&canvas);
    drawing.render(&painter);
    return image;
}

}  // namespace Webcam
