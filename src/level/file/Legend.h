#pragma once

#include <map>

#include "level/file/LevelDefinition.h"

/// What one character of a board stands for.
struct TileContent {
    /// Reads a list such as "water, beaver red east". Throws std::invalid_argument for a mistake.
    static TileContent Parse(std::string_view description);

    Terrain terrain = Terrain::Ground;
    std::vector<Piece> pieces;
};

using Legend = std::map<char, TileContent>;

/// The characters that every level file has.
const Legend& StandardLegend();
/// Reads words such as "conveyor north off a". Throws std::invalid_argument for a mistake.
Piece ParsePiece(std::string_view description);
/// The words of a text, however many blanks lie between them.
std::vector<std::string> WordsOf(std::string_view text);
