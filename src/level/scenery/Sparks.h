#pragma once

#include "base/Geometry.h"

/// Short flourishes at a place on the board. Each removes itself.
namespace Sparks {

void Sparkle(Vector2 at);
void Dust(Vector2 at);
void Splash(Vector2 at);
void Knock(Vector2 at);

}  // namespace Sparks
