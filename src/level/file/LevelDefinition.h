#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Direction.h"
#include "base/Geometry.h"
#include "level/rules/RequiredBlocks.h"

enum class Terrain { Ground, Path, Jetty, Water, Deep, Hill };

constexpr bool IsWater(Terrain terrain) {
    return terrain == Terrain::Water || terrain == Terrain::Deep;
}

/// Something that stands or lies on a tile when the level begins.
struct Piece {
    enum class Kind {
        Vorrin,
        Beaver,
        Obstacle,
        Host,
        Decoration,
        Cross,
        Road,
        Line,
        Collectible,
        Lighthouse,
        Seedling,
        Bed,
        Log,
        Mark,
        Lever,
        Conveyor,
        Trampoline,
        Island,
        Teleport,
        Exit,
        Finish,
    };

    /// It must be visited, picked, lit or planted.
    bool IsObjectGoal() const;
    /// The hero must end on one of these.
    bool IsPositionGoal() const { return !isOptional && (kind == Kind::Exit || kind == Kind::Finish); }

    Kind kind = Kind::Obstacle;
    Vector2Int tile{};
    Utils::Direction direction = Utils::Direction::East;
    /// Which one of its kind: a colour, a shape's letter, a collectible's or a picture's name. It may be empty.
    std::string variant;
    /// Done, lit, running or spinning from the start.
    bool isOn = false;
    /// It does not count among the goals.
    bool isOptional = false;

    bool operator==(const Piece&) const = default;
};

struct BoardDefinition {
    bool Contains(Vector2Int tile) const { return tile.x >= 0 && tile.y >= 0 && tile.x < size.x && tile.y < size.y; }
    Terrain TerrainAt(Vector2Int tile) const { return terrain.at(size_t(tile.y * size.x + tile.x)); }

    Vector2Int size{};
    /// Row by row, from the South.
    std::vector<Terrain> terrain;
    /// In the order in which the file draws them.
    std::vector<Piece> pieces;

    bool operator==(const BoardDefinition&) const = default;
};

/// A level as its file describes it: see docs/levels.md. Mistakes are `FileError`s that give the line.
struct LevelDefinition {
    /// Such as "pento" and "m01level01".
    static LevelDefinition Load(std::string_view edition, std::string_view sceneName);
    static std::string PathOf(std::string_view edition, std::string_view sceneName);
    /// The scene names of the edition's level files, in order.
    static std::vector<std::string> List(std::string_view edition);
    /// `path` only names the text in errors.
    static LevelDefinition Parse(std::string_view text, const std::string& path);

    /// The name of its world, such as "meadow"; empty for that of its module.
    std::string look;
    /// The names of its tutorial panels, in order.
    std::vector<std::string> tutorials;
    /// The term of its hint, such as "Tutorial/Mini/M1Z2"; empty for none.
    std::string hint;

    BoardDefinition board;
    /// What the hero has in his inventory at the start.
    std::vector<Piece> carried;

    RequiredBlocks required;
    int threshold3stars = 0;
    int threshold2stars = 0;
    /// Rows of block names: the definitions of its functions, if any, and the program.
    std::vector<std::string> solution;
};
