#pragma once

#include <string>
#include <vector>

#include "language/MarkerProgram.h"

class BlocksManager;

/// Lays out a program that is written in the names of block kinds, one text per row:
///
///     ProgramFromNames(catalogue, {"BEGIN", "REPEAT 12", "  STEP MINUS DIGIT_1", "END_IF_REPEAT", "END"})
///
/// A number stands for its digit blocks. Throws std::invalid_argument for a block that the catalogue lacks.
MarkerProgram ProgramFromNames(const BlocksManager& catalogue, const std::vector<std::string>& rows);
