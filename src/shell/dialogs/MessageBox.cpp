/*
 * Shows modal questions and error messages, and reports the button chosen. Showing a box clears
 * the last result and builds its buttons from a table; a click hides the box, stores the result
 * and raises the events, while a waiting routine polls for that result. Errors share one box on a
 * canvas of its own, made when needed and destroyed as it closes. The other functions that report
 * an error go through ShowErrorBox.
 */
#include "shell/dialogs/MessageBox.h"

#include <set>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/ui/Builder.h"
#include "terms/Error.h"
#include "terms/Vexo.h"

namespace {

using enum MessageBox::MessageBoxButton;
using namespace ui::theme;
namespace Captions = ScriptTerms::Vexo_MessageBox;

constexpr int kErrorSortingOrder = 2000;

struct ReportedDamage {
    std::set<std::string> paths;
};

// The event is a pointer to a member, so that one table serves every box: the click applies it to
// the box that was clicked.
struct ButtonPrototype {
    const char* name;
    Term caption;
    const char* glyph;
    Color color;
    Event<> MessageBox::*event;
};

// Both tables are in the order of their enumerations.
constexpr ButtonPrototype kButtonPrototypes[] = {
    {"AbortButton", Captions::AbortButton, "icons/stop", kRed, &MessageBox::onAbort},
    {"OKButton", Captions::OkButton, "icons/check", kGreen, &MessageBox::onOK},
    {"CancelButton", Captions::CancelButton, "icons/close", kSlate, &MessageBox::onCancel},
    {"RetryButton", Captions::RetryButton, "icons/replay", kBlue, &MessageBox::onRetry},
    {"YesButton", Captions::YesButton, "icons/check", kGreen, &MessageBox::onYes},
    // As in every yes-or-no question.
    {"NoButton", Captions::NoButton, "icons/close", kSlate, &MessageBox::onNo},
};
const std::vector<MessageBox::MessageBoxButton> kButtonSets[] = {{Abort},         {OK},      {OK, Cancel},
                                                                 {Retry, Cancel}, {Yes, No}, {Yes, No, Cancel}};

// Looks once a frame. A box hidden without a choice has no result, so the wait goes on.
Routine WaitForChoice(Ref<MessageBox> box) {
    while (!box->GetResult()) co_yield NextFrame();
}

MessageBox& MakeErrorBox() {
    SceneObject& root = Instantiate(nullptr, "ErrorCanvas", [](SceneObject& canvas) {
        canvas.Add<ui::Canvas>(kErrorSortingOrder);
        MessageBox& box = AddMessageBox(canvas, "ErrorBox");
        // Added after the box's own parts, and so moved to the front to stand before the title.
        ui::Builder(box.object).Image("Picture", "characters/vorrin-sad").Height(180).Object().SetSiblingIndex(0);
        box.onHide.Add(canvas, [&canvas] { canvas.Destroy(); });
    });
    root.KeepAcrossLoads();
    return *root.FindInChildren<MessageBox>(Search::All);
}

}  // namespace

void MessageBox::Show(Caption newTitle, Caption newMessage, MessageBoxButtons set) {
    // A set beyond the table is ignored and leaves the box as it was; YesNo, value 4, picks {Yes,
    // No}.
    if (size_t(set) < std::size(kButtonSets)) Show(std::move(newTitle), std::move(newMessage), kButtonSets[int(set)]);
}

void MessageBox::Show(Caption newTitle, Caption newMessage, std::vector<MessageBoxButton> newButtons) {
    title->SetText(std::move(newTitle));
    message->SetText(std::move(newMessage));
    buttons = std::move(newButtons);
    Show();
}

void MessageBox::Show() {
    // Otherwise a routine that waits would take the answer to the previous question.
    result.reset();
    object.SetActive(true);
    RecreateButtonsGroup();
}

void MessageBox::Hide() {
    object.SetActive(false);
    onHide.Raise();
}

Routine MessageBox::WaitUntilResult() {
    return WaitForChoice(this);
}

void MessageBox::RecreateButtonsGroup() {
    buttonsGroup->DestroyChildren();
    for (const MessageBoxButton kind : buttons) {
        const ButtonPrototype& prototype = kButtonPrototypes[int(kind)];
        ui::Builder(*buttonsGroup)
            .Button(prototype.name, prototype.caption, prototype.glyph)
            .Tint(prototype.color)
            .MinWidth(240)
            .OnClick(*this, [this, kind] { OnButtonSelected(kind); });
    }
}

void MessageBox::OnButtonSelected(MessageBoxButton button) {
    // Hides before storing the result, so a handler of onHide still finds GetResult empty, while
    // the later events find the choice there.
    Hide();
    result = button;
    onResult.Raise(button);
    (this->*kButtonPrototypes[int(button)].event).Raise();
}

MessageBox& AddMessageBox(ui::Builder parent, std::string name) {
    return parent
        .Popup(std::move(name),
               [](ui::Builder& popup) {
                   auto& box = popup.MinWidth(700).Add<MessageBox>();
                   box.title = popup.Title({});
                   box.message = popup.Label("Message");
                   box.buttonsGroup = popup.Row("Buttons").FollowsText();
               })
        .Get<MessageBox>();
}

MessageBox& ShowErrorBox(Caption message) {
    const Ref<SceneObject> shown = Scenes::Find("ErrorCanvas/ErrorBox");
    MessageBox& box = shown ? shown->Get<MessageBox>() : MakeErrorBox();
    box.Show(ScriptTerms::Error::Title, std::move(message), MessageBox::MessageBoxButtons::OK);
    return box;
}

Caption NamingPaths(Term message, std::vector<std::pair<std::string, std::string>> paths) {
    // A function, not a finished text: each call translates the message anew. The paths are moved
    // into it because it outlives this call.
    return [message, paths = std::move(paths)] {
        std::string text = Localization::Translate(message);
        // Isolated from the text around it, as a run that reads from left to right. Among letters that read from
        // right to left, a run cut at the end of a line puts its second part at the wrong end of the next, so a path
        // is cut only where it is longer than a line.
        const bool keepsWhole = Localization::IsRightToLeft();
        for (const auto& [placeholder, path] : paths) {
            std::string run;
            // In right-to-left text, "a b/c.txt" gets a no-break space for its space and a word
            // joiner after "/" and "."; elsewhere the path is left as it is. Going byte by byte
            // works, as no byte of a longer UTF-8 character equals one of these ASCII characters.
            for (const char c : path) {
                run += c == ' ' && keepsWhole ? "\u00A0" : std::string(1, c);
                if (keepsWhole && (c == '/' || c == '-' || c == '.' || c == '_')) run += "\u2060";
            }
            text = Text::Replace(text, placeholder, "\u2066" + run + "\u2069");
        }
        return text;
    };
}

MessageBox& ShowLastErrorBox(Caption message) {
    MessageBox& box = ShowErrorBox(std::move(message));
    // Stays on the box if a later error reuses it, so closing that one ends the game too, with
    // exit code 1.
    box.onHide.Add(box, [] { Engine::Current().Quit(1); });
    return box;
}

void ReportDamagedInstall(const std::string& path) {
    // The insertion reports false for a path already in the set, which makes a repeat silent.
    if (!Shared<ReportedDamage>().paths.insert(path).second) return;
    ShowErrorBox(NamingPaths(ScriptTerms::Error::InstallDamagedPlayOn, {{"{file}", path}}));
}

bool TryOrShowError(Caption message, const std::function<void()>& action) {
    if (Log::Guarded(action)) return true;
    ShowErrorBox(std::move(message));
    return false;
}
