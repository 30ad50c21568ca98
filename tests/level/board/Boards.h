/*
 * Turns a one-line board sketch into a complete level text, then opens and plays it in a game that
 * already has a player. Play runs on whichever level is open, so Open has to come first.
 */
#pragma once

#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/text/Localization.h"
#include "playing/LevelRun.h"

/// The text of a level file around a board whose rows are written with "/" between them.
inline std::string LevelText(std::string_view board, std::string_view more = "stars: 5 7") {
    constexpr const char* kLegend = R"(
legend:
  R = water, beaver red east
  Y = water, beaver yellow east
  M = water, beaver red east, vorrin south
  S = hill, snail
  X = hill, cross
  P = hill, finish
  W = water, feather
  K = log east
  B = water, log east
  c = conveyor east
  n = conveyor north
  o = conveyor east off a
  l = lever a
  t = teleport a
  j = teleport a, cross
  z = exit, cross
  Z = lighthouse on
solution: BEGIN
)";
    // A board of ">x/.." becomes two indented rows under "board:". kLegend starts with a line
    // break, so `more` needs none at its end.
    return Text::Format("board:\n  {0}\n{1}{2}", Text::Replace(board, "/", "\n  "), more, kLegend);
}

inline LevelRun::Rows Program(std::string_view body) {
    return LevelRun::Split(Text::Format("BEGIN; {0}; END", body));
}

/// A game with a player who needs no tutorials.
struct BoardGame : RunningGame {
    explicit BoardGame(const std::string& edition = "pento") : RunningGame(edition) {
        AddPlayer();
        SkipTutorials();
    }

    void Open(std::string_view board, std::string_view more = "stars: 5 7", const std::string& name = "m01level02") {
        LevelRun::OpenText(*this, LevelText(board, more), name);
    }
    Outcome Play(std::string_view body) { return LevelRun::Play(*this, Program(body)); }
};

inline void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.Describe();
}
