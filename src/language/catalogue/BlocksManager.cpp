/*
 * Merges the tile sets of one edition into a single catalogue and resolves marker ids and kind
 * names against it. Loading fills the dictionaries and the configuration before Init, which reads
 * both to build the JSON text and the sorted lists. Lookups search the dictionaries themselves, so
 * after a change to these the derived lists and the JSON lag behind until Init runs again.
 */
#include "language/catalogue/BlocksManager.h"

#include <algorithm>

#include "base/Assets.h"
#include "base/Json.h"

using Orvani::Markers::Range;

namespace {

template <class Item>
std::vector<Item> Gather(const std::vector<BlocksDictionary>& dictionaries, std::vector<Item> BlocksDictionary::*list) {
    std::vector<Item> all;
    for (const BlocksDictionary& dictionary : dictionaries) {
        std::ranges::copy(dictionary.*list, std::back_inserter(all));
    }
    std::ranges::sort(all);
    return all;
}

// Here next is the lowest id not yet covered. Ranges 10 to 19 and 30 to 39 give the gaps 0 to 9,
// 20 to 29 and 40 to 1023. The input must be sorted by Begin, or a gap could include ids that a
// later range covers.
std::vector<Range> GapsBetween(const std::vector<Range>& sortedRanges) {
    std::vector<Range> gaps;
    int next = BlocksManager::MIN_RANGE_VALUE;
    for (Range range : sortedRanges) {
        if (next < range.Begin) gaps.emplace_back(next, range.Begin - 1);
        // A range inside an earlier one must not move next back: after 10 to 50, a range 20 to 30
        // leaves it at 51.
        next = std::max(next, range.End + 1);
    }
    if (next <= BlocksManager::MAX_RANGE_VALUE) gaps.emplace_back(next, BlocksManager::MAX_RANGE_VALUE);
    return gaps;
}

}  // namespace

BlocksManager BlocksManager::Load(std::string_view edition) {
    const auto setNames = ReadJsonFile(Assets::Path("blocks/editions.json"), [&](const Json& json) {
        return json.at(std::string(edition)).get<std::vector<std::string>>();
    });
    BlocksManager catalogue;
    for (const std::string& name : setNames) catalogue.blocksDictionaries.push_back(BlocksDictionary::Load(name));
    catalogue.blockConfig = BlockLocalizeConfig::Load();
    catalogue.Init();
    return catalogue;
}

void BlocksManager::Init() {
    Json json = Json::object();
    for (const BlocksDictionary& dictionary : blocksDictionaries) {
        dictionary.saveConfigurationToObject(json, blockConfig ? &*blockConfig : nullptr);
    }
    fullJSON = json.dump(2);

    AllowedIDs = Gather(blocksDictionaries, &BlocksDictionary::blocksRange);
    ForbiddenList = GapsBetween(AllowedIDs);
    CoreIDS = Gather(blocksDictionaries, &BlocksDictionary::coreIDs);
    StartingIDS = Gather(blocksDictionaries, &BlocksDictionary::startingsIDs);
    EndIDS = Gather(blocksDictionaries, &BlocksDictionary::endIDs);
}

// The first dictionary whose ranges hold the id settles the answer: if it lists no block for that
// id, the result is nothing, even if a later dictionary lists one.
std::optional<BlockKind> BlocksManager::KindOf(int id) const {
    const auto owner =
        std::ranges::find_if(blocksDictionaries, [id](const auto& set) { return set.isBlockInRange(id); });
    const BlocksDictionary::Block* found = owner == blocksDictionaries.end() ? nullptr : owner->getBlockById(id);
    return found ? std::optional(found->block) : std::nullopt;
}

std::optional<std::string_view> BlocksManager::getBlockNameById(int id) const {
    const std::optional<BlockKind> kind = KindOf(id);
    return kind ? std::optional(NameOf(*kind)) : std::nullopt;
}

std::vector<int> BlocksManager::getIDListByName(std::string_view name) const {
    std::vector<int> ids;
    for (const BlocksDictionary& dictionary : blocksDictionaries) {
        // 0 is a valid id, so only the -1 of a failed search is left out.
        if (const int id = dictionary.getBlockIdByName(name); id >= 0) ids.push_back(id);
    }
    return ids;
}
