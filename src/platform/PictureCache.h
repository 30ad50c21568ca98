#pragma once

#include <QImage>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/draw/DrawList.h"

class QSvgRenderer;

/// Fills the rectangle from the origin to `size`.
void PaintBox(QPainter& painter, const BoxShape& box, Vector2 size, Color color);

/// One of the eight ways to lay a picture on the pixel grid: the images of its x and y axes.
struct PictureTurn {
    int xx = 1, xy = 0, yx = 0, yy = 1;

    bool operator==(const PictureTurn&) const = default;
};

/// Rasterises a drawing once for each size, turn and tint. It forgets those that were not used for longest when it is
/// full, and beyond a few screens' worth those that the game has not drawn for a while: the pictures of screens long
/// left would otherwise fill it in a long session, and a child plays for hours.
class PictureCache {
public:
    PictureCache();
    ~PictureCache();

    Sprite::Shape Measure(const Sprite& sprite);
    /// `pixels` is the size before the turn, and `scale` the pixels to one of the shape's units.
    QImage Get(const PictureShape& shape, QSize pixels, Color tint = kWhite, float scale = 1, PictureTurn turn = {});
    /// `box` is measured in pixels.
    QImage Get(const BoxShape& box, QSize pixels, Color color);
    /// Nothing is kept.
    QImage Rasterize(const Sprite& sprite, QSize pixels);

private:
    struct Key {
        const void* sprite;
        int width, height;
        QRgb tint;
        PictureTurn turn;
        PictureShape::Mode mode;
        /// The scale and the border of a composed picture, or the radius and the outline width of a box.
        std::array<float, 5> measures;
        QRgb outline;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.sprite) ^ size_t(key.width) << 40 ^ size_t(key.height) << 24 ^ key.tint;
        }
    };
    struct Entry {
        Key key;
        /// Keeps the sprite's identity from being reused.
        Sprite sprite;
        QImage image;
        /// On the game's clock.
        double lastUse;
    };
    struct Drawing {
        std::unique_ptr<QSvgRenderer> renderer;
        Sprite::Shape shape;
    };

    Drawing& DrawingOf(const Sprite& sprite);
    QImage Compose(const PictureShape& shape, QSize pixels, float scale);
    template <class Make>
    QImage Remember(const Key& key, const Sprite& sprite, Make make);
    void Forget(std::size_t bound, double usedSince);

    std::map<const void*, Drawing> drawings;
    /// The most recently used first.
    std::list<Entry> entries;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
    qsizetype bytes = 0;
};
