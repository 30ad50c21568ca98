/*
 * Decides which tutorial opens when a level is entered, and opens panels by index or by name. The
 * panels are children of the host object, and an account preference named after each one says
 * whether it is still wanted. Init finds only the panels that SetTutorialAndMiniTutorial has put
 * under the host by then.
 */
#include "level/tutorials/Tutorial.h"

#include "level/TestAllLevels.h"
#include "level/file/Level.h"
#include "level/program/Translator.h"
#include "level/screen/ObjectsPanel.h"
#include "level/screen/OpenLevel.h"
#include "level/tutorials/Compendium.h"
#include "level/tutorials/TutorialPanels.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/PreferenceManager.h"

namespace {

constexpr const char* kVideoTutorial = "VideoTutorial";

bool IsWanted(std::string_view name) {
    return PreferenceManager::instance()->GetAccountPref(name) == Tutorial::SHOW_TUTORIAL;
}

void Dismiss(std::string_view name) {
    if (IsWanted(name)) PreferenceManager::instance()->SetAccountPref(name, Tutorial::DONT_SHOW_TUTORIAL);
}

void ShowPanel(SceneObject& panel) {
    panel.SetActive(true);
    // FurnishPanel names its pages "Scene1", "Scene2" and so on. A first child with another name
    // is left as it is.
    if (const auto page = panel.Child(0); page && page->name.starts_with("Scene")) page->SetActive(true);
}

}  // namespace

void Tutorial::Init() {
    if (TestAllLevels::isTesting) return;
    if (Translator::instance() && !Translator::instance()->Program) ShowTutorial(true);

    const std::string scene = OpenLevel::SceneName();
    // A level with panels of its own never opens the video here, and the first level also marks it
    // as seen.
    if (object.ChildCount() > 0) {
        if (scene == "m01level01") Dismiss(kVideoTutorial);
    } else if (scene != LoadingSceneManager::WORLD_MAP_SCENE_NAME) {
        ShowVideoTutorialOnce();
    }
    // Counted again, as ShowVideoTutorialOnce may have added a panel since.
    if (ExclMark && object.ChildCount() > 0) ExclMark->SetActive(true);
}

void Tutorial::ShowVideoTutorialOnce() {
    if (!IsWanted(kVideoTutorial)) return;
    // Dismissed before loading, so the video is tried once even if its panel cannot be made.
    Dismiss(kVideoTutorial);
    // LoadTutorialByResName sets this flag to true. Left so, closing the video would open the
    // compendium.
    if (const auto panel = LoadTutorialByResName(kVideoTutorial))
        panel->Get<TutorialDestroyer>().LoadedFromCompendium = false;
}

void Tutorial::ShowTutorial(bool checkPlayerPrefs) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        // With the check, if the first child is dismissed and the second is wanted, index 1 opens.
        // If none is wanted, nothing does.
        if (!checkPlayerPrefs || IsWanted(object.Child(index)->name)) return ShowTutorialByNumber(index);
    }
}

void Tutorial::ShowTutorialByNumber(int index) {
    if (const Ref<SceneObject> panel = object.Child(index)) ShowPanel(*panel);
}

Ref<SceneObject> Tutorial::LoadTutorialByResName(const std::string& name) {
    const Ref<SceneObject> panel = TutorialPanels::MakePages(name, object);
    if (!panel) return nullptr;
    panel->Add<TutorialDestroyer>().LoadedFromCompendium = true;
    // Reading ahead must not keep a tutorial from its level.
    for (ToggleSavePref* toggle : panel->FindAllInChildren<ToggleSavePref>(Search::All))
        toggle->object.SetActive(false);
    ShowPanel(*panel);
    return panel;
}

void TutorialDestroyer::OnDisable() {
    // Also called when the scene goes, with the panel still open.
    if (!LoadedFromCompendium || object.IsActive()) return;
    // Without a compendium in the scene the panel is still destroyed.
    if (const auto compendium = Scenes::Find<CompendiumManager>()) compendium->Window().SetActive(true);
    object.Destroy();
}

void TutorialManager::OnCreate() {
    if (const Ref<Level> level = Level::Current()) {
        TutorialNames = level->definition.tutorials;
        hintTerm = level->definition.hint;
    }
}

void TutorialManager::SetTutorialAndMiniTutorial() {
    // BuildTutorialHost must have added the tagged host before this runs.
    SceneObject& host = *Scenes::FindWithTag("TutorialContainer");
    for (const std::string& name : TutorialNames) {
        // A name that already has a child is passed over, so a repeated call adds no second panel.
        if (!host.Child(name)) TutorialPanels::Make(name, host);
    }
    // A hint of "-" counts as no hint, just like an empty one.
    if (!hintTerm.empty() && hintTerm != "-") ObjectsPanel::Find()->ShowHint(Caption::OfTerm(hintTerm));
}

ui::Builder BuildTutorialHost(ui::Builder canvas) {
    ui::Builder host = canvas.Group("Tutorial").Tag("TutorialContainer");
    host.Add<Tutorial>();
    return host;
}
