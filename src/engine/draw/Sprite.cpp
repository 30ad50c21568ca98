/*
 * Gives sprites their shared sources. A sprite is just a pointer to a Source, and two are equal
 * when they point to the same one. Names and SVG documents are interned, so equal ones meet in one
 * source, while a bitmap gets a new source each time a sprite is made from it.
 */
#include "engine/draw/Sprite.h"

#include <map>

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Markup.h"
#include "base/Xml.h"
#include "engine/Engine.h"
#include "engine/draw/GraphicsDevice.h"

namespace {

std::string PathOf(const std::string& name) {
    return Assets::Path("art/" + name + ".svg");
}

}  // namespace

struct Sprite::Source {
    std::string name;
    std::string document;
    SharedBitmap bitmap;
    // Stays empty until GetShape measures it; for bitmaps it is set from the start.
    std::optional<Shape> shape;
    bool isMissing = false;
};

std::shared_ptr<Sprite::Source> Sprite::Intern(const std::string& name, const std::string& document) {
    static std::map<std::string, std::shared_ptr<Source>> known;
    // Callers leave either the name or the document empty, so the joined text is the one that is
    // set. The map holds its sources until the program ends.
    auto& source = known[name + document];
    // Returning here for a known picture is what keeps a missing file from being logged again.
    if (source) return source;
    source = std::make_shared<Source>(Source{name, document});
    // Named, not drawn: a picture that the art lacks shows on a screen that nobody has opened yet.
    if (!name.empty() && !Files::Exists(PathOf(name))) {
        source->isMissing = true;
        Log::Error(PathOf(name) + ": there is no such picture");
    }
    return source;
}

Sprite::Sprite(const std::string& name) : source(name.empty() ? nullptr : Intern(name, "")) {}

Sprite::Sprite(SharedBitmap bitmap) {
    // Leaves `source` null, so the sprite counts as none.
    if (!bitmap || bitmap->IsEmpty()) return;
    const Vector2 size(bitmap->width, bitmap->height);
    // The pivot is the middle: (32, 16) for a bitmap of 64 by 32.
    source = std::make_shared<Source>(Source{.bitmap = std::move(bitmap), .shape = Shape{size, size / 2.0f}});
}

Sprite Sprite::FromSvg(const std::string& document) {
    Sprite sprite;
    sprite.source = Intern("", document);
    return sprite;
}

bool Sprite::Exists(const std::string& name) {
    return !name.empty() && Files::Exists(PathOf(name));
}

bool Sprite::IsMissing() const {
    return source && source->isMissing;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return source ? source->name : none;
}

Sprite::Shape Sprite::GetShape() const {
    if (!source) return {};
    // Kept in the shared source, so one measurement serves all copies of the sprite.
    if (!source->shape) source->shape = Device<GraphicsDevice>().Measure(*this);
    return *source->shape;
}

const Bitmap* Sprite::GetBitmap() const {
    return source ? source->bitmap.get() : nullptr;
}

std::string Sprite::Path() const {
    return PathOf(Name());
}

std::string Sprite::ReadSvg() const {
    if (Name().empty()) return source->document;
    std::string document = Markup::ReadFile(Path());
    try {
        CheckXml(document);
    } catch (const Markup::Refusal& refusal) {
        // Turns the refusal into a FileError that carries the file's path.
        throw FileError(Path(), refusal.what());
    }
    return document;
}
