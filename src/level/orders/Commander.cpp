/*
 * Drives a run as a loop spread over frames. `StartExecutingProgram` calls `ExecuteOrder`, which
 * only raises a flag; `OnFrame` picks the flag up once nothing holds it back, and
 * `ExecuteOrderBody` fetches an order from the translator and passes it to the current character.
 * The next order waits until `ExecuteOrder` is called again. A run ends through `EndProgram`,
 * which has it judged after a delay, or through `ShowPopupError`, which sets `errorFlag` for good
 * and so blocks later orders.
 */
#include "level/orders/Commander.h"

#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "language/catalogue/BlocksManager.h"
#include "language/compiler/Actions.h"
#include "level/TestAllLevels.h"
#include "level/board/AccelerationManager.h"
#include "level/orders/OrderController.h"
#include "level/program/Translator.h"
#include "level/rules/WinConditions.h"
#include "level/screen/GameResultPanelController.h"
#include "level/screen/PlayScreen.h"
#include "shell/audio/Audio.h"
#include "terms/Popup.h"

namespace {

constexpr float kSecondsBeforeJudging = 1.5f;

/// The title of the block whose word names the order in the program, which is what the player knows it by.
std::string TitleOfBlock(Orders order) {
    // The title stays empty if the order has no word, the block catalogue is not at hand, or no
    // block with a term matches.
    const std::optional<std::string_view> word = BlocksGrammarTranslator::getWord(order);
    const Ref<Translator> translator = Translator::instance();
    if (!word || !translator || !translator->blocksManager || !translator->blocksManager->blockConfig) return "";
    for (const BlockLocalizeConfig::BlockConfig& block : translator->blocksManager->blockConfig->blockConfig) {
        if (Text::Trim(block.TranslatorName) == *word && !block.term.empty())
            return Localization::Translate(block.term);
    }
    return "";
}

std::string NameForPlayer(Orders order) {
    namespace Names = ScriptLocalization::Popup_Lose_Orders;
    switch (order) {
        case Orders::FORWARD:
        case Orders::BACKWARD: return Names::Move();
        case Orders::JUMP: return Names::Jump();
        case Orders::PICK: return Names::Pick();
        case Orders::LEAVE: return Names::Leave();
        case Orders::USE: return Names::Use();
        default: return TitleOfBlock(order);
    }
}

void Show(const Ref<SceneObject>& button, bool isShown) {
    if (button) button->SetActive(isShown);
}

}  // namespace

Ref<Commander> Commander::Find() {
    const Ref<SceneObject> object = Scenes::FindWithTag("Commander");
    return object ? object->TryGet<Commander>() : nullptr;
}

std::string Commander::RefusalText(std::optional<Orders> order) {
    return Text::Replace(ScriptLocalization::Popup_Lose::CannotExecuteOrder2(), "{orderName}",
                         order ? NameForPlayer(*order) : "");
}

// The hero must be first: `VORRIN` switches to index 0, and the animations that end a run go to
// `characters.front()`. The scene must already hold its characters.
void Commander::Init() {
    characters = {Scenes::FindWithTag("Vorrin")->Get<OrderController>()};
    for (SceneObject* beaver : Scenes::FindAllWithTag("Beaver")) {
        characters.emplace_back(beaver->Get<OrderController>());
    }
}

void Commander::StartExecutingProgram() {
    for (const auto& button : {pauseButton, stopButton, accelerationButton}) Show(button, true);
    Show(blueprintButton, false);
    isRunning = true;
    hasActed = false;
    ExecuteOrder();
}

void Commander::ExecuteOrder() {
    if (errorFlag) return;
    onOrderExecution.Raise();
    executeFlag = true;
}

Routine Commander::ExecuteOrderAfterDelay(float delay) {
    co_yield Seconds(delay);
    ExecuteOrder();
}

void Commander::OnFrame() {
    // `characters` is empty until `Init`, and the check for that has to precede the indexing.
    if (!executeFlag || isPaused || characters.empty() || characters[currentCharacter]->isInteracting) return;
    // Lowered before the body runs, because switching to another character calls `ExecuteOrder`
    // and raises it again; lowering it afterwards would lose the next order.
    executeFlag = false;
    ExecuteOrderBody();
}

void Commander::ExecuteOrderBody() {
    Translator& translator = *Translator::instance();
    std::optional<Orders> order = translator.NextOrder();
    if (order == Orders::FINISH) return EndProgram();
    if (order == Orders::ERROR) return FailRun();
    if (order == Orders::BEAVER_1) return SwitchToBeaver("Beaver1");
    if (order == Orders::BEAVER_2) return SwitchToBeaver("Beaver2");
    if (order == Orders::BEAVER_3) return SwitchToBeaver("Beaver3");
    if (order == Orders::VORRIN) {
        currentCharacter = 0;
        return ExecuteOrder();
    }

    // A direction comes ahead of its order: for a direction and then `PICK`, `exchange` puts the
    // direction in `parameter` and `PICK` in `order`. `LEAVE` is the reverse and takes what
    // follows it. An order with neither is given the parameter left from an earlier one.
    if (order && IsDirection(*order)) {
        parameter = std::exchange(order, translator.NextOrder());
    } else if (order == Orders::LEAVE) {
        parameter = translator.NextOrder();
    }
    hasActed = true;
    characters[currentCharacter]->Execute(parameter, order);
}

void Commander::FailRun() {
    ShowPopupError(Translator::instance()->getMessageError());
}

// Searches from the back, and `i-- > 0` lets the unsigned index reach 0 and still end the loop.
// Switching moves nobody; it just makes the next order due.
void Commander::SwitchToBeaver(std::string_view name) {
    for (size_t i = characters.size(); i-- > 0;) {
        if (characters[i]->object.name != name) continue;
        currentCharacter = i;
        return ExecuteOrder();
    }
    ShowPopupError(ScriptLocalization::Popup_Lose::CannotControlBeaver());
}

void Commander::EndProgram() {
    if (errorFlag) return;
    isRunning = false;
    // During a test of all levels the run ends here, with no animation, sound or judging.
    if (TestAllLevels::isTesting) return;
    if (const auto acceleration = Scenes::Find<AccelerationManager>()) acceleration->ResetTimeScale();
    characters.front()->object.Get<Animator>().SetTrigger("activate");
    GeneralAudio::instance()->PlayFinish();
    StartRoutine(CheckWinCondtionsAfterDelay(kSecondsBeforeJudging));
}

Routine Commander::CheckWinCondtionsAfterDelay(float delay) {
    co_yield Seconds(delay);
    // Another object on the tile of an exit may have lost the run meanwhile.
    if (errorFlag) co_return;
    Scenes::FindWithTag("WinConditions")->Get<WinConditions>().checkConditions();
    onShowSummaryRequest.Raise();
}

void Commander::ShowPopupError(const std::string& text) {
    isRunning = false;
    executeFlag = false;
    // A second failure can arrive after the first, for instance one that waited out its delay. It
    // still stops the run, but leaves the first message and marks as they are.
    if (std::exchange(errorFlag, true)) return;
    if (!characters.empty()) characters.front()->object.Get<Animator>().SetTrigger("lose");
    // The row that went wrong, or that gave the order which could not be carried out.
    const Translator& translator = *Translator::instance();
    if (const Ref<ProgramPanel> panel = ProgramPanel::Find(); panel && translator.Program) {
        panel->ShowFault(*translator.Program, translator.FaultyRow());
        for (const std::string& function : translator.FunctionNames()) {
            // Functions without a faulty row are left unmarked.
            if (const std::optional<int> row = translator.FaultyRow(function))
                panel->ShowFaultyFunction(translator.getFunction(function), row);
        }
    }
    // A run that went wrong before its first move has nothing to watch again.
    popup->ShowLoseWindow(text, true, hasActed);
}

Routine Commander::ShowPopupErrorAfterDelay(std::string text, float delay) {
    co_yield Seconds(delay);
    ShowPopupError(text);
}

SceneObject& Commander::GetCurrectCharacterObject() const {
    return characters.at(currentCharacter)->object;
}
