/*
 * Turns a released Escape key into a click on one button. Usually the button comes from a list of
 * paths chosen by the active scene's name; on the main menu of the VEXO edition it is found by its
 * name and by whether anything covers it. If neither way finds a button, the key does nothing.
 */
#include "shell/system/KeysController.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"
#include "shell/LoadingSceneManager.h"
#include "shell/config/GameConfig.h"

namespace {

struct BackButtons {
    std::string_view scenePrefix;
    /// In order of precedence.
    std::vector<const char*> paths;
};

// The empty prefix fits every scene, so the error box goes before everything else. Prefixes are
// case-sensitive: "m" does not take in "Main". Within a group, a panel that opens from another
// stands before it, as LanguagePanel does before SettingsPanel; otherwise the key would close the
// outer one first.
const BackButtons kBackButtons[] = {
    {"", {"ErrorBox/Buttons/OKButton"}},
    {"Main",
     {"NewVersionWindow/Buttons/LaterButton", "DebugPopup/CloseButton", "ExitGameConfirmPopup/MiddlePanel/NoButton",
      "RemoveAccountPopUp/MiddlePanel/NoButton", "NewAccountPopUp/MiddlePanel/ButtonPanel/CancelButton",
      "MainPanel/ExitButton", "AboutGame/BackButton", "ChooseCameraPanel/BackButton", "CalibrateCameraPanel/BackButton",
      "ChooseAccountPanel/BackButton", "SettingsPanel/LanguagePanel/CloseButton", "Canvas/LanguagePanel/CloseButton",
      "SettingsPanel/BackButton"}},
    {"World",
     {"TutorialBottomButtons/PrevButton", "TutorialCloseButton", "AccountsNamePanel/CloseButton",
      "SpaceshipPanel/SpaceshipCloseButton", "Compendium/BackButton", "ButtonsPositionChoosePanel/BackButton",
      "LogOutConfirmPopup/MiddlePanel/NoButton", "ExitGameConfirmPopup/MiddlePanel/NoButton",
      "SettingsPanel/LanguagePanel/CloseButton", "SettingsPanel/CloseButton"}},
    {"Intro", {"Controls/SkipButton"}},
    {"m",
     {"TutorialBottomButtons/PrevButton", "TutorialCloseButton", "AccountsNamePanel/CloseButton",
      "Compendium/BackButton", "ButtonsPositionChoosePanel/BackButton", "LogOutConfirmPopup/MiddlePanel/NoButton",
      "ExitGameConfirmPopup/MiddlePanel/NoButton", "LanguagePanel/CloseButton", "SettingsPanel/CloseButton",
      "LeaveLevelConfirmPopup/MiddlePanel/NoButton", "LeaveLevelPanel/CloseButton"}},
};

ui::Button* ListedButton() {
    for (const auto& [scenePrefix, paths] : kBackButtons) {
        if (!Scenes::Active().name.starts_with(scenePrefix)) continue;
        for (const char* path : paths) {
            if (const Ref<SceneObject> button = Scenes::Find(path)) return &button->Get<ui::Button>();
        }
    }
    return nullptr;
}

bool IsUncovered(const SceneObject& widget) {
    // Only the centre is tested, so a button overlapped at its edge still counts as uncovered. The
    // topmost object may be a part of the button, such as its caption.
    const Ref<SceneObject> topmost = ObjectAt(widget.transform.WorldRect().Centre());
    return topmost && topmost->IsWithin(widget);
}

/// For a screen whose windows open over each other in any order, and lock while they wait for the portal.
ui::Button* UncoveredButton() {
    const std::vector<ui::Button*> buttons = Scenes::FindAll<ui::Button>();
    // Names are the outer loop, so their order decides and not the order of the buttons in the
    // scene: an uncovered NoButton wins over an uncovered BackButton.
    for (const char* name :
         {"NoButton", "CancelButton", "LaterButton", "OKButton", "CloseButton", "BackButton", "ExitButton"}) {
        for (ui::Button* button : buttons) {
            if (button->object.name == name && IsUncovered(button->object)) return button;
        }
    }
    return nullptr;
}

}  // namespace

void KeysController::OnFrame() {
    if (!Input::WasReleased(Key::Escape)) return;
    const bool isQuestMenu =
        IsEdition(Edition::VEXO) && Scenes::Active().name == LoadingSceneManager::MAIN_MENU_SCENE_NAME;
    if (ui::Button* button = isQuestMenu ? UncoveredButton() : ListedButton()) button->Click();
}
