#pragma once

#include <string>

#include "engine/draw/Sprite.h"
#include "level/board/Characters.h"
#include "level/board/RaycastInteraction.h"

/// The templates of everything that stands on a board. Each function gives an object its name, tag, pictures, collider
/// and behaviour, and leaves its place alone. The names of goals are those by which the judge explains a lost run.
/// A `shape` is 'a' to 'd'.
namespace Furnish {

/// A collider of that size, with properties that are all still off.
RaycastInteraction& Properties(SceneObject& object, Vector2 size = {1, 1});

/// The hero with the orders that every board shares: turning, drawing and questions.
Vorrin& HeroBody(SceneObject& object, Utils::Direction facing);
/// The hero of a level, who also moves, jumps, picks, leaves and uses by what the board query finds.
Vorrin& Hero(SceneObject& object, Utils::Direction facing);
/// 1 is the red beaver, 2 the yellow and 3 the blue.
Beaver& SwimmingBeaver(SceneObject& object, int number, Utils::Direction facing);

RaycastInteraction& Obstacle(SceneObject& object, Sprite picture);
/// Nothing notices it.
void Decoration(SceneObject& object, Sprite picture, bool spins = false);

RaycastInteraction& Cross(SceneObject& object, bool isDone = false);
/// `sides` is the ending of a joined picture's name.
RaycastInteraction& Road(SceneObject& object, const std::string& sides, bool isDone = false);
RaycastInteraction& Line(SceneObject& object, const std::string& sides, bool isDone = false);
/// `kind` is snail, feather, gold, bamboo, screw or diamond.
RaycastInteraction& Collectible(SceneObject& object, std::string_view kind);
RaycastInteraction& Lighthouse(SceneObject& object, bool isLit = false);
RaycastInteraction& Seedling(SceneObject& object);
RaycastInteraction& Bed(SceneObject& object);
/// It lies from West to East until it is turned.
RaycastInteraction& WoodenLog(SceneObject& object, Sprite picture = "objects/log");
/// 'a' bears a cross and 'b' a square.
RaycastInteraction& Envelope(SceneObject& object, char shape);

RaycastInteraction& Lever(SceneObject& object, char shape, bool isOn = false);
/// Its child "Marker" can show the badge of a lever.
RaycastInteraction& ConveyorBelt(SceneObject& object, Utils::Direction direction, bool isRunning = true);
RaycastInteraction& Springboard(SceneObject& object, bool floats);
RaycastInteraction& TeleportPad(SceneObject& object, char shape);
RaycastInteraction& Exit(SceneObject& object);
/// Only a picture: the tile stays plain ground.
void Finish(SceneObject& object);

}  // namespace Furnish
