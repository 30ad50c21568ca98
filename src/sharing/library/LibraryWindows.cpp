/*
 * Drives the windows for saving, previewing, listing and creating quests, most of them working on
 * one shared quest repository. While it is shown, the library screen listens for the repository's
 * changes, brings its thumbnails in line with the records and hands the filtered, sorted list on
 * to the preview window. Saving and removing alter the repository first and then wait in a routine
 * for the portal to be synchronised, if that is due. Quests are matched by pointer between grid
 * and preview, so an unchanged record has to keep its quest object.
 */
#include "sharing/library/LibraryWindows.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Unicode.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "sharing/portal/screens/VexoCloudLoginScreen.h"
#include "shell/LoadingSceneManager.h"
#include "shell/ServiceContainer.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Vexo.h"

using namespace QuestModel;

namespace {

namespace SaveTerms = ScriptTerms::Vexo_MainMenuScene_SaveQuestWindow;

constexpr int kLongestName = 40;
// The signs allowed in a name besides letters and digits, the space among them, though not as its
// first character.
constexpr std::u32string_view kNameSigns = U" -_=+,.?!@#$%^&*()[]{}<>";

const auto& GetQuestEnvironments() {
    return ServiceContainer::instance()->GetQuestEnvironmentRepository().GetAll();
}

// Gives the size of the list where the quest is not in it, which callers must check for or have
// clamped.
int IndexOf(const QuestList& list, const QuestPtr& quest) {
    return int(std::ranges::find(list, quest) - list.begin());
}

}  // namespace

XMLFileQuestRepository& GetQuestRepository() {
    return ServiceContainer::instance()->GetQuestRepository();
}

Routine QuestChangingWindow::SyncIfDue() {
    if (!GetVexoCloudService().IsRepositorySyncRequired()) co_return;
    // SaveQuestRequest does nothing while this is set, so a second save cannot start before the
    // synchronisation has ended.
    isSyncing = true;
    // Closing the window would end this routine half-way.
    LockScreen();
    co_yield SyncCoroutine([this] { isSyncing = false; });
    UnlockScreen();
}

void QuestSaveWindow::Show(QuestPtr questToSave) {
    // This must be set first: the name check below compares against the name of the stored quest.
    quest = std::move(questToSave);
    // A longer name may have come from the portal; cut short, it would be another quest's.
    questNameInputField->characterLimit = std::max(kLongestName, Text::Length(quest->GetName()));
    questNameInputField->SetText(quest->GetName());
    OnQuestNameInputFieldChanged(quest->GetName());
    questThumbnail->SetQuest(quest);
    // Comes after the name check, so a warning about the initial name is wiped when the window
    // opens, while the state of the save button stays.
    ShowAsSaved(false);
    replaceExistingQuestConfirmation->Hide();
    object.SetActive(true);
    questNameInputField->Focus();
}

// The first character must be a letter or digit: "-a" is refused at index 0, while "a-" passes.
bool QuestSaveWindow::ValidateQuestNameChar(int index, char32_t character) {
    return IsLetterOrDigit(character) || (index > 0 && kNameSigns.find(character) != kNameSigns.npos);
}

// Judges the name without the blanks around it, as SaveQuestRequest stores it. An empty name
// disables the button without an error, a short one gives a reason, and a name already taken only
// warns, since replacing is allowed.
void QuestSaveWindow::OnQuestNameInputFieldChanged(const std::string& text) {
    const std::string name = Text::Trim(text);
    saveButton->interactable = Text::Length(name) >= QuestRepository::kMinNameLength;
    if (!saveButton->interactable) {
        errorLabel->SetText(name.empty() ? Caption() : SaveTerms::QuestNameTooShortError);
    } else if (OtherQuestWithSameNameExists(name)) {
        errorLabel->SetText(
            Text::Replace(Localization::Translate(SaveTerms::QuestNameAlreadyExistsWarning), "{name}", name));
    } else {
        errorLabel->SetText({});
    }
}

// The quest's own name does not count as taken, even in other case: going from "Castle" to
// "castle" raises no question.
bool QuestSaveWindow::OtherQuestWithSameNameExists(const std::string& name) const {
    return !Text::EqualsIgnoringCase(name, quest->GetName()) && GetQuestRepository().ExistsByName(name);
}

void QuestSaveWindow::SaveQuestRequest() {
    if (isSyncing) return;
    const std::string name = Text::Trim(questNameInputField->GetText());
    if (!OtherQuestWithSameNameExists(name)) return SaveQuest(name);
    questNameInputField->interactable = false;
    // The box is used again and again. Without clearing it, accepting would also run the saves of
    // earlier questions.
    replaceExistingQuestConfirmation->onAccept.Clear();
    // The name is captured by value, because the answer comes after this method has returned.
    replaceExistingQuestConfirmation->onAccept.Add(*this, [this, name] { SaveQuest(name); });
    replaceExistingQuestConfirmation->Show();
}

// The closing routine starts only once the repository has taken the quest. A failure leaves the
// window open with a message, not marked as saved.
void QuestSaveWindow::SaveQuest(const std::string& name) {
    try {
        GetQuestRepository().Save(*quest, name);
        StartRoutine(FinishSaving());
    } catch (const QuestRepository::TooManyQuestsException&) {
        errorLabel->SetText(SaveTerms::TooManyQuestsError);
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
        errorLabel->SetText(SaveTerms::UnknownError);
    }
}

// The quest is already stored here. The confirmation waits until a synchronisation that is due has
// finished.
Routine QuestSaveWindow::FinishSaving() {
    co_yield SyncIfDue();
    ShowAsSaved(true);
}

void QuestSaveWindow::ShowAsSaved(bool isSaved) {
    errorLabel->SetText({});
    questNameInputField->interactable = !isSaved;
    saveButton->object.SetActive(!isSaved);
    questSavedConfirmation->SetActive(isSaved);
}

// An empty list becomes a list of just this quest, which leaves both paging buttons disabled.
void QuestPreviewWindow::Show(const QuestPtr& quest, QuestList list) {
    quests = list.empty() ? QuestList{quest} : std::move(list);
    SelectQuest(IndexOf(quests, quest));
    object.SetActive(true);
}

// Clamps the index to the list, so with three quests an index of 3 becomes 2. For an empty list
// `last` is -1 and so is the result, which stands for no selection. The outer minimum must come
// last for that; std::clamp does not allow an upper bound below the lower one.
void QuestPreviewWindow::SelectQuest(int index) {
    const int last = int(quests.size()) - 1;
    selectedQuestIndex = std::min(std::max(index, 0), last);
    const QuestPtr quest = GetSelectedQuest();
    if (quest) questThumbnail->SetQuest(quest);
    actions->interactable = quest != nullptr;
    prevButton->interactable = selectedQuestIndex > 0;
    nextButton->interactable = selectedQuestIndex < last;
}

void QuestPreviewWindow::UpdateQuestList(QuestList list) {
    if (!object.IsActive()) return;
    // Looked up before the lists are exchanged, as the selected quest is still found through the
    // old one.
    const int index = IndexOf(list, GetSelectedQuest());
    quests = std::move(list);
    // If the quest is gone, its old index is used again: after removing index 1 of four, the
    // former index 2 is shown, and after removing index 3, the clamp selects index 2.
    SelectQuest(index < int(quests.size()) ? index : selectedQuestIndex);
}

QuestPtr QuestPreviewWindow::GetSelectedQuest() const {
    return selectedQuestIndex < 0 ? nullptr : quests[size_t(selectedQuestIndex)];
}

// Needs a selected quest; the buttons in `actions` are disabled when there is none. The local
// pointer keeps the quest alive during the call, even if a change of the repository replaces this
// window's list meanwhile.
void QuestPreviewWindow::RemoveSelectedQuest() {
    const QuestPtr quest = GetSelectedQuest();
    if (!TryOrShowError(ScriptTerms::Vexo_MainMenuScene_QuestLoadScreen::DeleteFailed,
                        [&] { GetQuestRepository().Remove(*quest); }))
        return;
    // The library hides this window with its last quest, but the portal must hear of that one too.
    object.SetActive(true);
    StartRoutine(FinishRemoving());
}

Routine QuestPreviewWindow::FinishRemoving() {
    co_yield SyncIfDue();
    Hide();
}

// The save window gets a copy, so the selected quest itself is not altered.
void QuestPreviewWindow::CloneSelectedQuest() {
    questSaveWindow->Show(QuestRepository::Clone(*GetSelectedQuest(), /*resetName=*/true));
}

void QuestLoadScreen::Show() {
    GetQuestRepository().LoadEntities();
    VexoCloudService& service = ServiceContainer::instance()->GetVexoCloudService();
    // In this case the main menu is loaded instead, and the screen neither fills its grid nor
    // subscribes.
    if (service.ForgetUserUnlessLibraryIsTheirs()) return LoadingSceneManager::instance()->LoadMainMenu(0);
    // This window tells of it.
    service.TakeUntoldDamage();
    SyncQuestThumbnailsWithRepo();
    // Removing first keeps a repeated Show, without a Hide between, from subscribing twice.
    GetQuestRepository().onChange.Remove(*this);
    GetQuestRepository().onChange.Add(this, &QuestLoadScreen::SyncQuestThumbnailsWithRepo);
    object.SetActive(true);
}

// A hidden screen no longer follows the repository; the next Show catches up with what it missed.
void QuestLoadScreen::Hide() {
    object.SetActive(false);
    GetQuestRepository().onChange.Remove(*this);
}

void QuestLoadScreen::SyncQuestThumbnailsWithRepo() {
    const QuestRepository& repository = GetQuestRepository();
    // Drops items whose record has vanished or changed. The others keep their quest object and
    // widget, which lets the preview window find its selected quest again.
    std::erase_if(items, [&](const Item& item) {
        const QuestDTO* stored = repository.FindRecord(item.record.GetQuestId());
        if (stored && *stored == item.record) return false;
        // Destroyed at once, because SortAndFilter counts the container's children soon
        // afterwards. Unreadable records have no widget.
        if (item.widget) item.widget->DestroyNow();
        return true;
    });
    // A changed record was dropped above and is added here anew. An unreadable one stays in
    // `items`, so it is not tried again until it changes.
    for (const QuestDTO& record : repository.GetRecords()) {
        if (std::ranges::find(items, record, &Item::record) == items.end()) AddThumbnail(record);
    }
    SortAndFilter();
    ShowReadProblems();

    const QuestList listed = GetQuests();
    // Must precede the hiding, as an inactive preview window ignores the update and would keep the
    // old list.
    questPreviewWindow->UpdateQuestList(listed);
    if (listed.empty()) questPreviewWindow->Hide();
}

void QuestLoadScreen::ShowReadProblems() {
    namespace Terms = ScriptTerms::Vexo_MainMenuScene_QuestLoadScreen;
    const auto& salvage = GetQuestRepository().GetSalvage();
    // Those that are no records at all stay in the file as well.
    const int unreadable =
        int(std::ranges::count(items, nullptr, &Item::quest) + GetQuestRepository().GetNotes().otherElements.size());
    unreadableFileLabel->object.SetActive(salvage.has_value());
    if (salvage)
        unreadableFileLabel->SetText(VexoCloudLoginScreen::LibraryDamagedMessage(*salvage, Terms::UnreadableLibrary));
    unreadableQuestsLabel->object.SetActive(unreadable > 0);
    unreadableQuestsLabel->SetText([unreadable] {
        return Text::Replace(Localization::Translate(Terms::UnreadableQuests), "{count}", Text::ToString(unreadable));
    });
    readProblemsPanel->SetActive(salvage || unreadable > 0);
}

void QuestLoadScreen::AddThumbnail(const QuestDTO& record) {
    // Added before reading, so that a record that fails remains as an item without quest or widget
    // and is counted by ShowReadProblems.
    Item& item = items.emplace_back(Item{record});
    try {
        item.quest = record.DeserializeQuest();
    } catch (const std::exception& exception) {
        return Log::Error(
            Text::Format("The quest \"{0}\" cannot be read. {1}", record.GetQuestName(), exception.what()));
    }
    item.widget = questThumbnailPrefab.Instantiate(*targetContainer);
    item.widget->name = "Quest_" + record.GetQuestName();
    item.widget->FindInChildren<QuestThumbnail>()->SetQuest(item.quest);
    // Captures the quest rather than the item, since items move or go as the vector changes.
    item.widget->Get<ui::Button>().onClick.Add(*this, [this, quest = item.quest] { PreviewQuest(quest); });
}

QuestList QuestLoadScreen::GetQuests() const {
    QuestList list;
    for (const Item& item : items) {
        if (item.quest) list.push_back(item.quest);
    }
    FilterQuestList(list);
    SortQuestList(list);
    return list;
}

void QuestLoadScreen::SortQuestList(QuestList& list) const {
    // Quests that compare equal keep their order from `items`. The comparisons must stay strict,
    // because sorting needs false for equal elements.
    std::ranges::stable_sort(list, [option = questSortOption->Value()](const QuestPtr& a, const QuestPtr& b) {
        switch (option) {
            case NewestFirst: return a->GetLastUpdatedDate() > b->GetLastUpdatedDate();
            case OldestFirst: return a->GetLastUpdatedDate() < b->GetLastUpdatedDate();
            case NameAscending: return Text::Collate(a->GetName(), b->GetName()) < 0;
            default: return Text::Collate(a->GetName(), b->GetName()) > 0;
        }
    });
}

// A quest goes if it fails either filter that is on; with both on, it must pass both.
void QuestLoadScreen::FilterQuestList(QuestList& list) const {
    std::erase_if(list, [this](const QuestPtr& quest) {
        return (questInventoryFilter->IsOn() && !quest->GetInventory().HasAnyItem()) ||
               (questRequirementsFilter->IsOn() && !quest->GetRequirements().HasAdvancedRequirements());
    });
}

// Hides every widget, then shows the listed ones, bringing each to the front in turn so that they
// end up in list order. The search always succeeds, because the list is drawn from `items`, and a
// quest there has a widget.
void QuestLoadScreen::SortAndFilter() {
    for (SceneObject* widget : targetContainer->Children()) widget->SetActive(false);
    const QuestList listed = GetQuests();
    for (const QuestPtr& quest : listed) {
        SceneObject& widget = *std::ranges::find(items, quest, &Item::quest)->widget;
        widget.SetActive(true);
        widget.BringToFront();
    }
    // Hidden widgets count too, which tells an empty library from one whose quests are all
    // filtered out.
    const bool hasQuests = targetContainer->ChildCount() > 0;
    noQuestExistsPanel->SetActive(!hasQuests);
    noQuestsWithFilters->SetActive(hasQuests && listed.empty());
}

void QuestWizardWindow::Show() {
    UpdateThumbnail();
    object.SetActive(true);
}

void QuestWizardWindow::ChangeQuestMapSize(Vector2Int size) {
    questSize = size;
    UpdateThumbnail();
}

void QuestWizardWindow::TurnEnvironments(int step) {
    const int count = int(GetQuestEnvironments().size());
    // Adding the count keeps the remainder from going negative: with three environments, a step of
    // -1 from 0 gives (0 - 1 + 3) % 3 = 2. There must be at least one environment.
    questEnvironmentIndex = (questEnvironmentIndex + step + count) % count;
    UpdateThumbnail();
}

void QuestWizardWindow::UpdateThumbnail() {
    // A fresh quest each time, so nothing placed for an earlier size remains and a quest already
    // handed out is not altered. Rows come before columns here, hence y before x.
    quest =
        std::make_shared<Quest>(questSize.y, questSize.x, GetQuestEnvironments().at(size_t(questEnvironmentIndex)).id);
    // For 8 by 6 the middle is (4, 3), which puts the hero at (5, 3) and the cross at (2, 3),
    // three columns apart in one row.
    const Vector2Int middle = questSize / 2;
    QuestMap& map = quest->GetQuestMap();
    map.Add<QuestMapCharacter>(middle + Vector2Int(1, 0), CharacterSlot::Main, Utils::Direction::West);
    const auto cross = map.Add<QuestMapCheckpoint>(middle - Vector2Int(2, 0), CheckpointSlot::X);
    quest->GetRequirements().Add<QuestRequirementObjectCompletion>(QuestRequirements::kRates[0], *quest,
                                                                   cross->GetObjectType(), 1);
    questThumbnail->SetQuest(quest);
}
