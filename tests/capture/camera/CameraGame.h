#pragma once

#include <gtest/gtest.h>

#include "engine/media/FrameStream.h"
#include "paper/Paper.h"
#include "playing/LevelRun.h"

using Rows = LevelRun::Rows;

inline const Rows kFirstProgram{"BEGIN", "STEP 2", "END"};

/// Pento's printed tiles, which are cut out once. Ask for them before the game starts.
const Paper::Tiles& PentoTiles();

/// The game with a camera that looks at whatever it is shown.
class CameraGame : public RunningGame {
public:
    explicit CameraGame(Options options = {},
                        std::shared_ptr<PictureCamera> device = std::make_shared<PictureCamera>());

    void Show(const Webcam::Image& picture) { camera->pictures = {Paper::ToFrame(picture)}; }
    /// As a new player who wants no tutorials.
    void Enter(const std::string& level = "m01level01");
    /// One after another, with time for some pictures after each.
    void Press(std::initializer_list<const char*> buttons);
    /// The camera window's buttons that are there to be pressed.
    Rows Buttons();
    /// The blocks in the camera window's strip.
    int BlocksShown();
    /// Expects that nothing is cut off or too small in any language, and takes the screenshots.
    void Inspect(const std::string& name);

    const std::shared_ptr<PictureCamera> camera;
};
