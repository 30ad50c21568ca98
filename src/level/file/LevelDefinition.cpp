/*
 * Turns the text of a level file into a `LevelDefinition`, or refuses it with an error that gives
 * the line. `Load` reads the file and `Parse` hands its text to a `LevelReader`, whose constructor
 * sorts the lines into entries by key before `Read` interprets any of them. The order of the keys
 * in the file therefore does not matter, while the order of the calls in `Read` does. Most readers
 * take one line and throw plain exceptions, to which `Each` adds the line number; the board is
 * read as a whole, because its rows and pieces depend on one another.
 */
#include "level/file/LevelDefinition.h"

#include <optional>

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Text.h"
#include "language/catalogue/BlockKind.h"
#include "level/file/Legend.h"
#include "level/scenery/Look.h"

namespace {

using Kind = Piece::Kind;

constexpr std::string_view kExtension = ".level";
constexpr Vector2Int kLargestBoard{16, 10};
constexpr std::string_view kKeys[] = {"look",    "tutorial", "hint",  "from",   "stars",
                                      "require", "carry",    "board", "legend", "solution"};

// Leads from the word in a `require` entry to the field it fills, so that `loops 2` sets
// `requiredLoops` to 2.
const std::map<std::string, int RequiredBlocks::*> kRequirements = {
    {"variables", &RequiredBlocks::requiredVariables},
    {"loops", &RequiredBlocks::requiredLoops},
    {"functions", &RequiredBlocks::requiredFunctions},
    {"repeat", &RequiredBlocks::reqRepeat},
    {"while", &RequiredBlocks::reqWhile},
    {"if", &RequiredBlocks::reqIf},
    {"else-if", &RequiredBlocks::reqElseIf},
    {"else", &RequiredBlocks::reqElse},
};

std::string FolderOf(std::string_view edition) {
    return Assets::Path(Files::Join("levels", edition));
}

// A trimmed line, not empty, with its number in the file: counted from 1, blank and comment lines
// included.
struct Line {
    int number = 0;
    std::string text;
};

/// Reads one level file: first into its entries, "key: value" with the indented lines below, and then each entry.
class LevelReader {
public:
    LevelReader(std::string_view text, std::string path, bool mayBorrow) : path(std::move(path)), mayBorrow(mayBorrow) {
        SplitIntoEntries(text);
    }

    // `from` comes first because it replaces the whole level, and the keys after it then change
    // what was borrowed. `legend` must precede the board, whose symbols it explains, and so must
    // `carry`, since a carried seedling can be the goal that the board check asks for.
    LevelDefinition Read() {
        Each("from", &LevelReader::ReadFrom);
        Each("look", &LevelReader::ReadLook);
        Each("tutorial", &LevelReader::ReadTutorials);
        Each("hint", &LevelReader::ReadHint);
        Each("stars", &LevelReader::ReadStars);
        Each("require", &LevelReader::ReadRequirements);
        Each("carry", &LevelReader::ReadCarried);
        Each("legend", &LevelReader::ReadLegendLine);
        if (entries.contains("board")) ReadBoard(entries.at("board"));
        // Solution rows are appended, so a borrowed solution has to go before the level's own is
        // read.
        if (entries.contains("solution")) level.solution.clear();
        Each("solution", &LevelReader::ReadSolutionRow);
        CheckComplete();
        return level;
    }

private:
    [[noreturn]] void Refuse(int line, std::string_view mistake) const {
        throw FileError(path, Text::Format("line {0}: {1}", line, mistake));
    }

    // Needs the board of this very file. Rows are stored from the North but tiles count from the
    // South: with 3 rows, tile y 0 is row index 2. The column in the message counts from 1 and
    // leaves out spaces.
    [[noreturn]] void RefuseTile(Vector2Int tile, std::string_view mistake) const {
        const Line& row = entries.at("board").at(size_t(level.board.size.y - 1 - tile.y));
        throw FileError(path, Text::Format("line {0}, tile {1}: {2}", row.number, tile.x + 1, mistake));
    }

    // An indented line joins the entry above it; before the first key it is taken for a key
    // itself. Insertions into a `std::map` leave its elements in place, so `entry` stays valid as
    // more keys come in.
    void SplitIntoEntries(std::string_view text) {
        std::vector<Line>* entry = nullptr;
        for (const std::string& line : Text::Split(text, '\n')) {
            const std::string trimmed = Text::Trim(line);
            ++lineCount;
            // Skipped lines still count, which keeps the numbers in errors true. A board row or
            // legend line below its key cannot begin with `#`, or it is dropped here.
            if (trimmed.empty() || trimmed.front() == '#') continue;
            if (entry && (line.front() == ' ' || line.front() == '\t')) {
                entry->push_back({lineCount, trimmed});
                continue;
            }
            const size_t colon = trimmed.find(':');
            if (colon == std::string::npos) Refuse(lineCount, "expected \"key:\", or an indented line below one");
            const std::string key = trimmed.substr(0, colon);
            if (std::ranges::count(kKeys, key) == 0) Refuse(lineCount, "there is no key \"" + key + '"');
            if (entries.contains(key)) Refuse(lineCount, '"' + key + "\" is given twice");
            entry = &entries[key];
            // `look: meadow` stores `meadow` as the entry's first line, whereas a bare `board:`
            // leaves the entry empty for the indented lines.
            if (colon + 1 < trimmed.size()) entry->push_back({lineCount, Text::Trim(trimmed.substr(colon + 1))});
        }
    }

    /// Gives a mistake that `read` finds the number of its line.
    void Each(const std::string& key, void (LevelReader::*read)(const std::string&)) {
        if (!entries.contains(key)) return;
        for (const Line& line : entries.at(key)) {
            try {
                (this->*read)(line.text);
            } catch (const std::exception& mistake) {
                Refuse(line.number, mistake.what());
            }
        }
    }

    static void Expect(bool isSound, const std::string& mistake) {
        if (!isSound) throw std::invalid_argument(mistake);
    }

    // Zero, negative numbers and words that are no number are all refused. `CheckComplete` relies
    // on this when it takes a threshold of 0 to mean that no stars were given.
    static int Count(const std::string& word) {
        const int count = Text::ToInt(word).value_or(0);
        Expect(count > 0, '"' + word + "\" is not a number above 0");
        return count;
    }

    // The lender is read with `mayBorrow` false, so borrowing goes one step deep, and a level that
    // names itself is refused instead of recursing without end. The lender has passed its own
    // `CheckComplete` and so supplies stars, board and solution; look, tutorials and hint are
    // cleared because they are not shared.
    void ReadFrom(const std::string& text) {
        const auto names = Text::Split(text, '/');
        Expect(mayBorrow, "a level that others borrow from needs a board of its own");
        Expect(names.size() == 2 && std::ranges::all_of(names, Files::IsPlainName), "expected EDITION/LEVEL");
        const std::string lender = LevelDefinition::PathOf(names[0], names[1]);
        level = LevelReader(Files::Read(lender), lender, false).Read();
        level.look.clear();
        level.tutorials.clear();
        level.hint.clear();
    }

    void ReadLook(const std::string& text) {
        Expect(Look::Exists(text), "there is no world \"" + text + '"');
        level.look = text;
    }

    void ReadTutorials(const std::string& text) {
        std::ranges::move(WordsOf(Text::Replace(text, ",", " ")), std::back_inserter(level.tutorials));
    }

    void ReadHint(const std::string& text) { level.hint = "Tutorial/Mini/" + text; }

    void ReadStars(const std::string& text) {
        const auto words = WordsOf(text);
        Expect(words.size() == 2, "expected the most lines for three stars, and the most for two");
        level.threshold3stars = Count(words[0]);
        level.threshold2stars = Count(words[1]);
        Expect(level.threshold3stars <= level.threshold2stars, "three stars cannot allow more lines than two");
    }

    void ReadRequirements(const std::string& text) {
        for (const std::string& part : Text::Split(text, ',')) {
            const auto words = WordsOf(part);
            Expect(words.size() == 2 && kRequirements.contains(words[0]),
                   "expected a kind of block and a number, not \"" + Text::Trim(part) + '"');
            level.required.*kRequirements.at(words[0]) = Count(words[1]);
        }
    }

    void ReadCarried(const std::string& text) {
        for (const std::string& part : Text::Split(text, ',')) {
            const Kind kind = level.carried.emplace_back(ParsePiece(part)).kind;
            Expect(kind == Kind::Log || kind == Kind::Seedling, "only a log or a seedling can be carried");
        }
    }

    // In `T = log` the symbol is `T`, and what follows the equals sign is parsed as its content. A
    // symbol that the legend already has gets the new content.
    void ReadLegendLine(const std::string& text) {
        const std::string rest = Text::Trim(text.substr(1));
        Expect(rest.starts_with('='), "expected one character, \"=\" and what it stands for");
        legend[text.front()] = TileContent::Parse(rest.substr(1));
    }

    void ReadSolutionRow(const std::string& text) {
        const auto words = WordsOf(text);
        for (const std::string& word : words) {
            // Numbers pass as they are. For other words the result of `ParseBlockKind` is dropped,
            // so the call serves only as a check.
            if (word.find_first_not_of("0123456789") != std::string::npos) ParseBlockKind(word);
        }
        level.solution.push_back(Text::Join(words, " "));
    }

    // Spaces between symbols are optional: `a b c` and `abc` are both three tiles. The pieces are
    // all placed before the first is checked, because a teleport's partner or a conveyor's lever
    // may stand in a later row.
    void ReadBoard(const std::vector<Line>& rows) {
        if (rows.empty()) Refuse(lineCount, "the board has no rows");
        const auto symbolsOf = [](const Line& row) { return Text::Join(WordsOf(row.text), ""); };
        const Vector2Int size(symbolsOf(rows.front()).size(), rows.size());
        if (size.x > kLargestBoard.x || size.y > kLargestBoard.y) {
            Refuse(rows.front().number,
                   Text::Format("a board is at most {0} by {1} tiles", kLargestBoard.x, kLargestBoard.y));
        }
        level.board = {size, std::vector(size_t(size.x * size.y), Terrain::Ground), {}};
        // The first row is the northernmost: with 3 rows, y runs 2, 1, 0.
        for (int y = size.y; const Line& row : rows) {
            const std::string symbols = symbolsOf(row);
            if (int(symbols.size()) != size.x) {
                Refuse(row.number,
                       Text::Format("this row has {0} tiles, and the first has {1}", symbols.size(), size.x));
            }
            --y;
            for (int x = 0; x < size.x; ++x) ReadTile({x, y}, symbols[size_t(x)]);
        }
        for (const Piece& piece : level.board.pieces) CheckPiece(piece);
        if (CountOf(Kind::Vorrin, "") == 0) Refuse(rows.front().number, "the board has no Vorrin");
        const auto isGoal = [](const Piece& piece) { return piece.IsObjectGoal() || piece.IsPositionGoal(); };
        if (std::ranges::none_of(level.board.pieces, isGoal) && std::ranges::none_of(level.carried, isGoal)) {
            Refuse(rows.front().number, "the board has no goal");
        }
    }

    // Terrain lies row by row, so tile (2, 1) on a board 5 wide is index 1 * 5 + 2 = 7. The
    // legend's pieces are copied and only the copy gets the tile, since one symbol can occur many
    // times.
    void ReadTile(Vector2Int tile, char symbol) {
        const auto content = legend.find(symbol);
        if (content == legend.end()) RefuseTile(tile, "the legend has no \"" + std::string(1, symbol) + '"');
        level.board.terrain[size_t(tile.y * level.board.size.x + tile.x)] = content->second.terrain;
        for (const Piece& piece : content->second.pieces) level.board.pieces.emplace_back(piece).tile = tile;
    }

    auto CountOf(Kind kind, const std::string& variant) const -> std::ptrdiff_t {
        return std::ranges::count_if(
            level.board.pieces, [&](const Piece& piece) { return piece.kind == kind && piece.variant == variant; });
    }

    // Gives the first mistake found, or nothing. `alike` counts the piece itself, hence more than
    // 1 for a duplicate and exactly 2 for a teleport pair.
    std::optional<std::string> MistakeOf(const Piece& piece) const {
        const auto alike = CountOf(piece.kind, piece.variant);
        const Vector2Int along = Utils::StepOf(piece.direction);
        // `Contains` has to come first: `TerrainAt` flattens its index, so on a board 5 wide tile
        // (-1, 1) would read index 4, the end of the row below.
        const auto isFirm = [&](Vector2Int tile) {
            const BoardDefinition& board = level.board;
            return board.Contains(tile) && !IsWater(board.TerrainAt(tile)) && board.TerrainAt(tile) != Terrain::Hill;
        };
        if (piece.kind == Kind::Vorrin && alike > 1) return "there is more than one Vorrin";
        if (piece.kind == Kind::Beaver && alike > 1) return "there is more than one " + piece.variant + " beaver";
        if (piece.kind == Kind::Teleport && alike != 2) return "teleport " + piece.variant + " must be one of a pair";
        if (piece.kind == Kind::Conveyor && !piece.variant.empty() && CountOf(Kind::Lever, piece.variant) == 0) {
            return "there is no lever " + piece.variant;
        }
        if (piece.kind == Kind::Log && !(isFirm(piece.tile + along) && isFirm(piece.tile - along))) {
            return "both ends of a log must lie on level ground";
        }
        return std::nullopt;
    }

    void CheckPiece(const Piece& piece) const {
        if (const auto mistake = MistakeOf(piece)) RefuseTile(piece.tile, *mistake);
    }

    void CheckComplete() const {
        const std::pair<const char*, bool> needs[] = {{"stars", level.threshold3stars > 0},
                                                      {"board", !level.board.terrain.empty()},
                                                      {"solution", !level.solution.empty()}};
        for (const auto& [key, isGiven] : needs) {
            if (!isGiven) Refuse(lineCount, Text::Format("the file ends without its \"{0}\"", key));
        }
    }

    const std::string path;
    const bool mayBorrow;
    std::map<std::string, std::vector<Line>> entries;
    int lineCount = 0;
    Legend legend = StandardLegend();
    LevelDefinition level;
};

}  // namespace

bool Piece::IsObjectGoal() const {
    constexpr Kind kGoals[] = {Kind::Cross,       Kind::Road,       Kind::Line,
                               Kind::Collectible, Kind::Lighthouse, Kind::Seedling};
    return !isOptional && std::ranges::count(kGoals, kind) > 0;
}

LevelDefinition LevelDefinition::Load(std::string_view edition, std::string_view sceneName) {
    const std::string path = PathOf(edition, sceneName);
    return Parse(Files::Read(path), path);
}

std::string LevelDefinition::PathOf(std::string_view edition, std::string_view sceneName) {
    return Files::Join(FolderOf(edition), Text::Format("{0}{1}", sceneName, kExtension));
}

// Other files are passed over, and the extension is cut off so that each name can be given to
// `Load`.
std::vector<std::string> LevelDefinition::List(std::string_view edition) {
    std::vector<std::string> names;
    for (const std::string& file : Files::List(FolderOf(edition))) {
        if (file.ends_with(kExtension)) names.push_back(file.substr(0, file.size() - kExtension.size()));
    }
    return names;
}

LevelDefinition LevelDefinition::Parse(std::string_view text, const std::string& path) {
    return LevelReader(text, path, true).Read();
}
