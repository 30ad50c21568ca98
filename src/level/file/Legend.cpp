/*
 * Turns the words of a level file into terrain and pieces, guided by tables of piece rules,
 * terrain names and standard characters. A description is split at its commas, and each part is
 * either a terrain or a piece. The first word of a piece selects its rule, and each further word
 * must suit the traits of that rule. Once the parts are read, the pieces are checked against the
 * ground and against each other. A mistake throws, so the caller never gets half a tile.
 */
#include "level/file/Legend.h"

#include <stdexcept>

#include "base/Text.h"
#include "engine/draw/Sprite.h"

namespace {

using Kind = Piece::Kind;

// Bits that are joined with | in `PieceRule::traits` and tested with &, so each needs a bit of its
// own. The first three are the grounds that a piece may stand on, the next five concern the words
// after its name, and the last two say how it shares a tile.
enum Trait {
    kOnLand = 1,
    kOnHill = 2,
    kOnWater = 4,
    kTurns = 8,
    kSwitches = 16,
    kMayBeOptional = 32,
    kNeedsVariant = 64,
    kTakesPicture = 128,
    /// A tile holds at most one such piece.
    kFixed = 256,
    /// Only a decoration can share its tile.
    kSolid = 512,
};
constexpr int kDry = kOnLand | kOnHill;
constexpr int kAnywhere = kDry | kOnWater;

// `variants` is a list separated by blanks. When it is empty, no variant is accepted, except a
// picture where the traits allow one.
struct PieceRule {
    std::string_view word;
    Kind kind;
    int traits;
    std::string_view variants = "";
};

constexpr PieceRule kPieceRules[] = {
    {"vorrin", Kind::Vorrin, kAnywhere | kTurns},
    {"beaver", Kind::Beaver, kOnWater | kTurns | kNeedsVariant | kFixed, "red yellow blue"},
    {"obstacle", Kind::Obstacle, kAnywhere | kTakesPicture | kSolid, "a b c d e f g h"},
    {"host", Kind::Host, kDry | kSolid},
    {"decoration", Kind::Decoration, kAnywhere | kSwitches | kNeedsVariant | kTakesPicture},
    {"cross", Kind::Cross, kDry | kSwitches | kMayBeOptional},
    {"road", Kind::Road, kOnLand | kSwitches | kMayBeOptional},
    {"line", Kind::Line, kOnLand | kSwitches | kMayBeOptional},
    {"snail", Kind::Collectible, kAnywhere | kMayBeOptional},
    {"feather", Kind::Collectible, kAnywhere | kMayBeOptional},
    {"gold", Kind::Collectible, kAnywhere | kMayBeOptional},
    {"bamboo", Kind::Collectible, kAnywhere | kMayBeOptional},
    {"screw", Kind::Collectible, kAnywhere | kMayBeOptional},
    {"diamond", Kind::Collectible, kAnywhere | kMayBeOptional},
    {"lighthouse", Kind::Lighthouse, kDry | kSwitches | kMayBeOptional | kSolid},
    {"seedling", Kind::Seedling, kDry | kMayBeOptional},
    {"bed", Kind::Bed, kOnLand | kFixed},
    {"log", Kind::Log, kOnLand | kOnWater | kTurns | kFixed},
    {"mark", Kind::Mark, kDry | kNeedsVariant, "cross square"},
    {"lever", Kind::Lever, kDry | kSwitches | kNeedsVariant | kSolid, "a b c d"},
    {"conveyor", Kind::Conveyor, kOnLand | kTurns | kSwitches | kFixed, "a b c d"},
    {"trampoline", Kind::Trampoline, kOnLand | kSolid},
    {"island", Kind::Island, kOnWater | kSolid},
    {"teleport", Kind::Teleport, kOnLand | kNeedsVariant | kFixed, "a b c d"},
    {"exit", Kind::Exit, kDry | kMayBeOptional | kFixed},
    {"finish", Kind::Finish, kDry | kFixed},
};

const std::map<std::string, Terrain> kTerrains = {
    {"ground", Terrain::Ground}, {"path", Terrain::Path}, {"jetty", Terrain::Jetty},
    {"water", Terrain::Water},   {"deep", Terrain::Deep}, {"hill", Terrain::Hill},
};

const std::map<std::string, Utils::Direction> kDirections = {
    {"north", Utils::Direction::North},
    {"east", Utils::Direction::East},
    {"south", Utils::Direction::South},
    {"west", Utils::Direction::West},
};

// A description without a terrain stands on ground, which is why the island has to name water: its
// rule allows nothing else.
constexpr std::pair<char, std::string_view> kStandardLegend[] = {
    {'.', "ground"},        {',', "path"},         {'_', "jetty"},       {'~', "water"},        {'=', "deep"},
    {'H', "hill"},          {'^', "vorrin north"}, {'>', "vorrin east"}, {'v', "vorrin south"}, {'<', "vorrin west"},
    {'O', "obstacle"},      {'1', "obstacle a"},   {'2', "obstacle b"},  {'3', "obstacle c"},   {'4', "obstacle d"},
    {'5', "obstacle e"},    {'6', "obstacle f"},   {'7', "obstacle g"},  {'8', "obstacle h"},   {'@', "host"},
    {'x', "cross"},         {'r', "road"},         {'-', "line"},        {'s', "snail"},        {'f', "feather"},
    {'g', "gold"},          {'b', "bamboo"},       {'w', "screw"},       {'d', "diamond"},      {'L', "lighthouse"},
    {'p', "seedling"},      {'u', "bed"},          {'+', "mark cross"},  {'q', "mark square"},  {'T', "trampoline"},
    {'I', "water, island"}, {'E', "exit"},         {'F', "finish"},
};

template <class... Values>
[[noreturn]] void Refuse(std::string_view pattern, const Values&... values) {
    throw std::invalid_argument(Text::Format(pattern, values...));
}

const PieceRule& RuleFor(const std::vector<std::string>& words) {
    // A blank description has no words. It is looked up as "", which matches no rule, and so is
    // refused like an unknown piece.
    const std::string word = words.empty() ? "" : words.front();
    const auto rule = std::ranges::find(kPieceRules, word, &PieceRule::word);
    if (rule == std::end(kPieceRules)) Refuse("there is no piece \"{0}\"", word);
    // The result refers to the constant table, so its address can be kept, as `TileContent::Parse`
    // does.
    return *rule;
}

bool IsVariant(const PieceRule& rule, const std::string& word) {
    if (std::ranges::count(WordsOf(rule.variants), word) > 0) return true;
    // The slash is required before a picture is looked up, so a misspelt plain word is refused
    // even if a picture had that name.
    return (rule.traits & kTakesPicture) && Text::Contains(word, "/") && Sprite::Exists(word);
}

void Qualify(Piece& piece, const PieceRule& rule, const std::string& word) {
    // A word goes to the first branch that accepts it. Repeated words overwrite each other, so
    // "conveyor on off" ends up off.
    if ((rule.traits & kTurns) && kDirections.contains(word)) {
        piece.direction = kDirections.at(word);
    } else if ((rule.traits & kSwitches) && (word == "on" || word == "off")) {
        piece.isOn = word == "on";
    } else if ((rule.traits & kMayBeOptional) && word == "optional") {
        piece.isOptional = true;
    } else if (IsVariant(rule, word)) {
        piece.variant = word;
    } else {
        Refuse("\"{0}\" does not go with \"{1}\"", word, rule.word);
    }
}

void CheckFit(Terrain terrain, const std::vector<const PieceRule*>& rules) {
    // What is neither water nor hill counts as land.
    const int ground = IsWater(terrain) ? kOnWater : terrain == Terrain::Hill ? kOnHill : kOnLand;
    for (size_t i = 0; i < rules.size(); ++i) {
        const PieceRule& rule = *rules[i];
        if (!(rule.traits & ground)) Refuse("\"{0}\" cannot stand on this ground", rule.word);
        // Looking only at earlier pieces tests each pair once, and lets the message name the two
        // in the order written.
        for (size_t earlier = 0; earlier < i; ++earlier) {
            const PieceRule& other = *rules[earlier];
            if (rule.kind == Kind::Decoration || other.kind == Kind::Decoration) continue;
            // One solid piece is enough to forbid sharing, but fixed pieces only exclude each
            // other. So a host refuses a cross, and a log refuses a bed, while a log and Vorrin go
            // together.
            if (((rule.traits | other.traits) & kSolid) || (rule.traits & other.traits & kFixed)) {
                Refuse("\"{0}\" and \"{1}\" cannot share a tile", other.word, rule.word);
            }
        }
    }
    const auto holds = [&](Kind kind) { return std::ranges::count(rules, kind, &PieceRule::kind) > 0; };
    // "water, vorrin" is refused, but "water, vorrin, beaver red" passes.
    if (ground == kOnWater && holds(Kind::Vorrin) && !holds(Kind::Beaver) && !holds(Kind::Log)) {
        Refuse("Vorrin needs a beaver or a log to stand on water");
    }
}

}  // namespace

std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words = Text::Split(Text::Replace(text, "\t", " "), ' ');
    // Two blanks in a row leave an empty word between them when the text is split, and it must not
    // reach the lookup.
    std::erase(words, "");
    return words;
}

Piece ParsePiece(std::string_view description) {
    const std::vector<std::string> words = WordsOf(description);
    const PieceRule& rule = RuleFor(words);
    // A conveyor runs unless the text says "off"; other pieces are off unless it says "on".
    Piece piece{.kind = rule.kind, .isOn = rule.kind == Kind::Conveyor};
    // The collectibles share one kind, so the variant keeps which one it is. Their rules accept no
    // variant, so no later word can replace it.
    if (rule.kind == Kind::Collectible) piece.variant = rule.word;
    for (size_t i = 1; i < words.size(); ++i) Qualify(piece, rule, words[i]);
    if ((rule.traits & kNeedsVariant) && piece.variant.empty()) {
        Refuse("\"{0}\" needs one of: {1}", rule.word, rule.variants.empty() ? "the names of pictures" : rule.variants);
    }
    return piece;
}

TileContent TileContent::Parse(std::string_view description) {
    TileContent content;
    std::vector<const PieceRule*> rules;
    for (const std::string& part : Text::Split(description, ',')) {
        // The whole trimmed part must be a terrain name: "water deep" is read as a piece and
        // refused. If several parts name a terrain, the last one counts.
        if (const auto terrain = kTerrains.find(Text::Trim(part)); terrain != kTerrains.end()) {
            content.terrain = terrain->second;
        } else {
            content.pieces.push_back(ParsePiece(part));
            rules.push_back(&RuleFor(WordsOf(part)));
        }
    }
    // The check waits for the whole list because the terrain may come last, as in "cross, hill".
    CheckFit(content.terrain, rules);
    return content;
}

const Legend& StandardLegend() {
    // Parsed once, on the first call. Later calls share the same map, so references to it stay
    // valid.
    static const Legend legend = [] {
        Legend standard;
        for (const auto& [symbol, description] : kStandardLegend) standard[symbol] = TileContent::Parse(description);
        return standard;
    }();
    return legend;
}
