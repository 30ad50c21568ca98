/*
 * Walks the configured blocks in their order and puts an instance of the prototype under the root
 * of the matching group. An entry is passed over when no group accepts its base image, its
 * translator name is empty, or the blocks manager lists no ID for it.
 */
#include "level/blocks/BlockList.h"

#include "shell/config/GameConfig.h"

void BlockList::OnFirstFrame() {
    const GameConfigManager& edition = *GameConfigManager::instance();
    for (const auto& config : edition.BlockConfig.blockConfig) {
        const std::string_view name = NameOf(config.block);
        const BlockGroup* group = GroupOf(config.baseImage);
        if (!group || config.TranslatorName.empty()) continue;
        if (edition.GameConfig.BlocksManager.getIDListByName(name).empty()) continue;

        SceneObject& view = blockPrototype.Instantiate(*group->root);
        view.name = name;
        view.FindInChildren<BlockLocalize>(Search::All)->SetupBlock(config.block);
    }
}

const BlockGroup* BlockList::GroupOf(BlockLocalizeConfig::BaseBlockImages baseImage) const {
    // The search runs from the back, so the last group that accepts an image wins.
    const auto found = std::find_if(groups.rbegin(), groups.rend(), [&](const BlockGroup& group) {
        return std::ranges::count(group.AcceptedBlocks, baseImage) > 0;
    });
    return found == groups.rend() ? nullptr : &*found;
}
