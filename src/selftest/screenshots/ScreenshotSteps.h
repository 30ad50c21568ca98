#pragma once

#include "selftest/screenshots/ScreenshotRunner.h"

// The robot outlives the scenes that it walks through, so a step names an object by its path, and waits for it.

/// Once in each language of the edition. The last one stays the current language. The steps under this
/// one run after each change of language: they open anew a screen whose texts are set only once.
class TakeScreenshot : public IScreenshotBehaviour {
public:
    explicit TakeScreenshot(std::string name) : Name(std::move(name)) {}
    Routine Execute() override;

    std::string Name;
};

/// Presses a button, or switches a toggle on.
class PressButtonScreenshotBehaviour : public IScreenshotBehaviour {
public:
    explicit PressButtonScreenshotBehaviour(std::string button) : Button(std::move(button)) {}
    Routine Execute() override;

    std::string Button;
};

/// Chooses the player of that name from the list under `Root`.
class PressButtonFromListScreenshotBehaviour : public IScreenshotBehaviour {
public:
    PressButtonFromListScreenshotBehaviour(std::string root, std::string name)
        : Root(std::move(root)), NameCheck(std::move(name)) {}
    Routine Execute() override;

    std::string Root;
    std::string NameCheck;
};

class InputFieldScreenshotBehaviour : public IScreenshotBehaviour {
public:
    InputFieldScreenshotBehaviour(std::string input, std::string value)
        : Input(std::move(input)), Value(std::move(value)) {}
    Routine Execute() override;

    std::string Input;
    std::string Value;
};

class BackToWorldMapScreenshotBehaviour : public IScreenshotBehaviour {
public:
    Routine Execute() override;
};

class DestroyScreenshotBehaviour : public IScreenshotBehaviour {
public:
    explicit DestroyScreenshotBehaviour(std::string path) : GO(std::move(path)) {}
    Routine Execute() override;

    std::string GO;
};

class ExitAppScreenshotBehaviour : public IScreenshotBehaviour {
public:
    Routine Execute() override;
};

/// Waits until an object is shown, and then for that many seconds.
class WaitScreenshotBehaviour : public IScreenshotBehaviour {
public:
    WaitScreenshotBehaviour(std::string path, float seconds) : path(std::move(path)), seconds(seconds) {}
    Routine Execute() override;

private:
    std::string path;
    float seconds;
};

/// Waits until the scene's film shows a picture.
class WaitForFilmScreenshotBehaviour : public IScreenshotBehaviour {
public:
    Routine Execute() override;
};

/// Does what no button does, such as laying tiles before the camera.
class CallScreenshotBehaviour : public IScreenshotBehaviour {
public:
    explicit CallScreenshotBehaviour(std::function<void()> call) : call(std::move(call)) {}
    Routine Execute() override;

private:
    std::function<void()> call;
};
