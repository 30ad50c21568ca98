/*
 * Turns sprites and boxes into finished images and keeps them in a list ordered by last use, with
 * a hash index into that list and a running total of bytes. Both Get functions reduce a request to
 * a key and give Remember a function that paints, which runs only when the key is new. For
 * pictures, that function goes through Compose or Rasterize, then the turn, then the tint. The
 * list, the index and the byte count have to change together, which happens in Remember and Forget
 * alone.
 */
#include "platform/PictureCache.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <limits>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "platform/QtTypes.h"

namespace {

// In bytes, at four to a pixel: a picture of 1920 by 1080 takes about 7.9 MiB, so eight of them
// fit.
constexpr qsizetype kBudget = 64 << 20;
/// Beyond this, a picture that the game has not drawn for `kForgetAfter` seconds goes.
constexpr qsizetype kKept = 16 << 20;
constexpr double kForgetAfter = 20;

/// The root's attribute data-pivot="x y".
std::optional<QPointF> ReadPivot(const QByteArray& document) {
    QXmlStreamReader reader(document);
    reader.readNextStartElement();
    const QStringList numbers = reader.attributes().value("data-pivot").toString().split(' ');
    // A missing attribute splits into one empty part and a doubled space makes three, so both mean
    // no pivot. A part that is not a number reads as 0.
    if (numbers.size() != 2) return std::nullopt;
    return QPointF(numbers[0].toDouble(), numbers[1].toDouble());
}

// Views all rows as one run, which holds only for formats of four bytes a pixel. bits() detaches,
// so writing here leaves other copies of the image unchanged.
std::span<QRgb> PixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), size_t(image.sizeInBytes()) / sizeof(QRgb)};
}

void ApplyTint(QImage& image, QRgb tint) {
    if (tint == qRgb(255, 255, 255)) return;
    for (QRgb& pixel : PixelsOf(image)) {
        // A red of 200 under a tint of 128 becomes 200 * 128 / 255 = 100. Channels can only shrink
        // while alpha stays, so a premultiplied pixel remains valid.
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
    }
}

/// Painting a picture without an alpha channel is a plain copy. Rounding leaves solid pictures a hair short of opaque.
void DropNeedlessAlpha(QImage& image) {
    if (std::ranges::all_of(PixelsOf(image), [](QRgb pixel) { return qAlpha(pixel) >= 250; }))
        image.convertTo(QImage::Format_RGB32);
}

void PaintSlices(QPainter& painter, const QImage& source, QSize size, Insets border, float scale) {
    const auto cuts = [&](int length, float first, float last) {
        // Borders that do not fit shrink together: 20 and 20 at scale 1 in a length of 30 give
        // 0.75, so the cuts are 0, 15, 15, 30 and the middle vanishes. The small floor avoids
        // dividing by zero when there is no border.
        const float shrink = std::min(scale, float(length) / std::max(first + last, 1e-3f));
        return std::array{0, qRound(first * shrink), length - qRound(last * shrink), length};
    };
    const auto fromX = cuts(source.width(), border.left, border.right);
    const auto fromY = cuts(source.height(), border.top, border.bottom);
    const auto toX = cuts(size.width(), border.left, border.right);
    const auto toY = cuts(size.height(), border.top, border.bottom);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto slice = [&](const auto& xs, const auto& ys) {
                return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
            };
            if (!slice(fromX, fromY).isEmpty()) painter.drawImage(slice(toX, toY), source, slice(fromX, fromY));
        }
    }
}

void PaintTiles(QPainter& painter, const QImage& tile, QSize size, Vector2 pitch) {
    // The pitch stays fractional, so rounding errors do not add up: 10.4 puts tiles at 0, 10, 21
    // and 31. The floor of 1 makes sure that the loop advances.
    for (float y = 0; y < float(size.height()); y += std::max(pitch.y, 1.0f)) {
        for (float x = 0; x < float(size.width()); x += std::max(pitch.x, 1.0f))
            painter.drawImage(qRound(x), qRound(y), tile);
    }
}

}  // namespace

void PaintBox(QPainter& painter, const BoxShape& box, Vector2 size, Color color) {
    // A pen straddles its path, so the path moves in by half the outline to keep the whole stroke
    // within `size`. The radius shrinks equally: 10 in a box of 100 by 12 with an outline of 4 is
    // first cut to 6, then to 4.
    const float inset = box.outlineWidth / 2;
    const float radius = std::max(0.0f, std::min({box.radius, size.x / 2, size.y / 2}) - inset);
    painter.setPen(inset > 0 ? QPen(ToQt(box.outlineColor), box.outlineWidth) : QPen(Qt::NoPen));
    painter.setBrush(ToQt(color));
    painter.drawRoundedRect(ToQt(Rect{{}, size}.Grown(-inset)), radius, radius);
}

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

Sprite::Shape PictureCache::Measure(const Sprite& sprite) {
    return DrawingOf(sprite).shape;
}

PictureCache::Drawing& PictureCache::DrawingOf(const Sprite& sprite) {
    Drawing& drawing = drawings[sprite.Identity()];
    if (drawing.renderer) return drawing;

    // Set before loading, so a sprite that is missing or fails to load is not tried again and
    // keeps the default shape.
    drawing.renderer = std::make_unique<QSvgRenderer>();
    if (sprite.IsMissing()) return drawing;
    Log::Guarded([&] {
        const QByteArray document = QByteArray::fromStdString(sprite.ReadSvg());
        if (!drawing.renderer->load(document) || drawing.renderer->viewBoxF().isEmpty()) {
            throw FileError(sprite.Path(), "not a valid SVG drawing");
        }
        const QRectF box = drawing.renderer->viewBoxF();
        // Relative to the view box: for "10 0 40 20", a pivot of "30 5" becomes (20, 5), and
        // without one the centre gives (20, 10).
        const QPointF pivot = ReadPivot(document).value_or(box.center()) - box.topLeft();
        drawing.shape = {Vector2(box.width(), box.height()), Vector2(pivot.x(), pivot.y())};
    });
    return drawing;
}

template <class Make>
QImage PictureCache::Remember(const Key& key, const Sprite& sprite, Make make) {
    const double now = Time::RealNow();
    if (const auto found = index.find(key); found != index.end()) {
        // Splicing moves the node without invalidating the iterator that the index holds.
        entries.splice(entries.begin(), entries, found->second);
        found->second->lastUse = now;
        return found->second->image;
    }
    QImage image = make();
    DropNeedlessAlpha(image);
    // The new picture counts towards both bounds but is not in the list yet, so it cannot be
    // evicted itself. One larger than the whole budget empties the list and is still kept.
    bytes += image.sizeInBytes();
    // No time of use reaches infinity, so this pass goes by size alone, while the next spares what
    // was used in the last `kForgetAfter` seconds.
    Forget(kBudget, std::numeric_limits<double>::infinity());
    Forget(kKept, now - kForgetAfter);
    index[key] = entries.insert(entries.begin(), {key, sprite, image, now});
    return image;
}

/// Down to `bound` bytes, the least recently used first, as long as they were last used before `usedSince`. A game
/// that starts again starts its clock again, and what the last one used counts as old.
void PictureCache::Forget(std::size_t bound, double usedSince) {
    const double now = Time::RealNow();
    while (std::size_t(bytes) > bound && !entries.empty()) {
        const double lastUse = entries.back().lastUse;
        // Entries further forward were used later still, so the search can end here. After a
        // restart, a stamp of 500 with the clock at 3 fails the second test, and the entry goes.
        if (lastUse >= usedSince && lastUse <= now) return;
        bytes -= entries.back().image.sizeInBytes();
        // The key is read from the entry, so this must come before the entry is removed.
        index.erase(entries.back().key);
        entries.pop_back();
    }
}

QImage PictureCache::Get(const PictureShape& shape, QSize pixels, Color tint, float scale, PictureTurn turn) {
    const bool isComposed = shape.mode != PictureShape::Mode::Stretched;
    const Insets& border = shape.border;
    // A stretched picture does not depend on the scale, so it stores 0 and requests at different
    // scales share an image. The tint's alpha is left out because the painter applies it as
    // opacity.
    const Key key{shape.sprite.Identity(),
                  pixels.width(),
                  pixels.height(),
                  ToRgba(tint.WithAlpha(1)),
                  turn,
                  shape.mode,
                  {isComposed ? scale * shape.unit : 0, border.left, border.top, border.right, border.bottom}};
    return Remember(key, shape.sprite, [&] {
        QImage image = isComposed ? Compose(shape, pixels, scale * shape.unit) : Rasterize(shape.sprite, pixels);
        // A quarter turn swaps the sides, so 40 by 20 comes out as 20 by 40. transformed() shifts
        // the result back to the origin, which is why no offset is given.
        if (turn != PictureTurn()) image = image.transformed(QTransform(turn.xx, turn.xy, turn.yx, turn.yy, 0, 0));
        ApplyTint(image, key.tint);
        return image;
    });
}

QImage PictureCache::Get(const BoxShape& box, QSize pixels, Color color) {
    const Key key{.width = pixels.width(),
                  .height = pixels.height(),
                  .tint = ToRgba(color),
                  .measures = {box.radius, box.outlineWidth},
                  .outline = ToRgba(box.outlineColor)};
    return Remember(key, {}, [&] {
        QImage image = ClearImage(pixels);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintBox(painter, box, Vector2(pixels.width(), pixels.height()), color);
        return image;
    });
}

QImage PictureCache::Rasterize(const Sprite& sprite, QSize pixels) {
    // Premultiplying before the smooth scaling keeps the colour of transparent pixels from
    // bleeding into the edges.
    if (const Bitmap* bitmap = sprite.GetBitmap()) {
        return ToQt(*bitmap)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied)
            .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image = ClearImage(pixels);
    QPainter painter(&image);
    DrawingOf(sprite).renderer->render(&painter, image.rect());
    return image;
}

QImage PictureCache::Compose(const PictureShape& shape, QSize pixels, float scale) {
    const Vector2 natural = shape.sprite.Size() * scale;
    // The tile is rounded up to whole pixels while `natural` stays exact as the pitch, so
    // neighbouring tiles overlap slightly instead of leaving gaps.
    const QImage source = Rasterize(shape.sprite, {qCeil(natural.x), qCeil(natural.y)});
    QImage image = ClearImage(pixels);
    QPainter painter(&image);
    if (shape.mode == PictureShape::Mode::Sliced) {
        PaintSlices(painter, source, pixels, shape.border, scale);
    } else {
        PaintTiles(painter, source, pixels, natural);
    }
    return image;
}
