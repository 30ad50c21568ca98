#pragma once

#include <gtest/gtest.h>

#include "playing/LevelRun.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestSceneBuilder.h"

/// A quest from rows such as ">.~ / ..H", the northern one first. Its one-star list follows its objects.
///
///     . ground   ~ water   H hill   > hero facing East   A the same on a hill   O obstacle   x cross   s collectible
///     R beaver facing East   I island   p pickable   u drop zone   U the same on a hill   t teleport   F finish
///     L lighthouse   l lever   M the same on a hill   - line   ^ the same on a hill   X cross on a hill
///     = | bridges over water, from West to East and from South to North   # one from hill to hill   _ one on the
///     ground c C the start of a conveyor of two cells to the East, running and stopped; the lever switches both
///
/// The backpack is a text of p and =.
QuestModel::QuestPtr MakeQuest(std::string_view rows, std::string_view backpack = "");

/// The Vexo edition, playing quests.
class QuestPlayer : public RunningGame {
public:
    explicit QuestPlayer(Vector2Int screenSize = {1024, 768}, const std::string& language = "");

    void Open(QuestModel::QuestPtr quest);
    /// Runs the rows between BEGIN and END, after any functions, until a window opens.
    Outcome Play(const std::string& rows, const std::string& functions = "");

    /// The copy that is played.
    QuestModel::Quest& Played() const;
    QuestModel::QuestSceneBuilder& Builder() const;
    Vector2Int HeroCell() const;
    /// Every object of the played map with its cell, as text that can be compared.
    std::string Whereabouts() const;
    /// Where the scene and the model differ; empty when they agree.
    std::string Disagreement() const;
};
