/*
 * Tests the name typed for a new player against a table of rules, and answers with the reason of
 * the first rule that refuses it. The rules see the text as it was typed, with the teacher's
 * suffix still on it. The last one asks the AccountsManager instance, which must exist by then.
 */
#include "shell/accounts/AccountName.h"

#include "base/Files.h"
#include "base/Text.h"
#include "shell/accounts/AccountsManager.h"
#include "terms/MainMenu.h"

namespace {

constexpr int kLongestName = 20;
constexpr const char* kBannedCharacters = R"(#/~%&*{}\:;<>?+|"'.,^!`$@=()-[])";

bool TextIsTooLong(const std::string& text) {
    return Text::Length(text) > kLongestName;
}

// "quests" is refused because its file would be the game's own "quests.xml". The teacher's name is
// refused only when it is typed without the suffix, hence the false.
bool TextIsReserved(const std::string& text) {
    const bool namesOwnFile = Files::IsPlainName(text) && !Account::Named(text).HasUsableFile();
    return namesOwnFile || AccountsManager::CheckIfStringEqualsToTeacherNameInAnyLanguage(text, false);
}

bool TextContainsBannedSymbols(const std::string& text) {
    // The teacher's suffix is not stored, so it may have any character.
    return !AccountsManager::CheckIfStringEqualsToTeacherNameInAnyLanguage(text) &&
           text.find_first_of(kBannedCharacters) != std::string::npos;
}

// Both characters are allowed further on: "my_name" passes, "_name" does not.
bool TextStartsWithBannedSymbols(const std::string& text) {
    return text.starts_with(' ') || text.starts_with('_');
}

bool TextIsTaken(const std::string& text) {
    return !AccountsManager::instance()->CheckIfNameIsAvailable(text);
}

struct Rule {
    bool (*refuses)(const std::string& text);
    Term reason;
};

// The order decides which reason is shown when several rules refuse.
constexpr Rule kRules[] = {
    {TextIsTooLong, ScriptTerms::MainMenu::NewPlayerNameIsTooLong},
    {TextIsReserved, ScriptTerms::MainMenu::NewPlayerNameIsReserved},
    {TextContainsBannedSymbols, ScriptTerms::MainMenu::NewPlayerNameContainsBannedCharacters},
    {TextStartsWithBannedSymbols, ScriptTerms::MainMenu::NewPlayerNameStartsWithBannedSymbols},
    {TextIsTaken, ScriptTerms::MainMenu::NewPlayerNameTaken},
};

}  // namespace

std::optional<Term> CheckAccountName(const std::string& text) {
    for (const Rule& rule : kRules) {
        if (rule.refuses(text)) return rule.reason;
    }
    return std::nullopt;
}
