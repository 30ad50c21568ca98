#include "shell/system/KeysController.h"

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Controls.h"

namespace {

struct BackButtons {
    std::string_view scenePrefix;
    /// In order of precedence.
    std::vector<const char*> paths;
};

const BackButtons kBackButtons[] = {
    {"", {"ErrorBox/Buttons/OKButton"}},
    {"Main",
     {"NewVersionWindow/Buttons/LaterButton", "DebugPopup/CloseButton", "ExitGameConfirmPopup/MiddlePanel/NoButton",
      "RemoveAccountPopUp/MiddlePanel/NoButton", "NewAccountPopUp/MiddlePanel/ButtonPanel/CancelButton",
      "MainPanel/ExitButton", "AboutGame/BackButton", "ChooseCameraPanel/BackButton", "CalibrateCameraPanel/BackButton",
      "ChooseAccountPanel/BackButton", "SettingsPanel/LanguagePanel/CloseButton", "Canvas/LanguagePanel/CloseButton",
      "SettingsPanel/BackButton", "AccountInfoScreen/BackButton", "AuthDataScreen/BackButton",
      "AuthQRScreen/BackButton"}},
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

}  // namespace

void KeysController::OnFrame() {
    if (!Input::WasReleased(Key::Escape)) return;
    for (const auto& [scenePrefix, paths] : kBackButtons) {
        if (!Scenes::Active().name.starts_with(scenePrefix)) continue;
        for (const char* path : paths) {
            if (const Ref<SceneObject> button = Scenes::Find(path)) return button->Get<ui::Button>().Click();
        }
    }
}
