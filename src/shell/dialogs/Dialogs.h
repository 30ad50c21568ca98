#pragma once

#include "engine/ui/Builder.h"

/// A fixed question with a button to accept and one to cancel. Either hides it first, and then raises its event.
class ConfirmationDialogBox : public Component {
public:
    void Show() { object.SetActive(true); }
    void Hide();

    Ref<ui::Button> acceptButton;
    Ref<ui::Button> cancelButton;
    Event<> onHide;
    Event<> onAccept;
    Event<> onCancel;

private:
    void OnCreate() override;
    void Wire(const Ref<ui::Button>& button, Event<>& answer);
};

/// Spaces the letters of "Yes" and "No", except in Arabic, whose letters join.
class YesNoButtonsPanelController : public Component {
public:
    Ref<ui::Label> yesText;
    Ref<ui::Label> noText;

private:
    void OnEnable() override;
};

/// Shows `value` out of `maximum`, and is empty while there is nothing to count.
class ProgressBar : public Component {
public:
    void Show();
    void Hide() { object.SetActive(false); }

    Ref<ui::Panel> progressBarFillImage;
    Ref<ui::Label> progressBarText;
    int maximum = 100;
    int value = 0;

private:
    void OnFrame() override;
};

/// Tells the player that the tiles on the table are of another edition.
class WrongBlocksWindow : public Component {
public:
    void ShowMessage();

    Ref<ui::Label> textField;

private:
    void OnEnable() override { ShowMessage(); }
};

/// A hidden popup with "Title", "Message", "MiddlePanel/NoButton" and "MiddlePanel/YesButton".
ConfirmationDialogBox& AddConfirmationDialog(ui::Builder canvas, std::string name, Caption title, Caption message,
                                             Sprite glyph = "icons/help");
ProgressBar& AddProgressBar(ui::Builder parent, std::string name = "ProgressBar");
/// A round button on the popup's upper right corner, which hides it.
ui::Builder AddCloseButton(ui::Builder popup, std::string name = "CloseButton");
/// The same button, for a popup that a command of its owner closes.
ui::Builder AddCloseCross(ui::Builder popup, std::string name = "CloseButton");
