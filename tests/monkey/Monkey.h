#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "playing/RunningGame.h"

/// Taps, drags, types and presses keys at random, preferring the controls that it has tried least. The same seed plays
/// the same game.
class Monkey {
public:
    Monkey(RunningGame& game, std::uint64_t seed);

    /// For that much game time. A game that it quits is started again.
    void Play(float seconds);
    /// Whether the ways out of the screens, taken at random, lead to the bare main menu.
    bool FindWayHome();
    void Restart();

    /// What it did last.
    std::string Trail() const;

    /// The scenes that it has been in, and the names of the objects around the controls that it has come across.
    std::set<std::string> seen;
    /// Asked before each deed: a test stops it at its first failure.
    std::function<bool()> isStopped = [] { return false; };
    /// Called before each deed, with the game as it stands.
    std::function<void()> beforeEachDeed = [] {};
    /// How often the game that it played was started again.
    int restarts = 0;
    /// How many buttons it has pressed to see that they answer, and how many of them lay under a tutorial's shade.
    int buttonsWatched = 0;
    int buttonsUnderTutorialWatched = 0;
    /// Told of a button that it pressed under a tutorial and that changed nothing on the screen, not even to say why.
    /// A tap on one that the tutorial's shade covers must be answered by the tutorial; it is told as "<path> under
    /// <what the tap reached>".
    std::function<void(const std::string& button)> onDeadButton = [](const std::string&) {};

private:
    using Controls = std::vector<SceneObject*>;

    void Act();
    void RestartIfQuit();
    void Note(const std::string& deed);
    Controls LookAround();
    Controls ButtonsUnderTutorial() const;
    SceneObject& Choose(const Controls& controls, const std::function<float(const SceneObject&)>& appeal);

    void Tap(SceneObject& control);
    /// Taps a button, and expects that it does something or says why not.
    void PressAndWatch(SceneObject& button);
    std::string StateOfScreen() const;
    void Use(SceneObject& control);
    void TapAnywhere();
    void Drag(Vector2 from);
    void Pinch();
    void ResizeWindow();
    void TypeSomething();
    void PressSomeKey();
    void RunSomeProgram();
    bool IsRunEnded() const;
    void AwaitTheEnd();
    Vector2 SomePoint();

    RunningGame& game;
    Random random;
    std::map<std::string, int> uses;
    std::deque<std::string> trail;
};
