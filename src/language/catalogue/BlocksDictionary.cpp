/*
 * Spreads the id ranges of one tile set's JSON file into a flat list of id and kind pairs, and
 * answers lookups on it. The start and end lists are filled in the same pass. The export joins
 * each entry with its kind's configuration and writes it under the id as text. Lookups are linear
 * and take the first match, so the order of entries matters for a kind with several ids.
 */
#include "language/catalogue/BlocksDictionary.h"

#include <algorithm>
#include <stdexcept>

#include "base/Assets.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "language/catalogue/BlockLocalizeConfig.h"

using Orvani::Markers::Range;

namespace {

Range ReadRange(const Json& pair) {
    return {pair.at(0).get<int>(), pair.at(1).get<int>()};
}

// The flag goes out as the text "true" or "false", not as a JSON boolean, and none leaves the
// member out.
void AddFlag(Json& entry, const char* key, BlockLocalizeConfig::NullableBool flag) {
    using enum BlockLocalizeConfig::NullableBool;
    if (flag != none) entry[key] = flag == yes ? "true" : "false";
}

Json EntryOf(const BlockLocalizeConfig::BlockConfig& config) {
    Json entry = {{"Text", config.TranslatorName}};
    if (config.BlockType != BlockLocalizeConfig::BlockTypes::none) entry["Type"] = NameOf(config.BlockType);
    AddFlag(entry, "Parameter", config.Parameter);
    AddFlag(entry, "ReverseParameter", config.ReverseParameter);
    return entry;
}

}  // namespace

BlocksDictionary BlocksDictionary::Load(std::string_view name) {
    return ReadJsonFile(Assets::Path(Text::Format("blocks/sets/{0}.json", name)), [](const Json& json) {
        BlocksDictionary set;
        for (const Json& pair : json.at("blocksRange")) set.blocksRange.push_back(ReadRange(pair));
        for (const Json& pair : json.at("coreIDs")) set.coreIDs.push_back(ReadRange(pair));
        for (const auto& [kindName, pair] : json.at("blocks").items()) {
            const BlockKind kind = ParseBlockKind(kindName);
            const Range ids = ReadRange(pair);
            // Both ends count: a pair of 5 and 7 gives the ids 5, 6 and 7, while a pair whose end
            // lies below its begin gives none.
            for (int id = ids.Begin; id <= ids.End; ++id) {
                set.blocks.push_back({id, kind});
                if (kind == BlockKind::BEGIN) set.startingsIDs.push_back(id);
                if (kind == BlockKind::END) set.endIDs.push_back(id);
            }
        }
        return set;
    });
}

void BlocksDictionary::saveConfigurationToObject(Json& json, const BlockLocalizeConfig* config) const {
    if (!config) {
        Log::Warning("Cannot find blocks config!");
        return;
    }
    for (const auto& [id, kind] : blocks) {
        const BlockLocalizeConfig::BlockConfig* meaning = config->Find(kind);
        if (!meaning) throw std::invalid_argument(Text::Format("The block {0} is not configured", NameOf(kind)));
        // emplace leaves an existing member alone and returns false, so a repeated id is caught
        // even when an earlier dictionary wrote it into the same object.
        if (!json.emplace(std::to_string(id), EntryOf(*meaning)).second) {
            throw std::invalid_argument(Text::Format("The marker {0} is in the catalogue twice", id));
        }
    }
}

// The pointer leads into the blocks vector, so it holds only until that vector is changed or
// destroyed.
const BlocksDictionary::Block* BlocksDictionary::getBlockById(int id) const {
    const auto found = std::ranges::find(blocks, id, &Block::ID);
    return found == blocks.end() ? nullptr : &*found;
}

int BlocksDictionary::getBlockIdByName(std::string_view name) const {
    const auto found = std::ranges::find(blocks, name, [](const Block& entry) { return NameOf(entry.block); });
    return found == blocks.end() ? -1 : found->ID;
}

// Tests the declared ranges alone: an id can lie in one and still have no entry in blocks.
bool BlocksDictionary::isBlockInRange(int id) const {
    return std::ranges::any_of(blocksRange, [id](Range range) { return range.Contains(id); });
}
