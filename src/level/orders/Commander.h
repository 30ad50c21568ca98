#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "language/Orders.h"

class GameResultPanelController;
class OrderController;

/// Runs the compiled program on the board, one order at a time. Its object is tagged "Commander".
class Commander : public Component {
public:
    /// Empty where nothing is played, as in an editor.
    static Ref<Commander> Find();
    /// What the lose window says about an order that could not be carried out.
    static std::string RefusalText(std::optional<Orders> order);

    /// Gathers the characters, after each one's `OrderController::Init`.
    void Init();
    void StartExecutingProgram();

    /// Makes the next order due. This is how an order releases the commander.
    void ExecuteOrder();
    Routine ExecuteOrderAfterDelay(float delay);
    /// Has the run judged after a moment, unless it is lost.
    void EndProgram();

    /// Loses the run, and marks in the program's panel the row that went wrong. Only the first call shows its window.
    void ShowPopupError(const std::string& text);
    Routine ShowPopupErrorAfterDelay(std::string text, float delay);
    void ShowPopupErrorCantExecuteOrder(std::optional<Orders> order) { ShowPopupError(RefusalText(order)); }

    SceneObject& GetCurrectCharacterObject() const;

    Ref<GameResultPanelController> popup;
    /// A screen may lack any of them.
    Ref<SceneObject> pauseButton, stopButton, accelerationButton, blueprintButton;

    /// Holds back the next order; the one under way still ends.
    bool isPaused = false;
    bool isRunning = false;

    Event<> onOrderExecution;
    /// Raised right after a finished run has been judged.
    Event<> onShowSummaryRequest;

private:
    void OnFrame() override;

    void ExecuteOrderBody();
    /// Ends a run that the program itself could not go on with.
    void FailRun();
    void SwitchToBeaver(std::string_view name);
    Routine CheckWinCondtionsAfterDelay(float delay);

    /// The hero comes first.
    std::vector<Ref<OrderController>> characters;
    size_t currentCharacter = 0;
    /// The last direction that the program gave.
    std::optional<Orders> parameter;
    bool executeFlag = false;
    bool errorFlag = false;
    /// A character has been given an order in this run, so that there is something to watch again.
    bool hasActed = false;
};
