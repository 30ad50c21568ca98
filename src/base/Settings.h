#pragma once

#include <string>

/// Keys, addresses and other texts that an installation may change. The defaults are in assets/settings.json.
namespace Settings {

/// Throws when assets/settings.json has no such setting.
std::string Get(const std::string& name);
/// For this run only.
void Set(const std::string& name, std::string value);
/// Lays a user's settings file over the defaults, if there is one. Throws a `FileError` when it is damaged.
void Override(const std::string& path);
/// Goes back to the defaults.
void Reset();

}  // namespace Settings
