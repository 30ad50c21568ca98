#pragma once

#include "selftest/smoke/UITest.h"

/// Plays the game from its main menu. Put it on an object that is kept across loads.
class SmokeTest : public UITest {
protected:
    virtual Routine FirstTest() = 0;

    static Routine OpenPlayerChoice();
    static Routine EnterFirstLevel();

private:
    Routine Run() final;
};

class AlwaysPassTest : public SmokeTest {
    Routine FirstTest() override;
};

/// From the main menu to the choice of a player.
class VorrinSimpleTest : public SmokeTest {
    Routine FirstTest() override;
};

/// The buttons of the camera window.
class VorrinCameraTest : public SmokeTest {
    static constexpr int REPEAT_TIMES = 2;

    Routine FirstTest() override;
};

/// Through the photo tutorial to a win with the program that lies before the camera.
class VorrinIntegrationTest : public SmokeTest {
    Routine FirstTest() override;
    static void WalkThroughTutorial();
};
