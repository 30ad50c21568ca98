#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "language/catalogue/BlockKind.h"
#include "language/catalogue/Range.h"

class BlockLocalizeConfig;

/// One printed set of tiles: which marker id is which kind of block.
class BlocksDictionary {
public:
    struct Block {
        int ID = 0;
        BlockKind block = BlockKind::NONE;
    };

    /// Reads assets/blocks/sets/NAME.json, or throws a FileError.
    static BlocksDictionary Load(std::string_view name);

    /// Adds one member per block to the blocks JSON. Throws std::invalid_argument for an id that is there already,
    /// and for a kind that the configuration lacks.
    void saveConfigurationToObject(nlohmann::ordered_json& json, const BlockLocalizeConfig* config) const;

    const Block* getBlockById(int id) const;
    /// The first id of that kind, or -1.
    int getBlockIdByName(std::string_view name) const;
    bool isBlockInRange(int id) const;

    std::vector<Block> blocks;
    std::vector<Orvani::Markers::Range> coreIDs;  ///< the tiles that begin a row
    std::vector<Orvani::Markers::Range> blocksRange;
    std::vector<int> startingsIDs;
    std::vector<int> endIDs;
};
