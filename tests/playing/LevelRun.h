#pragma once

#include <string>
#include <vector>

#include "playing/RunningGame.h"

/// How a run ended, as the screen shows it.
struct Outcome {
    enum Kind { Won, Lost, Undecided };

    /// Such as "won with 3 stars: Well done!".
    std::string Describe() const;

    Kind kind = Undecided;
    int stars = 0;
    std::string message;

    bool operator==(const Outcome&) const = default;
};

/// Gives the open level programs, as the camera screen does, and watches them run. A program is rows of block names,
/// with the definitions of its functions among them.
namespace LevelRun {

using Rows = std::vector<std::string>;

/// The rows of a text such as "BEGIN; STEP 2; END".
Rows Split(std::string_view program);

/// Compiles the program in place of all earlier functions, and starts it. One that does not compile opens the lose
/// window.
void Start(const Rows& program);
/// Steps until a window opens, the judge has been silent, or that many real seconds have passed.
Outcome Await(RunningGame& game, float limitSeconds = 900);
Outcome Play(RunningGame& game, const Rows& program);

/// Opens the text of a level file as the level of that name, from now on.
void OpenText(RunningGame& game, const std::string& text, const std::string& sceneName = "m01level02");

}  // namespace LevelRun
