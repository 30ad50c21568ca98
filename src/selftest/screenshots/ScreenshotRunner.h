#pragma once

#include <vector>

#include "selftest/RoutineTest.h"

/// A step of the screenshot robot.
class IScreenshotBehaviour : public Component {
public:
    virtual Routine Execute() = 0;
};

/// Runs the steps that its object's children carry, one after another.
class ScreenshotRunner : public RoutineTest {
public:
    explicit ScreenshotRunner(std::string folder) : folder(std::move(folder)) {}

    /// Writes the screen to a file such as "SS/1920x1080/English/MainMenu.png" of its folder.
    void TakeScreenshot(const std::string& name, const std::string& lang);

    std::vector<IScreenshotBehaviour*> ScreenshotBehaviours;
    /// Raised with the picture's name once it is written, while the screen still shows it.
    Event<std::string> onScreenshotTaken;

private:
    Routine Run() override;

    std::string folder;
};
