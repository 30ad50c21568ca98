#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"

namespace ui {
class Builder;
class Label;
}  // namespace ui

/// A modal box with a title, a message and a row of buttons: "Buttons/OKButton", "Buttons/CancelButton" and so on.
class MessageBox : public Component {
public:
    enum class MessageBoxButton { Abort, OK, Cancel, Retry, Yes, No };
    enum class MessageBoxButtons { Abort, OK, OKCancel, RetryCancel, YesNo, YesNoCancel };
    using MessageBoxEvent = Event<MessageBoxButton>;

    void Show(Caption newTitle, Caption newMessage, MessageBoxButtons set);
    void Show(Caption newTitle, Caption newMessage, std::vector<MessageBoxButton> newButtons);
    /// With the texts and the buttons that it has.
    void Show();
    /// Without a result.
    void Hide();

    /// Empty from each `Show` until a button is chosen.
    std::optional<MessageBoxButton> GetResult() const { return result; }
    /// Run it on another object: the box's own routines stop when it hides.
    Routine WaitUntilResult();

    std::vector<MessageBoxButton> buttons;
    Ref<ui::Label> title;
    Ref<ui::Label> message;
    Ref<SceneObject> buttonsGroup;

    // A choice raises `onHide`, then `onResult`, then the button's own event.
    Event<> onAbort, onOK, onCancel, onRetry, onYes, onNo;
    Event<> onHide;
    MessageBoxEvent onResult;

private:
    void RecreateButtonsGroup();
    void OnButtonSelected(MessageBoxButton button);

    std::optional<MessageBoxButton> result;
};

/// Adds a hidden box to a canvas, or to a layer that fills one.
MessageBox& AddMessageBox(ui::Builder parent, std::string name = "MessageBox");

/// Tells the player that something went wrong, over whatever is on the screen. The box, "ErrorBox", outlasts changes of
/// scene until its OK button is pressed; a later message takes the place of the one it shows.
MessageBox& ShowErrorBox(Caption message);

/// A message that names files or folders: each placeholder, such as "{file}", becomes its path, which keeps its order
/// of letters in a text that reads from right to left.
Caption NamingPaths(Term message, std::vector<std::pair<std::string, std::string>> paths);

/// The error box of a game that cannot go on: the game ends as the box closes.
MessageBox& ShowLastErrorBox(Caption message);

/// Tells the player, once in a run, that a file of the game's own is damaged or missing, and that the game plays on.
void ReportDamagedInstall(const std::string& path);

/// Runs `action`. If that throws, logs why, shows `message` in the error box and returns false.
bool TryOrShowError(Caption message, const std::function<void()>& action);
