#pragma once

#include "selftest/RoutineTest.h"

/// A test that finds the game's objects by their paths. A check that fails throws, and so ends the test.
class UITest : public RoutineTest {
protected:
    /// The button's listeners run at once. Does nothing where no button is shown.
    static void ClickButton(const std::string& path);
    static void AssertIsObjectActive(const std::string& path);
    static void Assert(bool condition, const std::string& complaint);
    static bool IsUp(const std::string& path);
    static Routine WaitForScene(std::string name);
};
