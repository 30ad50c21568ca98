#pragma once

#include <string>
#include <vector>

/// What a player would find wrong with the texts of `language`, a line each: a term that it lacks or leaves blank, and,
/// unless it is English, a term left as the English text where the words are not the same in both.
std::vector<std::string> TranslationFaults(const std::string& language);

/// The same for every language that the running edition offers.
std::vector<std::string> TranslationFaultsOfTheEdition();
