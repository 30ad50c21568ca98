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

/// The child should still see where the program led: a window that ends a run goes above, below or beside the hero,
/// wherever it stays largest, and is made smaller where it must, but never too small to touch. Where it cannot keep
/// clear, it covers as little of him as it can. It covers the program's panel only where `mayCoverProgram`.
void KeepOffTheHero(SceneObject& popup, bool mayCoverProgram);
