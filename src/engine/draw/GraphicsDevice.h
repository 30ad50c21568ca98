#pragma once

#include "engine/draw/DrawList.h"

/// The device that knows fonts and picture formats, and paints draw lists.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Logs a drawing that cannot be read, and gives it no size.
    virtual Sprite::Shape Measure(const Sprite& sprite) = 0;
    virtual std::shared_ptr<const TextLayout> Typeset(const std::vector<TextRun>& runs, const TextStyle& style,
                                                      float maxWidth) = 0;
    /// On a transparent ground.
    virtual Bitmap Paint(const DrawList& list, Vector2Int size) = 0;
    virtual Bitmap Rasterize(const Sprite& sprite, Vector2Int size) = 0;

    virtual Bytes EncodePng(const Bitmap& bitmap) = 0;
    /// What is transparent comes out white. The quality goes from 0 to 100.
    virtual Bytes EncodeJpeg(const Bitmap& bitmap, int quality) = 0;
    /// Reads a PNG or JPEG file. Throws a `FileError` when it cannot.
    virtual Bitmap ReadPicture(const std::string& path) = 0;
};
