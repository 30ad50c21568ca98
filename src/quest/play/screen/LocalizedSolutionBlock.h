#pragma once

#include "engine/ui/Builder.h"
#include "quest/model/requirements/IQuestSolution.h"

/// The picture and the name of a type of block that a quest can ask for. Of its children, it shows the label and the
/// one picture named after the type, such as "SolutionAnyLoops".
class LocalizedSolutionBlock : public Component {
public:
    /// Runs whenever it is enabled.
    void Setup();

    QuestModel::SolutionBlockType solutionBlockType{};
    Ref<ui::Label> blockName;
    bool blockNameUpperCase = true;

private:
    void OnEnable() override { Setup(); }
};

/// Adds the row "SolutionBlock".
ui::Builder BuildSolutionBlock(ui::Builder parent, QuestModel::SolutionBlockType type);
