#include "base/Settings.h"

#include <map>

#include "base/Assets.h"
#include "base/Json.h"
#include "base/Log.h"

namespace Settings {
namespace {

using Values = std::map<std::string, std::string>;

Values overrides;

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

const Values& Defaults() {
    static const Values defaults = ReadValues(Assets::Path("settings.json"));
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
    const Values& known = Defaults();
    if (!Files::Exists(path)) return;
    for (auto& [name, value] : ReadValues(path)) {
        if (!known.contains(name)) Log::Warning(path + ": there is no setting \"" + name + "\"");
        Set(name, std::move(value));
    }
}

void Reset() {
    overrides.clear();
}

}  // namespace Settings
