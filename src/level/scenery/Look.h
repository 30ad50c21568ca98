#pragma once

#include <string>

#include "base/Color.h"
#include "engine/draw/Sprite.h"

/// The pictures and colours of one world: a folder of assets/art/worlds.
struct Look {
    static bool Exists(const std::string& name);
    static Look Load(const std::string& name);

    /// Such as "backdrop" or "ground-a".
    std::string PictureName(const std::string& picture) const { return "worlds/" + name + '/' + picture; }
    Sprite Picture(const std::string& picture) const { return PictureName(picture); }
    /// From 0. Worlds have different numbers of obstacles, so the index wraps round.
    Sprite Obstacle(int index) const;

    std::string name;
    /// The rim round the tiles, and the board's front side under land and under water.
    Color frame, edge, waterEdge;
    Color water, sky, accent;
    int obstacleCount = 1;
};
