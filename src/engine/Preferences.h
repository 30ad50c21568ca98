#pragma once

#include <string>

/// The device's key-value store, "preferences.json" in the data folder. Changes reach the file with `Save`.
namespace Preferences {

bool Has(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void Delete(const std::string& key);

/// A failure is logged and answered with false: the values still hold for this run.
bool Save();

}  // namespace Preferences
