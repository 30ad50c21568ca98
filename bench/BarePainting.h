#pragma once

#include <string>

/// The benchmark that frames are measured against: a bare QPainter loop that blits a backdrop and the 320 cached
/// pictures of a board to a 1920x1080 image.
inline const std::string kBarePainting = "BarePainting";
