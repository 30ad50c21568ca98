#pragma once

#include "engine/ui/Builder.h"
#include "language/catalogue/BlockLocalizeConfig.h"
#include "level/blocks/BlockShape.h"

/// The picture of one block: its body, its word in the current language and its icon. The widget's rectangle is the
/// body without its tabs, `BlockShape::kHeight` high and as wide as the word needs. Make one with `BuildBlock`.
class BlockLocalize : public Component {
public:
    /// A template for the lists that make their own blocks.
    static Template Prototype();

    void SetupBlock();
    void SetupBlock(BlockKind blockType);
    /// By the text that the block writes into a program. Null when no block has it.
    const BlockLocalizeConfig::BlockConfig* SetupBlock(std::string_view blockType);

    /// With the width that the last set-up gave it.
    const BlockShape& Shape() const { return shape; }

    BlockKind block = BlockKind::NONE;
    /// The edition's, unless another is given before the first set-up.
    const BlockLocalizeConfig* blockConfig = nullptr;
    bool ChangeScaleToFitToParent = false;
    /// Room left free at the left of the word and the icon, such as for a printed marker.
    float reservedWidth = 0;
    /// Leaves the word out, and so makes the block narrow, if it has an icon to show.
    bool prefersIcon = false;
    /// Raised after each set-up, as after a change of language, when the width may have changed.
    Event<> onSetUp;

    Ref<ui::Image> baseImage, backgroundImage, iconImage;
    Ref<ui::Label> primaryText, secondaryText;
    Ref<SceneObject> horizontalLayout, verticalLayout;

private:
    using Config = BlockLocalizeConfig::BlockConfig;
    using BaseImage = BlockLocalizeConfig::BaseBlockImageConfig;
    using Language = BlockLocalizeConfig::LanguageBlockConfig;

    void OnCreate() override;
    bool FindBlockConfig();
    void SetUpTexts(const Config& config, const Language& language, Color color);
    void SetUpIcon(const Config& config, const Language& language, Color color);
    void SetUpBody(const Config& config, const BaseImage& base);

    BlockShape shape;
};

/// Adds a block of that kind, named after it.
ui::Builder BuildBlock(ui::Builder parent, BlockKind kind);
