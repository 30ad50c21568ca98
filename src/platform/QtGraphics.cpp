/*
 * Paints draw lists on the CPU. For each area, PaintAreas starts at the item that FirstVisible
 * finds and sends every item that shows there to ItemPainter, which has one overload for each kind
 * of shape. What lines up with the pixel grid is mostly blitted from cached images, and the rest
 * is painted through the item's transform by InOwnUnits. Blits give positions in pixels, so the
 * painter must be back at the identity transform after each item. FrameBuffer keeps the last list
 * beside its picture, so that an update paints only the difference.
 */
#include "platform/QtGraphics.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "base/Files.h"
#include "engine/draw/Screen.h"
#include "platform/PictureCache.h"
#include "platform/QtTextLayout.h"
#include "platform/QtTypes.h"

namespace {

/// A drawing that would be larger than this is rasterised smaller, and scaled up.
constexpr float kMostPixels = 12e6f;
// In pixels. Wider boxes are painted directly, which also limits how large a cached strip can get.
constexpr float kWidestStrip = 8192;
// The rows of the strip's middle, which are repeated down a taller box.
constexpr int kStripMiddle = 32;

/// How the mapping lays a picture on the pixel grid; nothing when it lies askew.
std::optional<PictureTurn> TurnOf(const Affine& mapping) {
    // The comparison is exact, so the slightest tilt counts as askew. A quarter turn with the axes
    // (0, 2) and (-2, 0) gives {0, 1, -1, 0}.
    const bool isUpright = mapping.x.y == 0 && mapping.y.x == 0;
    const bool isSideways = mapping.x.x == 0 && mapping.y.y == 0;
    if (!isUpright && !isSideways) return std::nullopt;
    const auto sign = [](float value) { return (value > 0) - (value < 0); };
    return PictureTurn{sign(mapping.x.x), sign(mapping.x.y), sign(mapping.y.x), sign(mapping.y.y)};
}

/// Rounded up, so that tiles leave no gaps between them.
QSize WholePixels(Vector2 size) {
    // The 0.01 absorbs float noise: 64.005 stays 64, while 64.2 becomes 65. The floor of 1 keeps
    // an image from being empty.
    return {std::max(1, qCeil(size.x - 0.01f)), std::max(1, qCeil(size.y - 0.01f))};
}

class ItemPainter {
public:
    ItemPainter(QPainter& painter, PictureCache& pictures, const DrawItem& item)
        : painter(painter), pictures(pictures), item(item) {}

    void operator()(const BoxShape& box) {
        const Rect exact = item.placement.Bounds(Own());
        if (!TurnOf(item.placement) || exact.Width() > kWidestStrip) {
            painter.setOpacity(item.opacity);
            return InOwnUnits([&] { PaintBox(painter, box, item.size, item.color); });
        }
        // Blitting is far quicker than filling. A strip holds the two ends of the box and a piece of its middle.
        const QRect whole(ToQt(exact.min).toPoint(), ToQt(exact.max).toPoint() - QPoint(1, 1));
        // A QRect includes its last pixel, hence the (1, 1) above: edges at 10 and 14 cover the
        // pixels 10 to 13. A box whose edges round to the same pixel is empty.
        if (whole.isEmpty()) return;
        const float scale = item.placement.Scale().x;
        const float radius =
            std::min({std::round(box.radius * scale), float(whole.width()) / 2, float(whole.height()) / 2});
        // Outlines go in quarters of a pixel, so 1.3 becomes 1.25, and boxes at nearly equal
        // scales can share a strip.
        const BoxShape inPixels{radius, std::round(box.outlineWidth * scale * 4) / 4, box.outlineColor};
        // Beyond this many rows from either end, neither the corners nor the outline change a row,
        // so the rows between are alike and can be repeated.
        const int end = qCeil(std::max(inPixels.radius, inPixels.outlineWidth));
        const QImage strip =
            pictures.Get(inPixels, {whole.width(), std::min(whole.height(), 2 * end + kStripMiddle)}, item.color);

        painter.setOpacity(item.opacity);
        if (strip.height() == whole.height()) return painter.drawImage(whole.topLeft(), strip);
        const auto blit = [&](int y, int fromY, int height) {
            if (height > 0) painter.drawImage(whole.x(), whole.y() + y, strip, 0, fromY, strip.width(), height);
        };
        // A box 200 high with a radius of 12 has a strip of 56 rows. Rows 0 to 11 go on top, the
        // middle fills 12 to 187 with five pieces of 32 and one of 16, and the strip's last 12
        // rows, from 44, go at 188.
        const int middleEnd = whole.height() - end;
        blit(0, 0, end);
        for (int y = end; y < middleEnd; y += kStripMiddle) blit(y, end, std::min(kStripMiddle, middleEnd - y));
        blit(middleEnd, end + kStripMiddle, end);
    }

    void operator()(const PictureShape& shape) {
        // The alpha goes into the opacity, so a picture that fades keeps using the same cached
        // image.
        painter.setOpacity(item.opacity * item.color.a);
        const Vector2 scale = item.placement.Scale();
        const Vector2 pixels = item.size * scale;
        // 6000 by 4000 is twice the limit, so both sides shrink by 0.707, to about 4243 by 2828.
        // An item without area divides by zero, and the infinity leaves 1.
        const float reduction = std::min(1.0f, std::sqrt(kMostPixels / (pixels.x * pixels.y)));
        const auto turn = TurnOf(item.placement);

        if (const Bitmap* bitmap = shape.sprite.GetBitmap(); bitmap && IsPaintedAsItIs(*bitmap, shape, pixels)) {
            InOwnUnits([&] { painter.drawImage(ToQt(Own()), ToQt(*bitmap)); }, false);
        } else if (turn && reduction == 1) {
            const QPoint corner = ToQt(item.placement.Bounds(Own()).min).toPoint();
            painter.drawImage(corner, pictures.Get(shape, WholePixels(pixels), item.color, scale.x, *turn));
        } else {
            // The transform does any turning here, so the picture is fetched without a turn.
            const QImage image = pictures.Get(shape, WholePixels(pixels * reduction), item.color, scale.x * reduction);
            InOwnUnits([&] { painter.drawImage(ToQt(Own()), image); });
        }
    }

    void operator()(const TextShape& shape) {
        painter.setOpacity(item.opacity * item.color.a);
        const Vector2 scale = item.placement.Scale();
        // The layout has to come from Typeset, which creates this type.
        const auto& layout = static_cast<const QtTextLayout&>(*shape.layout);
        const QImage& image = layout.Picture(scale, item.color.WithAlpha(1), pictures);
        const Vector2 corner(-QtTextLayout::kMargin);
        // Unlike a picture, text that is turned or mirrored does not take the quick way, since
        // only the default turn compares equal.
        if (TurnOf(item.placement) == PictureTurn())
            return painter.drawImage(ToQt(item.placement(corner)).toPoint(), image);
        InOwnUnits([&] {
            painter.drawImage(ToQt(Rect::FromSize(corner, Vector2(image.width(), image.height()) / scale)), image);
        });
    }

    void operator()(const LineShape& line) {
        painter.setOpacity(item.opacity);
        QPainterPath path(ToQt(line.points.front()));
        for (const Vector2& point : line.points) path.lineTo(ToQt(point));
        if (line.closed) path.closeSubpath();
        // Qt draws a pen of width 0 as a hairline, so no outline has to be asked for as NoPen.
        QPen pen(ToQt(item.color), line.width, line.width > 0 ? Qt::SolidLine : Qt::NoPen, Qt::RoundCap, Qt::RoundJoin);
        // Qt measures dashes in pen widths: a spacing of 12 at a width of 4 is a gap of 3. The
        // tiny dash shows as a round dot because of the round caps.
        if (line.dotSpacing > 0 && line.width > 0) pen.setDashPattern({0.001, line.dotSpacing / line.width});
        InOwnUnits([&] {
            painter.setPen(pen);
            painter.setBrush(ToQt(line.fill));
            painter.drawPath(path);
        });
    }

private:
    Rect Own() const { return {{}, item.size}; }

    /// Camera and video frames are seen once, and would only flush the cache. Qt's quick scaling serves them, unless
    /// they shrink so much that it would skip pixels.
    bool IsPaintedAsItIs(const Bitmap& bitmap, const PictureShape& shape, Vector2 pixels) const {
        // A frame 1280 pixels wide is painted directly when it is shown at least 512 wide.
        return shape.mode == PictureShape::Mode::Stretched && item.color.WithAlpha(1) == kWhite &&
               float(bitmap.width) <= 2.5f * pixels.x;
    }

    // Paints in the item's units, then restores the state that the blits of later items count on.
    // The opacity is not reset, so each overload sets its own.
    template <class Paint>
    void InOwnUnits(Paint paint, bool smoothEdges = true) {
        painter.setTransform(ToQt(item.placement));
        painter.setRenderHint(QPainter::Antialiasing, smoothEdges);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paint();
        // With either hint on, Qt forgoes its quick way of blitting.
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
        painter.resetTransform();
    }

    QPainter& painter;
    PictureCache& pictures;
    const DrawItem& item;
};

/// A picture that lies well within its bounds needs no clip of its own, which saves changing the painter's.
bool MayBeClipped(const DrawItem& item) {
    // A union equals the bounds exactly when they already contain the other rectangle. The 2
    // leaves room for rounding and smoothed edges.
    return !std::holds_alternative<PictureShape>(item.shape) ||
           item.bounds.Union(item.placement.Bounds({{}, item.size}).Grown(2)) != item.bounds;
}

/// The last item that hides all of `area`: nothing before it needs painting there.
DrawList::const_iterator FirstVisible(const DrawList& list, const Rect& area, PictureCache& pictures) {
    for (auto item = list.end(); item != list.begin();) {
        --item;
        const auto* shape = std::get_if<PictureShape>(&item->shape);
        // Bitmaps are passed over, since the test below would put each camera or video frame into
        // the cache.
        if (!shape || item->bounds.Union(area) != item->bounds || shape->sprite.GetBitmap()) continue;
        const Rect covered = item->placement.Bounds({{}, item->size});
        const bool isSolid = item->opacity * item->color.a == 1 && TurnOf(item->placement) == PictureTurn();
        // Blitting rounds to whole pixels, so an item that starts at 0.3 still covers from 0, and
        // the 0.4 allows for that. Anything above the pixel limit would be painted from a reduced
        // image.
        if (!isSolid || covered.Grown(0.4f).Union(area) != covered.Grown(0.4f) ||
            covered.Width() * covered.Height() > kMostPixels)
            continue;
        const Vector2 scale = item->placement.Scale();
        // This is the request that painting makes as well, so the picture is rasterised only once.
        // The cache drops the alpha channel of pictures that are practically solid, which is what
        // this asks about.
        if (!pictures.Get(*shape, WholePixels(item->size * scale), item->color, scale.x).hasAlphaChannel()) return item;
    }
    return list.begin();
}

Bytes Encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error(std::string("Cannot encode a picture as ") + format);
    return {buffer.data().begin(), buffer.data().end()};
}

}  // namespace

QtGraphics::QtGraphics() : pictures(std::make_unique<PictureCache>()) {}
QtGraphics::~QtGraphics() = default;

Sprite::Shape QtGraphics::Measure(const Sprite& sprite) {
    return pictures->Measure(sprite);
}

std::shared_ptr<const TextLayout> QtGraphics::Typeset(const std::vector<TextRun>& runs, const TextStyle& style,
                                                      float maxWidth) {
    return std::make_shared<QtTextLayout>(runs, style, maxWidth);
}

Bitmap QtGraphics::Paint(const DrawList& list, Vector2Int size) {
    QImage image = ClearImage({size.x, size.y});
    if (!image.isNull()) PaintAreas(list, {{{}, size}}, image);
    return ToBitmap(image);
}

void QtGraphics::PaintAreas(const DrawList& list, const std::vector<Rect>& areas, QImage& target) {
    if (areas.empty()) return;
    QPainter painter(&target);
    Rect clip;
    for (const Rect& area : areas) {
        for (auto item = FirstVisible(list, area, *pictures); item != list.end(); ++item) {
            const Rect visible = item->bounds.Intersection(area);
            if (visible.IsEmpty()) continue;
            const Rect needed = MayBeClipped(*item) ? visible : area;
            // Setting a clip is costly enough to avoid, so it is set only when it differs from the
            // last one. Items that need no clip of their own share that of the area.
            if (std::exchange(clip, needed) != needed) painter.setClipRect(ToQt(needed).toRect());
            std::visit(ItemPainter(painter, *pictures, *item), item->shape);
        }
    }
}

Bitmap QtGraphics::Rasterize(const Sprite& sprite, Vector2Int size) {
    return ToBitmap(pictures->Rasterize(sprite, {size.x, size.y}));
}

Bytes QtGraphics::EncodePng(const Bitmap& bitmap) {
    // A quality of -1 leaves the choice to Qt.
    return Encode(ToQt(bitmap), "PNG", -1);
}

Bytes QtGraphics::EncodeJpeg(const Bitmap& bitmap, int quality) {
    // JPEG has no alpha channel, so transparent parts are laid on white.
    QImage paper(bitmap.width, bitmap.height, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, ToQt(bitmap));
    return Encode(paper, "JPEG", quality);
}

Bitmap QtGraphics::ReadPicture(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    // Turns photos upright by the orientation stored in the file, and has to be set before
    // reading.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) throw FileError(path, reader.errorString().toStdString());
    return ToBitmap(image);
}

FrameBuffer::FrameBuffer(QtGraphics& graphics) : graphics(graphics), picture(std::make_unique<QImage>()) {}
FrameBuffer::~FrameBuffer() = default;

std::vector<Rect> FrameBuffer::Update() {
    if (const QSize size = WholePixels(Screen::Size()); size != picture->size()) {
        *picture = QImage(size, QImage::Format_RGB32);
        // A new QImage starts with undefined pixels, so all of it has to be painted.
        Invalidate();
    }
    DrawList list = Screen::Draw();
    const std::vector<Rect> areas = ChangedAreas(shown, list);
    graphics.PaintAreas(list, areas, *picture);
    // Taken over after painting, because the comparison above needs the list that the picture
    // still shows.
    shown = std::move(list);
    return areas;
}

Bitmap FrameBuffer::Copy() const {
    return ToBitmap(*picture);
}
