#pragma once

#include "editor/panels/EditorWidgets.h"

namespace LumaroEditor {

/// The window of the second star, which asks for kinds of block, and of the third, which limits the lines.
class VEXOBlocksRequirementsView : public EditorPanel {
public:
    static constexpr int MINIMUM_NUMBER_OF_LINES = 3;
    static constexpr int MAXIMUM_NUMBER_OF_LINES = QuestModel::QuestRequirementSolutionLength::MaxNumberOfCodeLines;

    using EditorPanel::EditorPanel;

    /// The second or the third star asks for something.
    Bindable<bool> RequirementIsNotEmpty;

private:
    using UsedBlocks = QuestModel::QuestRequirementSolutionUsedBlocks;

    void OnMainViewInitialized() override;
    std::shared_ptr<UsedBlocks> RequirementFor(QuestModel::SolutionBlockType type);
    void AddBlockRow(ui::Builder list, const std::shared_ptr<UsedBlocks>& requirement);
    void AddLinesRow(ui::Builder section);
    /// 0 for no limit.
    int NumberOfLines() const;
    void SetNumberOfLines(int lines);
    void RemoveLinesLimit();
    /// Calls `show` now, and after every change of the requirements.
    void Follow(const std::function<void()>& show);
    QuestModel::QuestRequirements& Requirements() const { return editor.GetQuest().GetRequirements(); }
};

}  // namespace LumaroEditor
