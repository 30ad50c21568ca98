#pragma once

#include <string>

/// Gives the running engine the scenes of that edition, and loads the first.
void StartGame(const std::string& edition);
