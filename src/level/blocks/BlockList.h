#pragma once

#include "level/blocks/BlockLocalize.h"

/// The blocks of some families, and the widget that holds them.
struct BlockGroup {
    Ref<SceneObject> root;
    std::vector<BlockLocalizeConfig::BaseBlockImages> AcceptedBlocks;
};

/// Fills a palette, on its first frame, with one block of each kind that the edition has.
class BlockList : public Component {
public:
    /// For the prototype to call when its block is dragged out of the palette.
    void CloseGroups() { toggleGroup->SetAllTogglesOff(); }

    Template blockPrototype = BlockLocalize::Prototype();
    Ref<ui::ToggleGroup> toggleGroup;
    std::vector<BlockGroup> groups;

private:
    void OnFirstFrame() override;
    const BlockGroup* GroupOf(BlockLocalizeConfig::BaseBlockImages baseImage) const;
};
