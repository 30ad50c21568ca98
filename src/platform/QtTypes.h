/*
 * Converts the engine's colours, geometry and bitmaps to their Qt counterparts, and images back to
 * bitmaps.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QTransform>

#include "base/Geometry.h"
#include "engine/draw/Bitmap.h"

inline QRgb ToRgba(Color color) {
    // Clamping first keeps values outside 0 to 1 from wrapping into other channels; adding 0.5
    // rounds, so 0.5 becomes 128.
    const auto byte = [](float channel) { return int(Clamp01(channel) * 255 + 0.5f); };
    return qRgba(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

inline QColor ToQt(Color color) {
    return QColor::fromRgba(ToRgba(color));
}

inline QPointF ToQt(Vector2 point) {
    return {point.x, point.y};
}

inline QRectF ToQt(const Rect& rect) {
    return {ToQt(rect.min), ToQt(rect.max)};
}

inline QTransform ToQt(const Affine& mapping) {
    // Qt takes the images of the two axes first, then the shift.
    return {mapping.x.x, mapping.x.y, mapping.y.x, mapping.y.y, mapping.origin.x, mapping.origin.y};
}

/// The image borrows the bitmap's pixels.
inline QImage ToQt(const Bitmap& bitmap) {
    return {bitmap.rgba.data(), bitmap.width, bitmap.height, 4 * bitmap.width, QImage::Format_RGBA8888};
}

inline Bitmap ToBitmap(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    // RGBA rows of 4 bytes per pixel need no padding, so the copied bytes are exactly 4 * width *
    // height.
    return {rgba.width(), rgba.height(), Bytes(rgba.constBits(), rgba.constBits() + rgba.sizeInBytes())};
}

inline QImage ClearImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
