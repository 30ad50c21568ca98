#pragma once

#include "engine/ui/Builder.h"

class StarsAnimation;

/// The windows that end a run, and the ways on from them. Its object is tagged "GameResultPanel".
class GameResultPanelController : public Component {
public:
    static Ref<GameResultPanelController> Find() { return Scenes::Find<GameResultPanelController>(); }

    void ShowWinWindow(const std::string& message, int numberOfStars);
    /// Only the message's first line is shown.
    void ShowLoseWindow(const std::string& message, bool playResultLoseSound, bool showRunGameAgainButton);

    void RestartMap();
    void ReplayProgram();
    void NextMap();
    void BackToMainMenu();

    /// A screen that sums up its runs in another way has no win panel.
    Ref<SceneObject> winPanel;
    Ref<ui::Label> winMessage;
    std::vector<Ref<SceneObject>> stars;
    Ref<StarsAnimation> starsAnimation;
    Ref<SceneObject> losePanel;
    Ref<ui::Label> loseMessage;
    Ref<SceneObject> loseRunAgainButton;
};
