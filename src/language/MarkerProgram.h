#pragma once

#include <vector>

/// One line of a program: the marker ids of its blocks, from left to right.
using MarkerRow = std::vector<int>;

/// A program as the camera and the block editor produce it: its rows from top to bottom.
using MarkerProgram = std::vector<MarkerRow>;
