#pragma once

#include <string>

#include "base/Settings.h"

/// The device's key-value store, "preferences.json" in the data folder. Changes reach the file with `Save`.
namespace Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void Delete(const std::string& key);

/// The file if it was found damaged, and where it was moved, which is the same path when it could not be; both empty
/// when it was whole or there was none. It is read the first time that anything asks.
const Settings::SetAsideFile& SetAside();

/// A failure is logged and answered with false: the values still hold for this run.
bool Save();

}  // namespace Preferences
