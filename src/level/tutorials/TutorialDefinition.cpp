/*
 * Turns a tutorial's JSON file into pages, and works out each page's play in advance as a list of
 * beats. Three legends are merged, the shared one, the tutorial's and the page's, and a later one
 * overrides the letters of an earlier one. The board is drawn into the first beat. Each step then
 * copies the last beat and changes the copy, so an index means the same figure in every beat.
 * Whatever goes wrong within a page comes out as a FileError with the page's number.
 */
#include "level/tutorials/TutorialDefinition.h"

#include <array>
#include <sstream>

#include "base/Assets.h"
#include "base/Json.h"
#include "base/Text.h"

namespace {

using Figure = Illustration::Figure;

constexpr std::string_view kExtension = ".json";

struct Facing {
    std::string_view name;
    Vector2Int step;
};
/// Clockwise.
const std::array<Facing, 4> kFacings{{{"north", {0, -1}}, {"east", {1, 0}}, {"south", {0, 1}}, {"west", {-1, 0}}}};

std::string PathOf(const std::string& name) {
    return Assets::Path("tutorials/" + name + std::string(kExtension));
}

// Needs "-" and a facing in the picture's name: "-east" gives 1. A hidden figure has an empty
// picture and so throws here, which means it can neither turn nor lead a "forward" until it is
// shown again.
size_t FacingOf(const Figure& figure) {
    for (size_t i = 0; i < kFacings.size(); ++i) {
        if (Text::Contains(figure.picture, "-" + std::string(kFacings[i].name))) return i;
    }
    throw std::invalid_argument(figure.picture + " faces nowhere");
}

// The facings lie in clockwise order, so turning is addition modulo 4. West is 3, and one quarter
// right gives (3 + 1) % 4 = 0, north. Left is three quarters: north gives (0 + 3) % 4 = 3, west.
void Turn(Figure& figure, size_t quarters) {
    const size_t facing = FacingOf(figure);
    figure.picture = Text::Replace(figure.picture, kFacings[facing].name, kFacings[(facing + quarters) % 4].name);
}

/// Reads a page's board, and works out its play step by step.
class IllustrationReader {
public:
    IllustrationReader(const Json& page, const Json& legend, std::string world)
        : rows(page.value("board", std::vector<std::string>())) {
        board.world = std::move(world);
        // A page without a board keeps size zero and no beats, and its "play" is not read.
        if (rows.empty()) return;
        board.size = {rows.front().size(), rows.size()};
        Draw(legend);
        for (const Json& step : page.value("play", Json::array())) Act(step.get<std::string>());
    }

    Illustration board;

private:
    void Draw(const Json& legend) {
        std::vector<Figure>& figures = board.beats.emplace_back().figures;
        for (int y = 0; y < board.size.y; ++y) {
            // The width comes from the first row. Each row is checked before its tiles are read by
            // that width.
            if (std::ssize(rows[y]) != board.size.x) throw std::invalid_argument("the board's rows differ in length");
            for (int x = 0; x < board.size.x; ++x) DrawTile({x, y}, legend, figures);
        }
        // Terrain sorts as 0, other things as 1 and characters as 2, so characters are drawn last.
        // The sort must be stable to keep the tiles' order, top row first, within each group.
        std::ranges::stable_sort(
            figures, {}, [this](const Figure& figure) { return figure.IsCharacter() ? 2 : !IsTerrain(figure); });
        // Runs after all tiles are drawn, because HasHill searches the finished first beat.
        for (Figure& figure : figures) figure.isOnHill = !IsTerrain(figure) && HasHill(figure.tile);
    }

    void DrawTile(Vector2Int tile, const Json& legend, std::vector<Figure>& figures) const {
        const std::string letter(1, rows[tile.y][tile.x]);
        if (!legend.contains(letter)) throw std::invalid_argument("the legend lacks \"" + letter + '"');
        // Ground goes under every tile, so a letter with an empty list in the legend is bare
        // ground.
        figures.push_back({Resolve("~/ground-*", tile), tile});
        for (const Json& picture : legend.at(letter))
            figures.push_back({Resolve(picture.get<std::string>(), tile), tile});
    }

    // Fills in the world for "~", and for "*" a letter that alternates like a chessboard. In
    // "meadow", "~/ground-*" at tile (2, 1) has the odd sum 3 and becomes
    // "worlds/meadow/ground-b".
    std::string Resolve(const std::string& picture, Vector2Int tile) const {
        return Text::Replace(Text::Replace(picture, "~", "worlds/" + board.world), "*",
                             (tile.x + tile.y) % 2 ? "b" : "a");
    }

    static bool IsTerrain(const Figure& figure) {
        return std::ranges::any_of(std::array{"/ground-", "/water-", "/deep-", "/hill"},
                                   [&](const char* part) { return Text::Contains(figure.picture, part); });
    }

    // Looks at the first beat, which no step changes, so a hill that is hidden during the play
    // still raises the figures on it.
    bool HasHill(Vector2Int tile) const {
        return std::ranges::any_of(board.beats.front().figures, [&](const Figure& figure) {
            return figure.tile == tile && Text::Contains(figure.picture, "/hill");
        });
    }

    /// A character by its name, or the topmost picture of the first tile with that letter.
    size_t Find(const std::string& who) const {
        // Names are looked up in the first beat, where tiles still match the letters in rows. The
        // index found holds for all later beats. The dash after the name keeps a longer name with
        // the same beginning from matching.
        const std::vector<Figure>& figures = board.beats.front().figures;
        for (size_t i = figures.size(); i-- > 0;) {
            const Figure& figure = figures[i];
            const bool hasLetter = who.size() == 1 && rows[figure.tile.y][figure.tile.x] == who[0];
            if (hasLetter ? !figure.IsCharacter() : figure.picture.starts_with("characters/" + who + "-")) return i;
        }
        throw std::invalid_argument("\"" + who + "\" is not on the board");
    }

    void Act(const std::string& step) {
        std::string cast, verb, argument;
        std::istringstream(step) >> cast >> verb >> argument;
        std::vector<size_t> actors;
        for (const std::string& who : Text::Split(cast, '+')) actors.push_back(Find(who));

        // "cat+dog forward 2" adds two beats. An argument that is not a number, such as the
        // picture for "show", counts as one time, and zero adds no beat.
        for (int times = Text::ToInt(argument).value_or(1); times > 0; --times) {
            Illustration::Beat beat{board.beats.back().figures, verb == "jump"};
            // Passengers go where the first one faces.
            const Figure leader = beat.figures[actors.front()];
            // The leader is a copy from before this step, so changing the first actor does not
            // alter the direction for the others.
            for (const size_t actor : actors) Apply(verb, argument, leader, beat.figures[actor]);
            board.beats.push_back(std::move(beat));
        }
    }

    void Apply(const std::string& verb, const std::string& argument, const Figure& leader, Figure& figure) const {
        if (verb == "forward" || verb == "jump") return Move(figure, kFacings[FacingOf(leader)].step);
        if (verb == "back") return Move(figure, -kFacings[FacingOf(leader)].step);
        if (verb == "right") return Turn(figure, 1);
        if (verb == "left") return Turn(figure, 3);
        // The figure stays in the list with its tile, which keeps the indices valid and lets
        // "show" bring it back there.
        if (verb == "hide") return figure.picture.clear();
        if (verb == "show") {
            figure.picture = Resolve(argument, figure.tile);
            return;
        }
        // Any other verb has to be a facing, and moves the figure that way without turning it.
        const auto way = std::ranges::find(kFacings, verb, &Facing::name);
        if (way == kFacings.end()) throw std::invalid_argument("nobody can \"" + verb + '"');
        Move(figure, way->step);
    }

    void Move(Figure& figure, Vector2Int step) const {
        figure.tile += step;
        // Tiles run from 0 to size - 1, so on a 5 by 3 board the last one is (4, 2). Throwing here
        // abandons the whole page, so the half-made beat is never kept.
        if (!Rect{{}, board.size - 1}.Contains(figure.tile))
            throw std::invalid_argument(figure.picture + " leaves the board");
        figure.isOnHill = HasHill(figure.tile);
    }

    std::vector<std::string> rows;
};

// The legend is taken by value, so a page's own letters do not reach the next page. Only "text" is
// required.
TutorialPage ReadPage(const Json& page, Json legend, const std::string& world) {
    legend.update(page.value("legend", Json::object()));
    return {.text = page.at("text"),
            .board = IllustrationReader(page, legend, world).board,
            .programs = page.value("programs", std::vector<std::vector<std::string>>()),
            .picture = page.value("picture", "")};
}

}  // namespace

bool TutorialDefinition::Exists(const std::string& name) {
    return Files::IsPlainName(name) && Files::Exists(PathOf(name));
}

std::vector<std::string> TutorialDefinition::List() {
    std::vector<std::string> names;
    for (const std::string& file : Files::List(Assets::Path("tutorials"))) {
        // The shared legend lies in the same folder and is left out by this ending. Only the
        // extension is cut: "VideoTutorial.json" gives "VideoTutorial".
        if (file.ends_with("Tutorial.json")) names.push_back(file.substr(0, file.size() - kExtension.size()));
    }
    return names;
}

TutorialDefinition TutorialDefinition::Load(const std::string& name) {
    return Read(PathOf(name));
}

TutorialDefinition TutorialDefinition::Read(const std::string& path) {
    return ReadJsonFile(path, [&](const Json& json) {
        Json legend = ReadJsonFile(PathOf("legend"));
        legend.update(json.value("legend", Json::object()));
        TutorialDefinition tutorial;
        for (const Json& page : json.at("pages")) {
            try {
                tutorial.pages.push_back(ReadPage(page, legend, json.value("world", "meadow")));
            } catch (const std::exception& mistake) {
                // The failed page has not been added yet, so with two pages read the message says
                // page 3.
                throw FileError(path, Text::Format("page {0}: {1}", tutorial.pages.size() + 1, mistake.what()));
            }
        }
        if (tutorial.pages.empty()) throw FileError(path, "there are no pages");
        return tutorial;
    });
}
