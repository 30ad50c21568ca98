#pragma once

#include "engine/ui/InputField.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "sharing/library/QuestThumbnail.h"
#include "sharing/portal/screens/VexoCloudAbstractScreen.h"

class ConfirmationDialogBox;

using QuestList = std::vector<QuestModel::QuestPtr>;
using QuestRelatedEvent = Event<QuestModel::QuestPtr>;

QuestModel::XMLFileQuestRepository& GetQuestRepository();

/// A window that changes the library, and then lets the portal know.
class QuestChangingWindow : public VexoCloudAbstractScreen {
public:
    void Hide() { object.SetActive(false); }

protected:
    /// Synchronises if that is due. A failure is reported, and undoes nothing.
    Routine SyncIfDue();
};

/// Stores a quest under a name.
class QuestSaveWindow : public QuestChangingWindow {
public:
    void Show(QuestModel::QuestPtr questToSave);
    void OnQuestNameInputFieldChanged(const std::string& text);
    bool OtherQuestWithSameNameExists(const std::string& name) const;
    static bool ValidateQuestNameChar(int index, char32_t character);
    /// Asks first where another quest would be replaced.
    void SaveQuestRequest();

    Ref<QuestThumbnail> questThumbnail;
    Ref<ui::Button> saveButton;
    Ref<ui::InputField> questNameInputField;
    Ref<ui::Label> errorLabel;
    Ref<SceneObject> questSavedConfirmation;
    Ref<ConfirmationDialogBox> replaceExistingQuestConfirmation;

private:
    void SaveQuest(const std::string& name);
    Routine FinishSaving();
    void ShowAsSaved(bool isSaved);

    QuestModel::QuestPtr quest;
};

/// Pages through the listed quests, and offers what can be done with one.
class QuestPreviewWindow : public QuestChangingWindow {
public:
    void Show(const QuestModel::QuestPtr& quest, QuestList list);
    void SelectQuest(int index);
    void SelectPrevQuest() { SelectQuest(selectedQuestIndex - 1); }
    void SelectNextQuest() { SelectQuest(selectedQuestIndex + 1); }
    /// Stays with the selected quest, or else at its place in the list.
    void UpdateQuestList(QuestList list);
    /// Null for none.
    QuestModel::QuestPtr GetSelectedQuest() const;
    void RemoveSelectedQuest();
    void CloneSelectedQuest();

    Ref<QuestThumbnail> questThumbnail;
    Ref<ui::Button> prevButton, nextButton;
    /// The buttons that act on the selected quest.
    Ref<ui::CanvasGroup> actions;
    Ref<QuestSaveWindow> questSaveWindow;
    QuestRelatedEvent onPlaySelectedQuestRequest, onEditSelectedQuestRequest, onShowSelectedQuestQRCodeRequest;

private:
    Routine FinishRemoving();

    int selectedQuestIndex = -1;
    QuestList quests;
};

/// The library: a grid of quests that can be sorted and filtered.
class QuestLoadScreen : public Component {
public:
    enum SortOption { NewestFirst, OldestFirst, NameAscending, NameDescending };

    void Show();
    void Hide();
    void SortAndFilter();
    /// Those that pass the filters, in the chosen order.
    QuestList GetQuests() const;

    Ref<SceneObject> targetContainer;
    /// Has a `QuestThumbnail` somewhere, and a button.
    Template questThumbnailPrefab;
    Ref<SceneObject> noQuestExistsPanel, noQuestsWithFilters;
    /// Says what of the saved quests could not be read.
    Ref<SceneObject> readProblemsPanel;
    Ref<ui::Label> unreadableFileLabel, unreadableQuestsLabel;
    Ref<ui::Toggle> questRequirementsFilter, questInventoryFilter;
    Ref<ui::Dropdown> questSortOption;
    Ref<QuestPreviewWindow> questPreviewWindow;

private:
    struct Item {
        QuestModel::QuestDTO record;
        /// Null, like the widget, for a record that cannot be read.
        QuestModel::QuestPtr quest;
        Ref<SceneObject> widget;
    };

    void SyncQuestThumbnailsWithRepo();
    void ShowReadProblems();
    void AddThumbnail(const QuestModel::QuestDTO& record);
    void SortQuestList(QuestList& list) const;
    void FilterQuestList(QuestList& list) const;
    void PreviewQuest(const QuestModel::QuestPtr& quest) { questPreviewWindow->Show(quest, GetQuests()); }

    std::vector<Item> items;
};

/// Prepares a new quest of a chosen size and environment, with the hero and one cross to reach.
class QuestWizardWindow : public Component {
public:
    /// Columns by rows.
    static constexpr Vector2Int questMapSizes[] = {{8, 6}, {12, 8}, {14, 10}};

    void Show();
    void ChangeQuestMapSize(Vector2Int size);
    void SelectNextEnvironment() { TurnEnvironments(1); }
    void SelectPrevEnvironment() { TurnEnvironments(-1); }
    void Accept() { onCreateQuestRequest.Raise(quest); }

    Ref<QuestThumbnail> questThumbnail;
    QuestRelatedEvent onCreateQuestRequest;

private:
    void TurnEnvironments(int step);
    void UpdateThumbnail();

    QuestModel::QuestPtr quest;
    Vector2Int questSize = questMapSizes[0];
    int questEnvironmentIndex = 0;
};
