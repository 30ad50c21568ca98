/*
 * Holds one player's data in memory, answers from it what is won and open, and writes changes to
 * that player's file. Loading, switching and creating all end in MakeCurrent, which swaps name,
 * path and data together and is reached only once the file work has succeeded. OnAwake has to run
 * first, because it fills LevelCountInModules, from which new progress is built. The queries
 * combine that progress with the configured modules and change nothing.
 */
#include "shell/accounts/ResultsManager.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/MessageBox.h"
#include "terms/Error.h"

namespace {

constexpr int kModulesFinishedByTeacher = 10;

const std::vector<GameConfig::ModConfig>& Modules() {
    return GameConfigManager::instance()->GameConfig.ModulesConfiguration;
}

}  // namespace

void ResultsManager::OnAwake() {
    Singleton::OnAwake();
    // The counts must be filled before MakeCurrent, which reads them to add missing modules.
    for (const GameConfig::ModConfig& config : Modules()) LevelCountInModules.push_back(int(config.module.size()));
    MakeCurrent("", "", UserData::CreateEmptyUserData());
}

void ResultsManager::MakeCurrent(const std::string& accountName, std::string file, UserData data) {
    currentAccountName = accountName;
    path = std::move(file);
    udata = std::move(data);
    udata.gameProgress.AddMissingModules(LevelCountInModules);
}

bool ResultsManager::LoadResultsForAccount(const std::string& accountName) {
    if (!switchAccount(accountName)) return false;
    TeacherMode = udata.teacherUser;
    return true;
}

bool ResultsManager::switchAccount(const std::string& name) {
    return TryOrShowError(ScriptTerms::Error::CannotReadPlayer, [&] {
        const std::string file = AccountsManager::instance()->PathOf(name);
        // Load finishes before MakeCurrent starts, so when it throws the previous player stays
        // current.
        MakeCurrent(name, file, UserData::Load(file, name));
    });
}

void ResultsManager::CreateAccountProgressFile(const std::string& accountName, int modules,
                                               const std::function<void()>& enlist) {
    // A teacher's name overrides `modules`: with 3 passed, a pupil starts with 3 finished modules
    // and no stars, a teacher with 10 and all stars.
    const bool isTeacher = AccountsManager::CheckIfStringEqualsToTeacherNameInAnyLanguage(accountName);
    CreateProgressFile(accountName, isTeacher ? kModulesFinishedByTeacher : modules, isTeacher, enlist);
}

void ResultsManager::CreateProgressFile(const std::string& accountName, int modules, bool allstars,
                                        const std::function<void()>& enlist) {
    const std::string file = AccountsManager::instance()->PathOf(accountName);
    UserData data = UserData::CreateEmptyUserData();
    // Follows the name, not `allstars`, so a teacher's account that is reset has no finished
    // modules but stays a teacher's.
    data.teacherUser = AccountsManager::CheckIfStringEqualsToTeacherNameInAnyLanguage(accountName);
    data.gameProgress =
        GameProgress::Starting(LevelCountInModules, modules, allstars ? ModuleResult::kStarsPerLevel : 0);
    // Comes before `enlist` and MakeCurrent: if writing throws, `enlist` never runs and the
    // current data is unchanged.
    data.Save(file);
    try {
        if (enlist) enlist();
    } catch (const std::exception&) {
        Files::Remove(file);
        throw;
    }
    MakeCurrent(accountName, file, std::move(data));
}

// Builds the file anew, so the preferences return to their defaults along with the progress.
void ResultsManager::ResetProgressForAccount(const std::string& accountName) {
    Log::Info("Reseting progress for account: " + accountName);
    CreateProgressFile(accountName, 0, false);
}

// A level without a result counts as 0: with three levels and 2 stars on the second alone, the
// list is 0, 2, 0. An unknown module gives an empty list.
std::vector<int> ResultsManager::GetLevelResultsForModuleNumber(int moduleNumber) const {
    const ModuleResult* module = udata.gameProgress.Find(moduleNumber);
    std::vector<int> stars;
    for (int level = 1; module && level <= module->levelCount; ++level) {
        stars.push_back(GetStarCountForLevel(Utils::GetSceneName(moduleNumber, level)));
    }
    return stars;
}

int ResultsManager::GetStarCountForLevel(const std::string& levelName) const {
    const LevelResult* result = udata.gameProgress.Find(levelName);
    return result ? result->starCount : 0;
}

bool ResultsManager::IsModuleActive(int moduleNumber) const {
    for (int earlier = 1; earlier < moduleNumber; ++earlier) {
        if (!IsModuleFinished(earlier)) return false;
    }
    return true;
}

// Looks at the direct predecessor alone. With 1 and 2 finished and 3 not, 3 qualifies, 2 does not
// because it is finished, and 4 does not because 3 is unfinished.
bool ResultsManager::IsLastActiveModule(int moduleNumber) const {
    return udata.gameProgress.Find(moduleNumber) && !IsModuleFinished(moduleNumber) &&
           (moduleNumber == 1 || IsModuleFinished(moduleNumber - 1));
}

bool ResultsManager::IsModuleFinished(int moduleNumber) const {
    const ModuleResult* module = udata.gameProgress.Find(moduleNumber);
    return module && module->moduleCompleted;
}

bool ResultsManager::IsFullFinished(int moduleNumber) const {
    const ModuleResult* module = udata.gameProgress.Find(moduleNumber);
    return module && module->moduleCompleted && module->starCount == ModuleResult::kStarsPerLevel * module->levelCount;
}

bool ResultsManager::IsLevelActive(const std::string& levelName) const {
    const std::optional<LevelId> id = Utils::ParseSceneName(levelName);
    if (!id || id->module > std::ssize(Modules())) return false;
    const std::vector<std::string>& levels = Modules()[size_t(id->module - 1)].module;
    if (id->level > std::ssize(levels)) return false;

    // Each level's entry names the levels it depends on: "A;B" opens once both have a result, and
    // an empty entry is open at once.
    const std::string& prerequisites = levels[size_t(id->level - 1)];
    return prerequisites.empty() || std::ranges::all_of(Text::Split(prerequisites, ';'), [&](const std::string& name) {
               return IsPrerequisiteMet(name);
           });
}

bool ResultsManager::IsPrerequisiteMet(const std::string& levelName) const {
    const std::optional<LevelId> id = Utils::ParseSceneName(levelName);
    const ModuleResult* module = id ? udata.gameProgress.Find(id->module) : nullptr;
    if (module && id->level > module->levelCount) {
        Log::Warning(Text::Format("Level number is bigger than level count in module {0}", id->module));
        return false;
    }
    // A stored result is enough, even one with 0 stars.
    return module && module->Find(levelName);
}

void ResultsManager::SaveNewLevelResult(const LevelResult& levelResult) {
    const std::optional<LevelId> id = Utils::ParseSceneName(levelResult.levelName);
    if (!id) throw std::invalid_argument(levelResult.levelName + " is not the name of a level.");
    ModuleResult& module = udata.gameProgress.Module(id->module);

    // Holds when a teacher's account was loaded and switchAccount then moved to a pupil, since
    // that call leaves TeacherMode on.
    if (TeacherMode && currentAccountName != AccountsManager::instance()->currentAccountName) {
        Log::Info("Results Manager Teacher Mode settings previous results for account " + currentAccountName);
        udata.gameProgress.FillBefore(*id, LevelCountInModules, Scenes::BuildIndex(Scenes::Active().name));
    }
    module.Store(levelResult);
    Save();
}

void ResultsManager::Save() {
    if (!path.empty()) TryOrShowError(ScriptTerms::Error::CannotSave, [&] { udata.Save(path); });
}
