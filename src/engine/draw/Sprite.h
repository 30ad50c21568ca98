#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "engine/draw/Bitmap.h"

/// A picture to draw, or none. It is cheap to copy and to compare.
class Sprite {
public:
    /// In the picture's own units, with y pointing down from its upper left corner.
    struct Shape {
        Vector2 size;
        Vector2 pivot;
    };

    Sprite() = default;
    /// "objects/rock" is assets/art/objects/rock.svg. A file that is missing is logged once, when it is first named,
    /// and one that is damaged when it is first drawn; neither is drawn.
    Sprite(const std::string& name);
    Sprite(const char* name) : Sprite(std::string(name)) {}
    Sprite(SharedBitmap bitmap);
    explicit Sprite(Bitmap bitmap) : Sprite(std::make_shared<const Bitmap>(std::move(bitmap))) {}
    /// A drawing that the game makes up. Equal documents are one sprite, and are kept for good.
    static Sprite FromSvg(const std::string& document);
    /// Asks without naming, so that nothing is logged.
    static bool Exists(const std::string& name);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty unless it is a file of the art folder.
    const std::string& Name() const;
    Vector2 Size() const { return GetShape().size; }
    Shape GetShape() const;

    // For the graphics device.
    const void* Identity() const { return source.get(); }
    const Bitmap* GetBitmap() const;
    bool IsMissing() const;
    std::string Path() const;
    /// The drawing of a file of the art, refused as damaged beyond the bounds of every XML text.
    std::string ReadSvg() const;

private:
    struct Source;
    static std::shared_ptr<Source> Intern(const std::string& name, const std::string& document);

    std::shared_ptr<Source> source;
};
