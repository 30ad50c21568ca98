#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/catalogue/BlockLocalizeConfig.h"
#include "language/catalogue/BlocksDictionary.h"

/// The block catalogue of an edition: the sets of tiles that it accepts, and what their markers mean.
class BlocksManager {
public:
    static constexpr int MIN_RANGE_VALUE = 0;
    static constexpr int MAX_RANGE_VALUE = 1023;

    /// The catalogue of "pento", "casko", "twistel" or "vexo", initialised and ready. Throws when its files are faulty.
    static BlocksManager Load(std::string_view edition);

    /// Derives the blocks JSON and the lists of ids from the dictionaries and the configuration.
    void Init();

    /// The blocks JSON, by which the catalogue reaches the compiler: the text, type and flags of each marker id.
    const std::string& getJSON() const { return fullJSON; }

    /// Nothing for a marker that is not of this edition.
    std::optional<BlockKind> KindOf(int id) const;
    std::optional<std::string_view> getBlockNameById(int id) const;
    bool isBlockTypeOf(int id, std::string_view blockType) const { return getBlockNameById(id) == blockType; }

    /// The first id of the named kind in each dictionary that has one.
    std::vector<int> getIDListByName(std::string_view name) const;

    std::vector<BlocksDictionary> blocksDictionaries;  ///< the first whose ranges hold an id decides about it
    std::optional<BlockLocalizeConfig> blockConfig;

    // Filled by Init, in ascending order.
    std::vector<Orvani::Markers::Range> AllowedIDs;
    std::vector<Orvani::Markers::Range> ForbiddenList;
    std::vector<Orvani::Markers::Range> CoreIDS;
    std::vector<int> StartingIDS;
    std::vector<int> EndIDS;

private:
    std::string fullJSON;
};
