#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "language/Orders.h"

class Commander;

/// Something that a character can be told to do. An order that is accepted releases the commander exactly once.
class OrderComponent : public Component {
public:
    /// Whether the order is of this component's kind. One that has several kinds notes here which it was.
    virtual bool CheckType(std::optional<Orders> order) = 0;
    /// Examines the board, and may keep what it found: `Execute` follows at once.
    virtual bool CanExecute(std::optional<Orders> parameter) = 0;
    virtual void Execute(std::optional<Orders> parameter) = 0;

    void ExecuteNextOrder();
    void ExecuteNextOrderAfterDelay(float delay);
    void ShowPopupError(const std::string& text);
    void ShowPopupErrorAfterDelay(const std::string& text, float delay);

    Ref<Commander> commander;

protected:
    /// How long a move, a turn or a gesture takes.
    static constexpr float kOrderSeconds = 1;
};
