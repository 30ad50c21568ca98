#include "base/Settings.h"

#include <filesystem>
#include <map>

#include "base/Assets.h"
#include "base/Json.h"
#include "base/Log.h"

namespace Settings {
namespace {

using Values = std::map<std::string, std::string>;

Values overrides;
SetAsideFile setAside;

Values ReadValues(const std::string& path) {
    // The parser's own message quotes the text around the mistake, which here may be a key.
    const std::optional<Json> json = TryParseJson(Markup::ReadFile(path));
    if (!json || !json->is_object()) throw FileError(path, "not a valid JSON object");
    Values values;
    for (const auto& [name, value] : json->items()) {
        if (!value.is_string()) throw FileError(path, "the setting \"" + name + "\" must be a text");
        values[name] = value.get<std::string>();
    }
    return values;
}

/// Read again when the assets are moved, as tests do, and at each start.
const Values& Defaults(bool isFresh = false) {
    static std::string readFrom;
    static Values defaults;
    const std::string path = Assets::Path("settings.json");
    if (readFrom != path || isFresh) {
        readFrom.clear();
        defaults = ReadValues(path);
        readFrom = path;
    }
    return defaults;
}

}  // namespace

std::string Get(const std::string& name) {
    if (overrides.contains(name)) return overrides.at(name);
    if (Defaults().contains(name)) return Defaults().at(name);
    throw FileError(Assets::Path("settings.json"), "the setting \"" + name + "\" is missing");
}

void Set(const std::string& name, std::string value) {
    overrides[name] = std::move(value);
}

void Override(const std::string& path) {
    setAside = {};
    // Anything that reads a path as a file, a folder in its place or a link that leads nowhere included.
    std::error_code unknown;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, unknown))) return;
    Values values;
    try {
        values = ReadValues(path);
    } catch (const std::exception& exception) {
        setAside = {path, path};
        Log::Guarded([&] { setAside.aside = Files::MoveAside(path); });
        Log::Warning(std::string(exception.what()) + ". The defaults hold, and the file is kept as " + setAside.aside);
        return;
    }
    const Values* known = nullptr;
    Log::Guarded([&] { known = &Defaults(); });
    for (auto& [name, value] : values) {
        if (known && !known->contains(name)) Log::Warning(path + ": there is no setting \"" + name + "\"");
        Set(name, std::move(value));
    }
}

const SetAsideFile& SetAside() {
    return setAside;
}

void CheckDefaults() {
    Defaults(/*isFresh=*/true);
}

void Reset() {
    overrides.clear();
    setAside = {};
}

}  // namespace Settings
