/*
 * Splits each row into words and turns them into marker ids: a word with any character other than
 * a digit is looked up whole as a block name, and a number is looked up digit by digit.
 */
#include "language/catalogue/ProgramFromNames.h"

#include <stdexcept>

#include "base/Text.h"
#include "language/catalogue/BlocksManager.h"

namespace {

int IdOf(const BlocksManager& catalogue, const std::string& name) {
    const std::vector<int> ids = catalogue.getIDListByName(name);
    if (ids.empty()) throw std::invalid_argument("The catalogue has no block \"" + name + '"');
    // When several tile sets have the kind, the id comes from the earliest dictionary.
    return ids.front();
}

}  // namespace

MarkerProgram ProgramFromNames(const BlocksManager& catalogue, const std::vector<std::string>& rows) {
    MarkerProgram program;
    for (const std::string& row : rows) {
        MarkerRow& ids = program.emplace_back();
        for (const std::string& word : Text::Split(row, ' ')) {
            if (word.find_first_not_of("0123456789") != std::string::npos) {
                ids.push_back(IdOf(catalogue, word));
            } else {
                // The word 12 becomes the ids of DIGIT_1 and DIGIT_2. An empty word would also
                // come here and add nothing.
                for (char digit : word) ids.push_back(IdOf(catalogue, std::string("DIGIT_") + digit));
            }
        }
    }
    return program;
}
