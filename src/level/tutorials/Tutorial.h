#pragma once

#include "engine/ui/Builder.h"

/// The host of the tutorial panels, which are its children. Its object is tagged "TutorialContainer".
class Tutorial : public Component {
public:
    /// The values of the player's preference that is named after a panel.
    static constexpr int DONT_SHOW_TUTORIAL = 0;
    static constexpr int SHOW_TUTORIAL = 1;

    /// Shows what a player who enters the level has not yet seen.
    void Init();
    /// The first panel; with the check, the first that the player has not dismissed.
    void ShowTutorial(bool checkPlayerPrefs);
    void ShowTutorialByNumber(int index);
    /// Adds and shows a panel that leads back to the compendium. Empty when there is no such tutorial.
    Ref<SceneObject> LoadTutorialByResName(const std::string& name);

    /// Shown where the level has tutorials.
    Ref<SceneObject> ExclMark;

private:
    void ShowVideoTutorialOnce();
};

/// When a panel that was opened from the compendium is hidden, it goes, and the compendium comes back.
class TutorialDestroyer : public Component {
public:
    bool LoadedFromCompendium = false;

private:
    void OnDisable() override;
};

/// Hands the level's tutorials to the host, and its hint to the objects panel.
class TutorialManager : public Component {
public:
    void SetTutorialAndMiniTutorial();

    /// These two are the level's, once there is a level.
    std::vector<std::string> TutorialNames;
    std::string hintTerm;

private:
    void OnCreate() override;
};

/// Adds the host "Tutorial". Tutorials lie over all that was added to the canvas before it.
ui::Builder BuildTutorialHost(ui::Builder canvas);
