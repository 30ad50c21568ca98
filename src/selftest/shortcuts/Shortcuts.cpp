/*
 * Takes a test or tool straight to a chosen player, an offline login, a picture before the camera
 * or a running program. StartProgram does the most: it has StoreFunctions split the rows into
 * function definitions and main program, gives both to the translator, parses, and lets the
 * Commander run the result. The work goes through the game's shared managers, so their state stays
 * changed after each call.
 */
#include "selftest/shortcuts/Shortcuts.h"

#include "base/Assets.h"
#include "base/Settings.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/scene/Scene.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/orders/Commander.h"
#include "level/program/CommandList.h"
#include "level/program/Translator.h"
#include "platform/QtMedia.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/PreferenceManager.h"
#include "shell/accounts/ResultsManager.h"

namespace {

/// Stores each function with the translator, and returns the other rows.
std::vector<std::string> StoreFunctions(Translator& translator, const std::vector<std::string>& rows) {
    // Functions of an earlier program would otherwise stay with the translator and still answer
    // calls from this one.
    for (const char* name : {"A", "B", "C"}) translator.removeFunction(name);
    std::vector<std::string> program, function;
    // A DEFINE_FUNCTION row starts a definition, and the rows after it join it until END_FUNCTION.
    // An END_FUNCTION outside a definition stays in the main program.
    for (const std::string& row : rows) {
        (function.empty() && !row.starts_with("DEFINE_FUNCTION") ? program : function).push_back(row);
        if (row != "END_FUNCTION" || function.empty()) continue;
        // The letter is the last character of the definition's first row: "DEFINE_FUNCTION
        // FUNCTION_A" gives "A".
        const std::string letter(1, function.front().back());
        // The exchange also empties `function`, which sends the following rows to the main program
        // again.
        translator.addFunction(letter, ProgramFromNames(*translator.blocksManager, std::exchange(function, {})));
    }
    return program;
}

}  // namespace

void Shortcuts::AddPlayer(const std::string& name, int finishedModules) {
    AccountsManager::instance()->CreateNewAccount(name, finishedModules);
    ChoosePlayer(AccountsManager::TrimSecondPartOfAccountString(name));
    PreferenceManager::instance()->SetAccountPref("IntroPlayed", 1);
}

void Shortcuts::ChoosePlayer(const std::string& name) {
    // Throws before the current name is changed, so a failed choice leaves the earlier player's
    // name in place.
    if (!ResultsManager::instance()->LoadResultsForAccount(name)) throw std::runtime_error("Cannot choose " + name);
    AccountsManager::instance()->currentAccountName = name;
}

void Shortcuts::LogInOffline() {
    // The hashed text is the first three VexoUser fields below, joined without a separator. Change
    // them together.
    Settings::Set("offlineUserDigest", VexoCloudService::GetSHA256Hash("SchoolTeacherTeacher"));
    Preferences::SetString("VexoUser", VexoUser("School", "Teacher", "Teacher", "").ToRecord());
}

void Shortcuts::LayBeforeCamera(const std::string& sample) {
    Engine::Current().Install(StandInCamera(Assets::Path("samples/" + sample)));
}

std::string Shortcuts::FirstProgramOf(const std::string& edition) {
    return edition == "casko" || edition == "twistel" ? "first-program-" + edition + ".png" : "first-program.png";
}

void Shortcuts::StartProgram(const std::vector<std::string>& program) {
    Translator& translator = *Translator::instance();
    // StoreFunctions has to finish before Parse, so that the functions are with the translator
    // when the main rows are compiled.
    translator.Program = ProgramFromNames(*translator.blocksManager, StoreFunctions(translator, program));
    if (!translator.Parse()) return Commander::Find()->ShowPopupError(translator.getMessageError());
    Scenes::Find<CommandList>()->setMarkersAndCount(translator.Program);
    Commander::Find()->StartExecutingProgram();
}
