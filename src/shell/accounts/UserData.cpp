/*
 * Turns a player's data into an encrypted XML file and back. Load decides by the root element:
 * "UserData" is read directly, while "GameProgress" marks the older format and goes through
 * ConvertFromOldSystem, which also collects that player's preferences from the device and rewrites
 * the file. The reading and writing helpers come in pairs that share element and attribute names,
 * so a name changed in one must change in the other. Preferences are changed in memory only, and
 * reach the file when Save is called.
 */
#include "shell/accounts/UserData.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Preferences.h"
#include "shell/accounts/EncryptedXml.h"
#include "terms/Common.h"

// The names serve three purposes: they fill new data, they build the device keys that a conversion
// reads and deletes, and through DefaultOf they decide the starting value. Renaming one therefore
// cuts it off from values stored under the old name. The size is fixed, so removing a name without
// lowering the 40 would leave a null pointer at the end, which the loops would turn into a string.
const std::array<const char*, 40> UserData::userRegistryKeys{"ActivateTutorial",
                                                             "BeaverMoveTutorial",
                                                             "BeaverPushTutorial",
                                                             "BeaverStepAndMoveTutorial",
                                                             "BeaverTurnTutorial",
                                                             "BeaverTutorial",
                                                             "DrawTutorial",
                                                             "ElseIfTutorial",
                                                             "ElseTutorial",
                                                             "FunctionsTutorial",
                                                             "IfTutorial",
                                                             "JumpTutorial",
                                                             "MakePhotoTutorial",
                                                             "MathTutorial",
                                                             "MoveBackTutorial",
                                                             "NestedLoopsTutorial",
                                                             "NumbersTutorial",
                                                             "PickTutorial",
                                                             "RepeatNotAllTutorial",
                                                             "RepeatTutorial",
                                                             "RepeatUntilDifferentConditionTutorial",
                                                             "RepeatUntilTutorial",
                                                             "TurnTutorial",
                                                             "VariablesTutorial",
                                                             "WoodenLogTutorial",
                                                             "VideoTutorial",
                                                             "QorrMakePhotoTutorial",
                                                             "QorrMoveTutorial",
                                                             "QorrNumbersTutorial",
                                                             "QorrTurnTutorial",
                                                             "QorrExitTutorial",
                                                             "QorrMoveBackTutorial",
                                                             "QorrTeleportTutorial",
                                                             "QorrTeleportAndTurnTutorial",
                                                             "QorrMultiTeleportsTutorial",
                                                             "QorrPickTutorial",
                                                             "QorrLoopTutorial",
                                                             "QorrVideoTutorial",
                                                             "IntroPlayed",
                                                             "ScanButtonsPositionsIndex"};

namespace {

/// A scene's name has two digits for the level.
constexpr int kMostLevels = 99;

const EncryptedXml kFile("playerData");

// The name alone decides: "IfTutorial" starts at 1, "IntroPlayed" at 0. GetPreference uses the
// same rule for keys that the data lacks.
int DefaultOf(std::string_view key) {
    return Text::Contains(key, "Tutorial") ? 1 : 0;
}

void FillUserPrefsWithDefaultValues(UserData& data) {
    data.userPrefs.clear();
    for (const char* key : UserData::userRegistryKeys) data.userPrefs.push_back({key, DefaultOf(key)});
}

// Account "P1" and key "IfTutorial" give "P1_IfTutorial". Conversion and deletion both build their
// keys here, so what was read is also what gets removed.
std::string OldKey(const std::string& accountName, std::string_view key) {
    return Text::Format("{0}_{1}", accountName, key);
}

/// The file may have been edited by hand, and screens use these numbers as counts and indexes.
int ReadCount(pugi::xml_attribute attribute, int most) {
    // With a limit of 99, -5 becomes 0 and 250 becomes 99. A missing attribute reads as 0.
    return std::clamp(attribute.as_int(), 0, most);
}

// The values fill LevelResult by position, so their order must follow its fields. Missing
// attributes give 0 or empty text instead of an error.
LevelResult ReadLevel(pugi::xml_node node) {
    return {node.attribute("sceneIndex").as_int(),
            node.attribute("levelName").value(),
            node.attribute("date").value(),
            node.attribute("solution").value(),
            node.attribute("markersCount").as_int(),
            node.attribute("markersLineCount").as_int(),
            ReadCount(node.attribute("starCount"), ModuleResult::kStarsPerLevel)};
}

void WriteLevel(const LevelResult& level, pugi::xml_node node) {
    node.append_attribute("sceneIndex") = level.sceneIndex;
    node.append_attribute("levelName") = level.levelName.c_str();
    node.append_attribute("date") = level.date.c_str();
    node.append_attribute("solution") = level.solution.c_str();
    node.append_attribute("markersCount") = level.markersCount;
    node.append_attribute("markersLineCount") = level.markersLineCount;
    node.append_attribute("starCount") = level.starCount;
}

ModuleResult ReadModule(pugi::xml_node node) {
    // The star total is read as stored, not summed from the levels, and is capped at what 99
    // levels could earn.
    ModuleResult module{node.attribute("moduleNumber").as_int(), ReadCount(node.attribute("levelCount"), kMostLevels),
                        node.attribute("moduleCompleted").as_bool(),
                        ReadCount(node.attribute("starCount"), kMostLevels * ModuleResult::kStarsPerLevel)};
    for (const pugi::xml_node level : node.child("LevelResults").children("LevelResult")) {
        module.levelResults.push_back(ReadLevel(level));
    }
    return module;
}

void WriteModule(const ModuleResult& module, pugi::xml_node node) {
    node.append_attribute("moduleNumber") = module.moduleNumber;
    node.append_attribute("levelCount") = module.levelCount;
    node.append_attribute("moduleCompleted") = module.moduleCompleted;
    node.append_attribute("starCount") = module.starCount;
    // Added even when the module has no results. The reader accepts an empty element as well as
    // none.
    pugi::xml_node levels = node.append_child("LevelResults");
    for (const LevelResult& level : module.levelResults) WriteLevel(level, levels.append_child("LevelResult"));
}

GameProgress ReadProgress(pugi::xml_node node) {
    GameProgress progress;
    // An absent attribute leaves the account unset, which differs from an empty name.
    // WriteProgress keeps that difference by writing the attribute only when there is a value.
    if (const pugi::xml_attribute account = node.attribute("Account")) progress.account = account.value();
    for (const pugi::xml_node module : node.child("ModuleResults").children("ModuleResult")) {
        progress.moduleResults.push_back(ReadModule(module));
    }
    return progress;
}

void WriteProgress(const GameProgress& progress, pugi::xml_node node) {
    if (progress.account) node.append_attribute("Account") = progress.account->c_str();
    pugi::xml_node modules = node.append_child("ModuleResults");
    for (const ModuleResult& module : progress.moduleResults) WriteModule(module, modules.append_child("ModuleResult"));
}

UserData ReadUserData(pugi::xml_node root) {
    UserData data{{}, ReadProgress(root.child("GameProgress")), root.child("TeacherAccount").text().as_bool()};
    // Takes just the entries that the file holds. Keys missing from it are not added here, as
    // GetPreference supplies their defaults on reading.
    for (const pugi::xml_node entry : root.child("UserPreferences").children("Preference")) {
        data.userPrefs.push_back({entry.child_value("key"), entry.child("value").text().as_int()});
    }
    return data;
}

UserData ConvertFromOldSystem(const std::string& path, const std::string& accountName, GameProgress progress) {
    UserData data{{}, std::move(progress), accountName == Localization::Raw(ScriptTerms::TeacherAccountName)};
    FillUserPrefsWithDefaultValues(data);
    // The default already in `value` is passed as the fallback for a key that the device does not
    // have.
    for (auto& [key, value] : data.userPrefs) value = Preferences::GetInt(OldKey(accountName, key), value);

    // The copy has to be made before Save, which overwrites the same path. If either step throws,
    // the deletions below do not run and the device keeps its preferences.
    Files::Write(UserData::BackupPathOf(path), Files::Read(path));
    data.Save(path);
    // Only now that the new file holds them.
    Preferences::Delete("keys");
    // Runs last because it also saves the device's preferences, which covers the deletion of
    // "keys" above.
    UserData::DeleteOldPreferences(accountName);
    return data;
}

}  // namespace

UserData UserData::CreateEmptyUserData() {
    UserData data;
    FillUserPrefsWithDefaultValues(data);
    // Overrides the 1 that DefaultOf gives for the name. It applies to new data only: a conversion
    // fills the defaults itself and so falls back to 1 for this key.
    data.SetPreference("VideoTutorial", 0);
    return data;
}

// The account name matters only for the older format, where it leads to the device keys and the
// teacher flag. Text is copied out of the document, so the result outlives it.
UserData UserData::Load(const std::string& path, const std::string& accountName) {
    pugi::xml_document document;
    kFile.DecryptAndDeserialize(path, document);
    if (const pugi::xml_node root = document.child("UserData")) return ReadUserData(root);
    if (const pugi::xml_node root = document.child("GameProgress")) {
        return ConvertFromOldSystem(path, accountName, ReadProgress(root));
    }
    throw FileError(path, "not a player's file");
}

// Accepts the same two roots as Load, so a new format has to be added in both. A file that cannot
// be decrypted or parsed is logged and answered with false, not thrown.
bool UserData::IsPlayerFile(const std::string& path) {
    pugi::xml_document document;
    try {
        kFile.DecryptAndDeserialize(path, document);
    } catch (const std::exception& exception) {
        Log::Warning(exception.what());
        return false;
    }
    return document.child("UserData") || document.child("GameProgress");
}

void UserData::Save(const std::string& path) const {
    // The whole tree is built before anything is written. ReadUserData finds the parts by name, so
    // their order here is free, but the order of the preferences is kept.
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("UserData");
    pugi::xml_node preferences = root.append_child("UserPreferences");
    for (const auto& [key, value] : userPrefs) {
        pugi::xml_node entry = preferences.append_child("Preference");
        entry.append_child("key").text() = key.c_str();
        entry.append_child("value").text() = value;
    }
    WriteProgress(gameProgress, root.append_child("GameProgress"));
    root.append_child("TeacherAccount").text() = teacherUser;
    kFile.EncryptAndSerialize(path, document);
}

void UserData::DeleteOldPreferences(const std::string& accountName) {
    for (const char* key : userRegistryKeys) Preferences::Delete(OldKey(accountName, key));
    // One save after the loop covers all the deletions.
    Preferences::Save();
}

int UserData::GetPreference(std::string_view key) const {
    const auto found = std::ranges::find(userPrefs, key, &UserPreference::key);
    return found == userPrefs.end() ? DefaultOf(key) : found->value;
}

void UserData::SetPreference(std::string_view key, int value) {
    const auto found = std::ranges::find(userPrefs, key, &UserPreference::key);
    // Leaves at once after appending, since `found` points past the end and must not be written
    // through. Searching first keeps each key to a single entry.
    if (found == userPrefs.end()) return userPrefs.push_back({std::string(key), value});
    found->value = value;
}
