/*
 * Fills the label, when the component is enabled, with the block's title and description joined by
 * a dash.
 */
#include "level/blocks/TextBlock.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphics.h"

void TextBlock::OnEnable() {
    constexpr int kRightToLeftLineLength = 30;
    auto& label = object.Get<ui::Label>();
    label.style.align = TextAlign::Start;
    label.verticalAlign = 0;
    label.SetText([this] {
        // Joined first, so that the right-to-left fix gets one whole text.
        return Localization::FixRightToLeft(Localization::Raw("Blocks/Title/" + BlockNameTerm) + " - " +
                                                Localization::Raw("Blocks/Description/" + DescriptionBlockTerm),
                                            kRightToLeftLineLength);
    });
}
