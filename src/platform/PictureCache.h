#pragma once

#include <QImage>
#include <list>
#include <map>
#include <memory>

#include "engine/draw/DrawList.h"

class QSvgRenderer;

/// One of the eight ways to lay a picture on the pixel grid: the images of its x and y axes.
struct Turn {
    int xx = 1, xy = 0, yx = 0, yy = 1;

    auto operator<=>(const Turn&) const = default;
};

/// Rasterises a drawing once for each size, turn and tint, and forgets those that were not used for longest.
class PictureCache {
public:
    PictureCache();
    ~PictureCache();

    Sprite::Shape Measure(const Sprite& sprite);
    /// `pixels` is the size before the turn, and `scale` the pixels to one of the shape's units.
    QImage Get(const PictureShape& shape, QSize pixels, Color tint = kWhite, float scale = 1, Turn turn = {});
    /// Nothing is kept.
    QImage Rasterize(const Sprite& sprite, QSize pixels);

private:
    struct Key {
        const void* sprite;
        int width, height;
        QRgb tint;
        Turn turn;
        PictureShape::Mode mode;
        std::array<float, 5> slicing;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Key key;
        /// Keeps the sprite's identity from being reused.
        Sprite sprite;
        QImage image;
    };
    struct Drawing {
        std::unique_ptr<QSvgRenderer> renderer;
        Sprite::Shape shape;
    };

    Drawing& DrawingOf(const Sprite& sprite);
    QImage Compose(const PictureShape& shape, QSize pixels, float scale);
    void Trim();

    std::map<const void*, Drawing> drawings;
    /// The most recently used first.
    std::list<Entry> entries;
    std::map<Key, std::list<Entry>::iterator> index;
    qsizetype bytes = 0;
};
