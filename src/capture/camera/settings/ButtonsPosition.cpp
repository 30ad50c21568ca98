/*
 * Lets the player choose the side for the scan buttons and places widgets by that choice. The
 * panel holds the choice in chosenConfiguration until save writes it, while each
 * ButtonPositionSetter reads the stored number when it is enabled. Both read through StoredSide,
 * where 0 means left and 1 right, and widgets already on screen move only when they are next
 * enabled.
 */
#include "capture/camera/settings/ButtonsPosition.h"

#include "capture/camera/settings/CameraSettings.h"
#include "engine/Preferences.h"
#include "shell/accounts/PreferenceManager.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/Dialogs.h"
#include "terms/Camera.h"
#include "terms/Map.h"

using namespace ui::theme;

namespace {

constexpr const char* kSideKey = "ScanButtonsPositionsIndex";

/// Vexo has no players, so there the device remembers it.
int StoredSide() {
    if (IsEdition(Edition::VEXO)) return Preferences::GetInt(kSideKey);
    // Left is the answer while there is no preference manager.
    return PreferenceManager::instance() ? PreferenceManager::instance()->GetAccountPref(kSideKey) : 0;
}

/// A card with a small camera window whose button is on that side.
ui::Builder BuildOption(ui::Builder row, ButtonsPositionPanel& panel, int side) {
    const bool isLeft = side == 0;
    return row.Column(isLeft ? "LeftButton" : "RightButton", [&](ui::Builder& card) {
        card.Padding({28, 28, 28, 16}).Spacing(10).Background(kWhite, kRadius, kLipDepth).Clickable();
        // The side is captured by value because the click comes after this function has returned.
        card.OnClick(panel, [&panel, side] { panel.chooseConfiguration(side); });

        ui::Builder window = card.Group("Window").Size(360, 230).Background(kSky, 20);
        // On the left the button ends at 18 + 84 = 102; the tiles, 200 wide and moved by 50, begin
        // at 180 + 50 - 100 = 130.
        window.Image("Tiles", "tutorial/tiles").Size(200, 180).At(isLeft ? 50 : -50, 0);
        ui::Builder button = window.Group("Button").Size(84).Background(kOrange, ui::Panel::kRound);
        button.Anchor(isLeft ? ui::kLeft : ui::kRight, {18, 0}).Image("Icon", "icons/camera").Size(52);
        card.Label("Text", isLeft ? ScriptTerms::Camera::LeftSide : ScriptTerms::Camera::RightSide).Bold();
    });
}

}  // namespace

void ButtonsPositionPanel::OnEnable() {
    // Reopening starts from the stored side, so a choice closed without saving is dropped.
    chooseConfiguration(StoredSide());
}

void ButtonsPositionPanel::chooseConfiguration(int version) {
    chosenConfiguration = version;
    ShowChosen(*leftBackground, version == 0);
    ShowChosen(*rightBackground, version == 1);
}

void ButtonsPositionPanel::save() {
    if (!IsEdition(Edition::VEXO)) return PreferenceManager::instance()->SetAccountPref(kSideKey, chosenConfiguration);
    Preferences::SetInt(kSideKey, chosenConfiguration);
    Preferences::Save();
}

void ButtonPositionSetter::OnEnable() {
    // A stored 1 picks the second anchor and position; any other number picks the first.
    const size_t index = StoredSide() == 1;
    ui::Builder(object).Anchor(anchors[index]).At(positions[index].x, positions[index].y);
}

ui::Builder AddButtonsPositionPanel(ui::Builder canvas) {
    return canvas.Popup("ButtonsPositionChoosePanel", [](ui::Builder& popup) {
        auto& panel = popup.Spacing(36).Add<ButtonsPositionPanel>();
        popup.Title(ScriptTerms::Map::ButtonsPosition);
        ui::Builder options = popup.Row("Options").Spacing(36);
        panel.leftBackground = BuildOption(options, panel, 0);
        panel.rightBackground = BuildOption(options, panel, 1);
        BuildSaveButton(popup).OnClick(panel, &ButtonsPositionPanel::save).Closes(popup);
        AddCloseButton(popup, "BackButton");
    });
}
