#include "platform/PictureCache.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/QtTypes.h"

namespace {

constexpr qsizetype kBudget = 64 << 20;

/// The root's attribute data-pivot="x y".
std::optional<QPointF> ReadPivot(const QByteArray& document) {
    QXmlStreamReader reader(document);
    reader.readNextStartElement();
    const QStringList numbers = reader.attributes().value("data-pivot").toString().split(' ');
    if (numbers.size() != 2) return std::nullopt;
    return QPointF(numbers[0].toDouble(), numbers[1].toDouble());
}

/// Also marks a picture without any transparency as such, so that painting it is a plain copy.
void ApplyTint(QImage& image, QRgb tint) {
    const bool isWhite = tint == qRgb(255, 255, 255);
    QRgb common = ~QRgb(0);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), size_t(image.sizeInBytes()) / sizeof(QRgb))) {
        common &= pixel;
        if (isWhite) continue;
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
    }
    if (qAlpha(common) == 255) image.reinterpretAsFormat(QImage::Format_RGB32);
}

void PaintSlices(QPainter& painter, const QImage& source, QSize size, Insets border, float scale) {
    const auto cuts = [&](int length, float first, float last) {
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
    for (float y = 0; y < float(size.height()); y += std::max(pitch.y, 1.0f)) {
        for (float x = 0; x < float(size.width()); x += std::max(pitch.x, 1.0f))
            painter.drawImage(qRound(x), qRound(y), tile);
    }
}

}  // namespace

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

Sprite::Shape PictureCache::Measure(const Sprite& sprite) {
    return DrawingOf(sprite).shape;
}

PictureCache::Drawing& PictureCache::DrawingOf(const Sprite& sprite) {
    Drawing& drawing = drawings[sprite.Identity()];
    if (drawing.renderer) return drawing;

    drawing.renderer = std::make_unique<QSvgRenderer>();
    Log::Guarded([&] {
        const QByteArray document = QByteArray::fromStdString(sprite.ReadSvg());
        if (!drawing.renderer->load(document) || drawing.renderer->viewBoxF().isEmpty()) {
            throw FileError(sprite.Path(), "not a valid SVG drawing");
        }
        const QRectF box = drawing.renderer->viewBoxF();
        const QPointF pivot = ReadPivot(document).value_or(box.center()) - box.topLeft();
        drawing.shape = {Vector2(box.width(), box.height()), Vector2(pivot.x(), pivot.y())};
    });
    return drawing;
}

QImage PictureCache::Get(const PictureShape& shape, QSize pixels, Color tint, float scale, Turn turn) {
    const bool isComposed = shape.mode != PictureShape::Mode::Stretched;
    const Insets& border = shape.border;
    const Key key{shape.sprite.Identity(),
                  pixels.width(),
                  pixels.height(),
                  ToQt(tint).rgb(),
                  turn,
                  shape.mode,
                  {isComposed ? scale * shape.unit : 0, border.left, border.top, border.right, border.bottom}};
    if (const auto found = index.find(key); found != index.end()) {
        entries.splice(entries.begin(), entries, found->second);
        return found->second->image;
    }

    QImage image = isComposed ? Compose(shape, pixels, scale * shape.unit) : Rasterize(shape.sprite, pixels);
    if (turn != Turn()) image = image.transformed(QTransform(turn.xx, turn.xy, turn.yx, turn.yy, 0, 0));
    ApplyTint(image, key.tint);
    index[key] = entries.insert(entries.begin(), {key, shape.sprite, image});
    bytes += image.sizeInBytes();
    Trim();
    return image;
}

QImage PictureCache::Rasterize(const Sprite& sprite, QSize pixels) {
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

void PictureCache::Trim() {
    while (bytes > kBudget && entries.size() > 1) {
        bytes -= entries.back().image.sizeInBytes();
        index.erase(entries.back().key);
        entries.pop_back();
    }
}
