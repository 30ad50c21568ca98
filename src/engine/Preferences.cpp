/*
 * Holds the preferences as one JSON object in a Store that is made on first access, so the file is
 * read once per engine run. Getters and setters touch only that object in memory; Save writes all
 * of it back.
 */
#include "engine/Preferences.h"

#include <filesystem>

#include "base/Json.h"
#include "base/Log.h"
#include "engine/Engine.h"

namespace Preferences {
namespace {

struct Store {
    Store() {
        // A link that leads nowhere is no file to read, but one to keep.
        std::error_code unknown;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, unknown))) return;
        const auto read = [&] {
            Json stored = ReadJsonFile(path);
            if (!stored.is_object()) throw FileError(path, "not a JSON object");
            // Assigned only after the check, so a failed read leaves the empty object in place.
            values = std::move(stored);
        };
        if (Log::Guarded(read)) return;
        // Both paths are set before the attempt: if the move throws, they stay equal, which is how
        // SetAside reports a file that could not be moved.
        setAside = {path, path};
        mayWrite = Log::Guarded([&] {
            setAside.aside = Files::MoveAside(path);
            Log::Warning("The damaged preferences were moved to " + setAside.aside);
        });
    }

    std::string path = Files::Join(Engine::Current().dataFolder, "preferences.json");
    Json values = Json::object();
    bool mayWrite = true;
    Settings::SetAsideFile setAside;
};

Json& Values() {
    return Shared<Store>().values;
}

}  // namespace

bool Has(const std::string& key) {
    return Values().contains(key);
}

int GetInt(const std::string& key, int fallback) {
    // Has comes first because `[]` would insert a null for a missing key, and Save would write it.
    // A value of another type, such as "3" or 1.5, gives the fallback.
    return Has(key) && Values()[key].is_number_integer() ? Values()[key].get<int>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Has(key) && Values()[key].is_string() ? Values()[key].get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Values()[key] = value;
}

void SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
}

void Delete(const std::string& key) {
    Values().erase(key);
}

const Settings::SetAsideFile& SetAside() {
    return Shared<Store>().setAside;
}

bool Save() {
    const Store& store = Shared<Store>();
    // When the damaged file could not be moved, mayWrite is false and the write is never tried, so
    // that file is not overwritten.
    return store.mayWrite && Log::Guarded([&] { Files::Write(store.path, store.values.dump(2) + "\n"); });
}

}  // namespace Preferences
