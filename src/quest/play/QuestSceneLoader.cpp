/*
 * Prepares the current quest for play and leads the player out again. OnCreate picks and checks
 * the quest, clones it and has the scene built; OnFirstFrame then either starts the interface or
 * sends the player back. A null `quest` is how the first tells the second that there is nothing to
 * play. Leaving and restarting use the scene loader's `currentQuest`, not the played copy.
 */
#include "quest/play/QuestSceneLoader.h"

#include "engine/ui/Controls.h"
#include "level/orders/Commander.h"
#include "level/orders/OrderController.h"
#include "level/program/Translator.h"
#include "level/rules/WinConditions.h"
#include "level/screen/ImageChoosen.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "shell/LoadingSceneManager.h"
#include "shell/ServiceContainer.h"
#include "shell/audio/Audio.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/Vexo.h"

using namespace QuestModel;
using Rate = QuestRequirements::Rate;

namespace {

bool CanBePlayed(const Quest& quest) {
    return quest.IsValid() &&
           !quest.GetQuestMap().FindObjectsOfClass(ElementClass::Character, CharacterSlot::Main).empty();
}

}  // namespace

void QuestSceneLoader::OnCreate() {
    // A reference, so falling back to the first stored quest also sets it for RestartMap,
    // ExitQuest and the choice of message in TurnBack.
    QuestPtr& current = LoadingSceneManager::currentQuest;
    if (!current) current = FirstOrNull(ServiceContainer::instance()->GetQuestRepository().GetAll());
    if (!current || !CanBePlayed(*current)) return;

    quest = QuestRepository::Clone(*current, false);
    SortOutRequirements(quest->GetRequirements());
    questSceneBuilder->SetQuest(*quest, false);
    questSceneBuilder->BuildAll();
}

// Empty requirements go first, so that a list holding nothing else counts as empty below. The
// lists are then swapped whole, lower pair first: a lone one-star list moves to two stars and, in
// the second step, on to three.
void QuestSceneLoader::SortOutRequirements(QuestRequirements& requirements) {
    for (Rate rate : QuestRequirements::kRates) {
        std::erase_if(requirements.GetRequirements(rate), [](auto& requirement) { return requirement->IsEmpty(); });
    }
    for (const auto& [lower, higher] : {std::pair(Rate::OneStar, Rate::TwoStars), {Rate::TwoStars, Rate::ThreeStars}}) {
        RequirementList& above = requirements.GetRequirements(higher);
        if (above.empty()) above.swap(requirements.GetRequirements(lower));
    }
}

void QuestSceneLoader::OnFirstFrame() {
    if (quest) {
        // Raised before the interface is set up, so a listener has to be registered by then to get
        // the quest.
        onQuestLoaded.Raise(*quest);
        InitalizeUI();
    } else {
        StartRoutine(TurnBack());
    }
}

// Waits for the running load to end, because ExitQuest starts another one. A null `currentQuest`
// means that the repository had no quest to offer either; otherwise the quest failed CanBePlayed.
Routine QuestSceneLoader::TurnBack() {
    while (LoadingSceneManager::instance()->IsLoading()) co_yield NextFrame();
    namespace Terms = ScriptTerms::Vexo_Quest;
    ShowErrorBox(LoadingSceneManager::currentQuest ? Terms::CannotPlay : Terms::NoQuest);
    ExitQuest();
}

// Needs a non-null `quest` and the scene that OnCreate built.
void QuestSceneLoader::InitalizeUI() {
    levelUI->SetActive(true);
    questSceneBuilder->winConditionsComponent->Init();
    for (OrderController* character : Scenes::FindAll<OrderController>()) character->Init();
    Commander::Find()->Init();

    const QuestEnvironment& environment = quest->GetQuestEnvironment();
    look->mainCamera->background = look->GuiBgColor->color = environment.screenBackgroundColor;
    look->GuiFrame->sprite = environment.screenFrameSprite;
    look->GuiCharacterIcon->sprite = environment.screenCharacterIconSprite;
    if (showRequirementsButton) showRequirementsButton->interactable = quest->GetRequirements().HasAnyRequirements();
}

void QuestSceneLoader::ExitQuest() {
    LoadingSceneManager& scenes = *LoadingSceneManager::instance();
    if (LoadingSceneManager::questBackToEditor) {
        scenes.LoadQuestEditor(LoadingSceneManager::currentQuest);
    } else {
        scenes.LoadMainMenu(0);
    }
    BackgroundAudio::instance()->DisableAmbience();
}

// Hands over the stored quest, so changes made to the copy during play do not carry into the next
// run.
void QuestSceneLoader::RestartMap() {
    LoadingSceneManager::instance()->LoadQuest(LoadingSceneManager::currentQuest);
}

void QuestSceneLoader::ReplayProgram() {
    Translator::instance()->RestartProgram();
    RestartMap();
}
