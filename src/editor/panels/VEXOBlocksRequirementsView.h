#pragma once

#include "editor/panels/EditorWidgets.h"
#include "engine/ui/ListView.h"

namespace LumaroEditor {

/// What the second star asks of one type of block.
struct UIQuestMapBlockRequirement {
    int Count() const { return block->GetNumberOfRequiredBlocks(); }
    int Max() const { return block->GetMaxNumberOfRequired(block->GetBlockType()); }
    bool MinusDisabled() const { return Count() <= 0; }
    bool PlusVisible() const { return Unlocked && Count() < Max(); }
    bool LockUnlockVisible() const { return Count() == 0; }
    Caption CountText() const;

    std::shared_ptr<QuestModel::QuestRequirementSolutionUsedBlocks> block;
    /// The lock is a note for the teacher's own eyes: the quest does not keep it.
    bool Unlocked = true;
};

/// The window of the second star, which asks for types of block, and of the third, which limits the lines.
class VEXOBlocksRequirementsView : public EditorPanel<VEXOBlocksRequirementsView> {
public:
    static constexpr int MINIMUM_NUMBER_OF_LINES = 3;
    static constexpr int MAXIMUM_NUMBER_OF_LINES = QuestModel::QuestRequirementSolutionLength::MaxNumberOfCodeLines;

private:
    using RowPtr = std::shared_ptr<UIQuestMapBlockRequirement>;

    void OnMainViewInitialized() override;
    RowPtr MakeRow(QuestModel::SolutionBlockType type);
    void FurnishRow(ui::Builder widget, ui::ListItem& view, const RowPtr& row);
    void AddStepThroughDisplay(ui::Builder window);
    void AddLinesRow(ui::Builder window);

    void IncreaseBlockRequirement(const RowPtr& row) { row->block->SetNumberOfRequiredBlocks(row->Count() + 1); }
    /// A count from another device may lie beyond what this game can ask for; the first step takes it down to that.
    void DecreaseBlockRequirement(const RowPtr& row) {
        row->block->SetNumberOfRequiredBlocks(std::min(row->Count() - 1, row->Max()));
    }
    void LockUnlock(const RowPtr& row);
    void NextRequirement();
    void PreviousRequirement();

    void LinesOfCodeToggle(bool isOn);
    void AddNumberOfLines() { SetNumberOfLines(NumberOfLines + 1); }
    void RemoveNumberOfLines() { SetNumberOfLines(NumberOfLines - 1); }
    void LinesValueChanged(float value) { SetNumberOfLines(int(value)); }
    void SetNumberOfLines(int lines);

    /// Brings the window in line with the quest.
    void RequirementsChanged();
    QuestModel::QuestRequirements& Requirements() const { return editor.GetQuest().GetRequirements(); }

    ObservableList<RowPtr> QuestMapRequirements;
    /// The row that the arrows have stepped to; null before the first step.
    Bindable<RowPtr> QuestMapRequirement;
    /// 0 for no limit.
    Bindable<int> NumberOfLines;
    Bindable<bool> NumberOfLinesEnabled;
    Bindable<bool> MinusNumberOfLinesEnabled;
    Bindable<bool> PlusNumberOfLinesEnabled;
};

}  // namespace LumaroEditor
