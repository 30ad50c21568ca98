#pragma once

#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/text/Localization.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/file/Level.h"
#include "level/orders/Commander.h"
#include "level/program/CommandList.h"
#include "level/program/Translator.h"
#include "playing/RunningGame.h"

using Texts = std::vector<std::string>;

/// The hero at the west end of a meadow, with these pieces, facing a cross three tiles away.
inline LevelDefinition SmallLevel(std::vector<Piece> pieces = {}) {
    pieces.push_back({.kind = Piece::Kind::Vorrin, .tile = {0, 2}});
    pieces.push_back({.kind = Piece::Kind::Cross, .tile = {3, 2}});
    return {.board = {{8, 5}, std::vector(40, Terrain::Ground), pieces}, .threshold3stars = 3, .threshold2stars = 4};
}

/// Opens `level` in the place of the scene of that name.
inline void Open(RunningGame& game, const LevelDefinition& level, const std::string& name = "m01level02") {
    Scenes::Register(name, [level](Scene& scene) { BuildLevel(scene, level); });
    game.OpenLevel(name);
}

inline void RunProgram(const Texts& rows) {
    Translator& translator = *Translator::instance();
    translator.Program = ProgramFromNames(*translator.blocksManager, rows);
    ASSERT_TRUE(translator.Parse()) << translator.getMessageError();
    Scenes::Find<CommandList>()->setMarkersAndCount(translator.Program);
    Commander::Find()->StartExecutingProgram();
}

/// Takes a screenshot, and expects that nothing on it is cut off or too small.
inline void Inspect(RunningGame& game, const std::string& name) {
    game->Screenshot(Text::Format("{0}-{1}-{2}", name, Localization::CodeOf(), game->engine.screenSize.x));
    EXPECT_EQ(game->LayoutFaults(), Texts()) << name << " in " << Localization::CurrentLanguage();
}
