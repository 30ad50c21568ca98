#pragma once

#include <memory>

#include "engine/draw/GraphicsDevice.h"

class PictureCache;
class QImage;

/// Paints draw lists with Qt, on the CPU: to the window's picture, and to any other.
class QtGraphics : public GraphicsDevice {
public:
    QtGraphics();
    ~QtGraphics() override;

    Sprite::Shape Measure(const Sprite& sprite) override;
    std::shared_ptr<const TextLayout> Typeset(const std::vector<TextRun>& runs, const TextStyle& style,
                                              float maxWidth) override;
    Bitmap Paint(const DrawList& list, Vector2Int size) override;
    Bitmap Rasterize(const Sprite& sprite, Vector2Int size) override;
    Bytes EncodePng(const Bitmap& bitmap) override;
    Bytes EncodeJpeg(const Bitmap& bitmap, int quality) override;
    Bitmap ReadPicture(const std::string& path) override;

    /// Paints what the list shows within `areas`, and leaves the rest of `target` alone.
    void PaintAreas(const DrawList& list, const std::vector<Rect>& areas, QImage& target);

private:
    std::unique_ptr<PictureCache> pictures;
};

/// The picture of the screen, which is kept from frame to frame so that only what changed is painted.
class FrameBuffer {
public:
    explicit FrameBuffer(QtGraphics& graphics);
    ~FrameBuffer();

    /// Brings the picture up to date, and returns the areas that it painted.
    std::vector<Rect> Update();
    /// Makes the next update paint everything.
    void Invalidate() { shown.clear(); }
    const QImage& Picture() const { return *picture; }
    Bitmap Copy() const;

private:
    QtGraphics& graphics;
    std::unique_ptr<QImage> picture;
    DrawList shown;
};
