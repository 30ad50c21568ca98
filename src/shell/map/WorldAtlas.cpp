/*
 * Loads the atlas from JSON into three maps: places by world, bends by route and lessons by
 * edition. Journey joins them with the running edition's module configuration into a list of
 * stops, and Route turns two such stops into points to draw a line through.
 */
#include "shell/map/WorldAtlas.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/animation/Curve.h"
#include "shell/config/GameConfig.h"

namespace {

constexpr Vector2 kMiddleOfMap{800, 500};
constexpr int kRouteSteps = 24;
constexpr const char* kTermGroup = "WorldMap/PopUps/";

// Moves the origin to the middle of the map and turns the y axis over: (1000, 300) in the file
// becomes (200, 200).
Vector2 ReadPoint(const Json& point) {
    return {point.at(0).get<float>() - kMiddleOfMap.x, kMiddleOfMap.y - point.at(1).get<float>()};
}

WorldAtlas::Lesson ReadLesson(const Json& json) {
    WorldAtlas::Lesson lesson{.infoTerm = kTermGroup + json.at("info").get<std::string>()};
    for (const Json& block : json.at("blocks")) lesson.blocks.push_back(ParseBlockKind(block.get<std::string>()));
    return lesson;
}

}  // namespace

std::string WorldAtlas::Stop::Art(std::string_view picture) const {
    return Text::Format("worlds/{0}/{1}", world, picture);
}

std::string WorldAtlas::Stop::TermOf(std::string_view text) const {
    // Look 3 with the text "Message" gives "WorldMap/PopUps/M3_Message".
    return Text::Format("{0}M{1}_{2}", kTermGroup, place.look, text);
}

WorldAtlas::WorldAtlas(const std::string& path) {
    ReadJsonFile(path, [this](const Json& json) {
        for (const auto& [world, place] : json.at("places").items()) {
            // The values are matched to the members of Place by position, so the order here must
            // follow the struct.
            places[world] = {place.at("look"), place.at("name"), place.at("host"), place.at("part"),
                             ReadPoint(place.at("at"))};
        }
        for (const auto& [route, points] : json.at("routes").items()) {
            bends[route] = {ReadPoint(points.at(0)), ReadPoint(points.at(1))};
        }
        for (const auto& [edition, modules] : json.at("lessons").items()) {
            for (const Json& lesson : modules) lessons[edition].push_back(ReadLesson(lesson));
        }
    });
}

std::vector<WorldAtlas::Stop> WorldAtlas::Journey() const {
    const GameConfig& edition = GameConfigManager::instance()->GameConfig;
    std::vector<Stop> stops;
    for (const GameConfig::ModConfig& config : edition.ModulesConfiguration) {
        // The size before the push serves twice: the first stop becomes module 1 and takes lesson
        // 0. Lessons must therefore stand in the order of the edition's modules.
        stops.push_back({.module = int(stops.size()) + 1,
                         .levelCount = int(config.module.size()),
                         .world = config.world,
                         .nameTerm = config.nameTerm,
                         .place = places.at(config.world),
                         .lesson = lessons.at(edition.name).at(stops.size())});
    }
    return stops;
}

std::vector<Vector2> WorldAtlas::Route(const Stop& from, const Stop& to) const {
    const Vector2 start = from.place.position;
    const Vector2 end = to.place.position;
    const auto bend = bends.find(from.world + "-" + to.world);
    // Keys have a direction, "from-to". A pair without an entry gets a straight line of two
    // points.
    if (bend == bends.end()) return {start, end};

    const auto [first, second] = bend->second;
    std::vector<Vector2> points;
    // Both ends are included, so 24 steps give 25 points.
    for (int step = 0; step <= kRouteSteps; ++step) {
        const float t = float(step) / kRouteSteps;
        // Blending two quadratic curves that share their inner points yields the cubic one, which
        // starts at t = 0 and ends at t = 1.
        points.push_back(Lerp(Bezier(start, first, second, t), Bezier(first, second, end, t), t));
    }
    return points;
}
