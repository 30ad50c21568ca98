#pragma once

#include <string>

/// Keys, addresses and other texts that an installation may change. The defaults are in assets/settings.json.
namespace Settings {

/// Throws when assets/settings.json has no such setting.
std::string Get(const std::string& name);
/// For this run only.
void Set(const std::string& name, std::string value);
/// Lays a user's settings file over the defaults, if there is one. A damaged file changes nothing: it is moved aside,
/// and `SetAside` tells where. Damaged defaults are left for `CheckDefaults` to report.
void Override(const std::string& path);
/// The user's file that the last `Override` found damaged, and where it lies now (the same path when it could not be
/// moved); both empty when there was none.
struct SetAsideFile {
    std::string path;
    std::string aside;
};
const SetAsideFile& SetAside();
/// Throws a `FileError` when assets/settings.json is damaged.
void CheckDefaults();
/// Goes back to the defaults.
void Reset();

}  // namespace Settings
