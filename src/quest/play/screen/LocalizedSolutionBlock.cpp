/*
 * Builds a row with a picture for each type of solution block, a spare one and a label, then hides
 * whatever does not fit the chosen type. The builder makes the children once, and Setup picks
 * among them by name, so the names given to the pictures have to match the ones that Setup
 * compares.
 */
#include "quest/play/screen/LocalizedSolutionBlock.h"

#include "base/Text.h"
#include "shell/config/GameConfig.h"

using QuestModel::SolutionBlockType;

namespace {

/// The blocks that stand for each type, in the order of the types.
const std::vector<BlockKind> kExamples[QuestModel::kSolutionBlockTypeCount] = {
    {BlockKind::VARIABLE}, {BlockKind::CALL_FUNCTION}, {BlockKind::REPEAT, BlockKind::REPEAT_WHILE},
    {BlockKind::REPEAT},   {BlockKind::REPEAT_WHILE},  {BlockKind::IF},
    {BlockKind::ELSE_IF},  {BlockKind::ELSE},
};

// A type with two examples gets two icons on one shared background, whose colour comes from the
// first of them. Each icon takes the text colour of its own block's base image.
void AddPicture(ui::Builder row, SolutionBlockType type) {
    const BlockLocalizeConfig& blocks = GameConfigManager::instance()->BlockConfig;
    ui::Builder picture = row.Row("Solution" + GetName(type)).Padding(7).Spacing(4);
    for (BlockKind kind : kExamples[int(type)]) {
        const auto& block = *blocks.Find(kind);
        picture.Icon("Icon", block.iconImage, 38).Tint(blocks.FindBaseImage(block.baseImage)->textColor);
    }
    picture.Background(blocks.FindBaseImage(blocks.Find(kExamples[int(type)].front())->baseImage)->bodyColor, 12, 4);
}

/// For a type that only other devices know.
void AddUnknownPicture(ui::Builder row) {
    ui::Builder picture = row.Row("SolutionUnknown").Padding(7).Spacing(4);
    picture.Icon("Icon", "icons/help", 38).Tint(kWhite);
    picture.Background(ui::theme::kSlate, 12, 4);
}

}  // namespace

void LocalizedSolutionBlock::Setup() {
    const std::string type = GetName(solutionBlockType);
    // The label is given a function with its own copies of the type and the case, so the text does
    // not depend on this component's fields afterwards.
    blockName->SetText([type, isUpper = blockNameUpperCase] {
        const std::string name = Localization::Translate("Vexo/SolutionBlock/" + type);
        return isUpper ? Text::ToUpper(name) : name;
    });
    // The label goes by its text, not by its name: an empty translation hides it.
    for (SceneObject* child : object.Children()) {
        child->SetActive(child == &blockName->object ? !blockName->GetText().empty()
                                                     : child->name == "Solution" + type);
    }
}

ui::Builder BuildSolutionBlock(ui::Builder parent, SolutionBlockType type) {
    return parent.Row("SolutionBlock", [type](ui::Builder& row) {
        auto& block = row.Spacing(14).FollowsText().Add<LocalizedSolutionBlock>();
        block.solutionBlockType = type;
        // All the types get a picture, so changing the type later takes only another call of Setup
        // and no rebuilding.
        for (int i = 0; i < QuestModel::kSolutionBlockTypeCount; ++i) AddPicture(row, SolutionBlockType(i));
        AddUnknownPicture(row);
        block.blockName = row.Label("Text").FontSize(ui::theme::kSmallText).Bold();
    });
}
