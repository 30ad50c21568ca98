/*
 * Carries out the robot's single steps as coroutines. A step that names an object first waits
 * until it is shown, through one shared wait that also holds back during a scene load, and then
 * looks the object up again by its path. The picture step is the one that nests: it runs the steps
 * under it once in each language.
 */
#include "selftest/screenshots/ScreenshotSteps.h"

#include <thread>

#include "engine/ui/InputField.h"
#include "selftest/IntegrationTest.h"
#include "shell/LoadingSceneManager.h"
#include "shell/config/GameConfig.h"
#include "shell/menus/ChooseAccountPanel.h"

namespace {

// The path is taken by value, because the routine is suspended between frames and the test below
// refers to its copy.
Routine AwaitObject(std::string path) {
    const auto isShown = [&path] {
        const Ref<SceneObject> found = Scenes::Find(path);
        // During a load, all but the loading screen is on its way in or out.
        return found && (!LoadingSceneManager::instance()->IsLoading() ||
                         found->GetScene().name == LoadingSceneManager::LOADING_SCENE_NAME);
    };
    co_yield Await(isShown, path);
}

ChooseAccountButton* FindAccountButton(const std::string& root, const std::string& name) {
    for (auto* button : Scenes::Find(root)->FindAllInChildren<ChooseAccountButton>(Search::All)) {
        if (button->Account.Name == name) return button;
    }
    return nullptr;
}

}  // namespace

Routine TakeScreenshot::Execute() {
    for (const auto& entry : GameConfigManager::instance()->LanguageConfig.languageConfig) {
        if (!entry.enabled || !Localization::HasLanguage(entry.language)) continue;
        Localization::SetLanguage(entry.language);
        for (SceneObject* step : object.Children()) co_yield step->Get<IScreenshotBehaviour>().Execute();
        // The new texts need frames to be laid out and drawn; without them the picture could still
        // show the language before.
        co_yield NextFrame();
        co_yield NextFrame();
        object.FindInParents<ScreenshotRunner>()->TakeScreenshot(Name, entry.language);
    }
}

Routine PressButtonScreenshotBehaviour::Execute() {
    co_yield AwaitObject(Button);
    SceneObject& control = *Scenes::Find(Button);
    if (!control.Get<ui::Control>().IsInteractable()) throw std::runtime_error(Button + " cannot be pressed");
    auto* toggle = control.TryGet<ui::Toggle>();
    // A toggle is set and not clicked, so that one which is on already stays on.
    toggle ? toggle->SetOn(true) : control.Get<ui::Button>().Click();
}

Routine PressButtonFromListScreenshotBehaviour::Execute() {
    co_yield AwaitObject(Root);
    // The list can be on the screen before its rows are, so the row gets a wait of its own.
    const auto isListed = [this] { return FindAccountButton(Root, NameCheck) != nullptr; };
    co_yield Await(isListed, "the player " + NameCheck);
    FindAccountButton(Root, NameCheck)->ChooseButton->Click();
}

Routine InputFieldScreenshotBehaviour::Execute() {
    co_yield AwaitObject(Input);
    Scenes::Find(Input)->Get<ui::InputField>().SetText(Value);
}

Routine BackToWorldMapScreenshotBehaviour::Execute() {
    LoadingSceneManager::instance()->LoadWorldMap();
    co_return;
}

Routine DestroyScreenshotBehaviour::Execute() {
    co_yield AwaitObject(GO);
    Scenes::Find(GO)->Destroy();
}

Routine ExitAppScreenshotBehaviour::Execute() {
    ApplicationUtils::Quit();
    co_return;
}

Routine WaitScreenshotBehaviour::Execute() {
    co_yield AwaitObject(path);
    co_yield RealSeconds(seconds);
}

Routine WaitForFilmScreenshotBehaviour::Execute() {
    co_yield AwaitObject("Canvas/Video");
    const auto showsPicture = [] {
        // A film keeps to the wall clock, however fast the frames are stepped.
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        return bool(Scenes::Find("Canvas/Video")->Get<ui::Image>().sprite);
    };
    co_yield Await(showsPicture, "the film");
}

Routine CallScreenshotBehaviour::Execute() {
    call();
    co_return;
}
