#pragma once

#include <optional>
#include <string>

#include "engine/text/Localization.h"

/// Why a new player cannot have that name, which is not empty; nothing when the name will do.
std::optional<Term> CheckAccountName(const std::string& text);
