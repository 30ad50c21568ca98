/*
 * Reads a world's colours from its palette file and counts its obstacle pictures.
 */
#include "level/scenery/Look.h"

#include "base/Assets.h"
#include "base/Json.h"

namespace {

std::string PalettePath(const std::string& name) {
    return Assets::Path("art/worlds/" + name + "/palette.json");
}

std::string ObstacleName(int index) {
    return std::string("obstacle-") + char('a' + index);
}

}  // namespace

bool Look::Exists(const std::string& name) {
    return Files::IsPlainName(name) && Files::Exists(PalettePath(name));
}

// The count starts at 1, so obstacle-a is taken for granted; the search begins with obstacle-b and
// ends at the first gap.
Look Look::Load(const std::string& name) {
    Look look = ReadJsonFile(PalettePath(name), [&](const Json& palette) {
        const auto color = [&](const char* key) { return Color::Parse(palette.at(key).get<std::string>()); };
        return Look{name,           color("frame"), color("edge"),  color("waterEdge"),
                    color("water"), color("sky"),   color("accent")};
    });
    while (Sprite::Exists(look.PictureName(ObstacleName(look.obstacleCount)))) ++look.obstacleCount;
    return look;
}

// With 3 obstacles, index 4 gives 4 % 3 = 1, obstacle-b.
Sprite Look::Obstacle(int index) const {
    return Picture(ObstacleName(index % obstacleCount));
}
