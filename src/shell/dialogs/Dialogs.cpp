/*
 * Builds small popups and bars for the screens, and runs their behaviour. AddConfirmationDialog
 * and AddProgressBar lay out a component's parts and store the references that its methods use
 * later; a component added by other means needs them set as well. An answer goes from the button's
 * click through hiding to the event that the owner listens to. The message about wrong tiles is
 * made anew at each showing, from names chosen by edition.
 */
#include "shell/dialogs/Dialogs.h"

#include "base/Text.h"
#include "shell/config/GameConfig.h"
#include "terms/Common.h"
#include "terms/Popup.h"

using namespace ui::theme;

void ConfirmationDialogBox::OnCreate() {
    Wire(acceptButton, onAccept);
    Wire(cancelButton, onCancel);
}

void ConfirmationDialogBox::Wire(const Ref<ui::Button>& button, Event<>& answer) {
    // The buttons are to be set before OnCreate runs: one that is still empty here gets no
    // handler.
    if (!button) return;
    // Hiding comes first, so a handler of the answer that shows the dialog again leaves it open.
    button->onClick.Add(*this, [this, &answer] {
        Hide();
        answer.Raise();
    });
}

void ConfirmationDialogBox::Hide() {
    object.SetActive(false);
    onHide.Raise();
}

void YesNoButtonsPanelController::OnEnable() {
    const bool isArabic = Text::Contains(Localization::CurrentLanguage(), "Arabic");
    yesText->style.letterSpacing = noText->style.letterSpacing = isArabic ? 0 : 8;
}

void ProgressBar::Show() {
    // Brings the text and the fill up to date before the bar appears, so that it does not open on
    // old values.
    OnFrame();
    object.SetActive(true);
}

void ProgressBar::OnFrame() {
    if (progressBarText) progressBarText->SetText(Text::Format("{0} / {1}", value, maximum));
    // With 30 of 120 the fill is 0.25; 130 of 120 is held at 1, though the text still reads "130 /
    // 120". A maximum of 0 gives an empty bar instead of a division by zero.
    progressBarFillImage->fillAmount = maximum > 0 ? Clamp01(float(value) / float(maximum)) : 0;
}

namespace {

struct TileSetNames {
    std::string ownGame;
    std::string ownTiles;
    std::string otherGame;
};

TileSetNames NamesOfTileSets() {
    using namespace ScriptTerms::Popup;
    using Localization::Raw;
    if (IsEdition(Edition::PENTO)) return {Raw(PentoName), Raw(PentoVer), "Lumaro!"};
    if (IsEdition(Edition::CASKO)) return {Raw(CaskoName), Raw(CaskoVer), "Lumaro! Pento"};
    const std::string& productName = GameConfigManager::instance()->GameConfig.ProductName;
    // Vexo is played with Pento's tiles.
    if (IsEdition(Edition::VEXO)) return {productName, Raw(PentoVer), "Lumaro!"};
    // Twistel, the one edition left here, gives no name for its tiles, so "{GameType}" is replaced
    // by nothing.
    return {productName, "", "Lumaro! Pento"};
}

}  // namespace

void WrongBlocksWindow::ShowMessage() {
    constexpr int kMaxLineLength = 65;
    const TileSetNames names = NamesOfTileSets();
    std::string text = Localization::Raw(ScriptTerms::Popup::WrongBlocks);
    text = Text::Replace(text, "{ActualGameVer}", names.ownGame);
    text = Text::Replace(text, "{GameType}", names.ownTiles);
    text = Text::Replace(text, "{GameVersion}", names.otherGame);
    // Fitted to lines only now, since the names put in above change the length of the text.
    textField->SetText(Localization::FixRightToLeft(Text::Trim(text), kMaxLineLength));
    textField->style.align = TextAlign::Reading;
}

ConfirmationDialogBox& AddConfirmationDialog(ui::Builder canvas, std::string name, Caption title, Caption message,
                                             Sprite glyph) {
    const auto content = [&](ui::Builder& popup) {
        // Kept by reference, to receive its buttons once the row below has made them.
        auto& dialog = popup.MinWidth(720).Add<ConfirmationDialogBox>();
        popup.Icon("Picture", glyph, 110).Tint(kOrange);
        popup.Title(title);
        if (message) popup.Label("Message", message);
        popup.Row("MiddlePanel", [&](ui::Builder& row) {
            // In the order of a message box's answers, so that every question has its yes in the same place.
            ui::Builder yes = row.Button("YesButton", ScriptTerms::YesButton, "icons/check").Tint(kGreen).MinWidth(240);
            ui::Builder no = row.Button("NoButton", ScriptTerms::NoButton, "icons/close").Tint(kSlate).MinWidth(240);
            auto& spacing = row.Spacing(32).FollowsText().Add<YesNoButtonsPanelController>();
            spacing.noText = no["Text"];
            spacing.yesText = yes["Text"];
            dialog.cancelButton = no;
            dialog.acceptButton = yes;
        });
    };
    return canvas.Popup(std::move(name), content).Get<ConfirmationDialogBox>();
}

ProgressBar& AddProgressBar(ui::Builder parent, std::string name) {
    const auto content = [](ui::Builder& column) {
        auto& bar = column.Spacing(8).Add<ProgressBar>();
        bar.progressBarFillImage = column.Bar("Fill");
        bar.progressBarText = column.Label("Text").Bold();
    };
    return parent.Column(std::move(name), content).Get<ProgressBar>();
}

ui::Builder AddCloseButton(ui::Builder popup, std::string name) {
    return AddCloseCross(popup, std::move(name)).Closes(popup);
}

ui::Builder AddCloseCross(ui::Builder popup, std::string name) {
    return popup.RoundButton(std::move(name), "icons/close").Tint(kRed).Anchor(ui::kTopRight, {-24, -24});
}
