#pragma once

#include "level/screen/ResultWindows.h"
#include "quest/model/Quest.h"

/// A popup with a group for each rate that asks for something.
class QuestRatingWindow : public Component {
public:
    void SetQuest(QuestModel::Quest& value) { quest = value; }
    void Clear();

    /// A scroll view, or a column that is as high as its groups.
    Ref<SceneObject> questRatingRequirementContainer;
    /// Where the groups go.
    Ref<SceneObject> groups;

protected:
    /// A scrolling list is as high as its rows, up to `maxHeight`.
    void ShowGroups(const QuestModel::IQuestSolution* questSolution, float maxHeight = Sizing::kUnlimited);

    Ref<QuestModel::Quest> quest;
};

/// Tells what the teacher asks.
class QuestRatingRequirementsWindow : public QuestRatingWindow {
public:
    void Show();
};

/// Tells how the run went, and how many stars it has earned.
class QuestSummaryWindow : public QuestRatingWindow {
public:
    /// Judges the program that was run last.
    void Show();
    void ShowNextStar();

    Ref<SceneObject> winHeader, loseHeader;
    std::vector<Ref<SceneObject>> stars;
    Event<> onWin;
    Event<> onLose;
};

/// The hidden popup "RequirementsWindow".
ui::Builder BuildQuestRequirementsWindow(ui::Builder canvas);
/// The hidden popup "SummaryWindow".
ui::Builder BuildQuestSummaryWindow(ui::Builder parent, const RunActions& actions);
