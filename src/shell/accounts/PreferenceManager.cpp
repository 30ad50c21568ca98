/*
 * Keeps two kinds of settings: the audio switches, which belong to the device, and the account
 * preferences, which lie in the player data that ResultsManager holds. Either kind is saved as
 * soon as it is set. A toggle in a tutorial stores its state as an account preference when it is
 * disabled.
 */
#include "shell/accounts/PreferenceManager.h"

#include "base/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Controls.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"

void PreferenceManager::OnStart() {
    Singleton::OnStart();
    UpdateAudioState();
    Localization::Refresh();
}

bool PreferenceManager::isBackgroundMusicOn() const {
    // A switch that was never stored counts as on.
    return Preferences::GetInt(BACKGROUND_MUSIC, 1) != 0;
}

bool PreferenceManager::isSoundEffectsOn() const {
    return Preferences::GetInt(SOUND_EFFECTS, 1) != 0;
}

void PreferenceManager::SetSwitch(const char* key, bool value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
    UpdateAudioState();
}

// Reads the stored values again, so the start and every change of a switch share one path to the
// audio.
void PreferenceManager::UpdateAudioState() const {
    BackgroundAudio::instance()->setBackgroundMusicOn(isBackgroundMusicOn());
    GeneralAudio::instance()->setSoundEffectsOn(isSoundEffectsOn());
}

int PreferenceManager::GetAccountPref(std::string_view key) const {
    return ResultsManager::instance()->udata.GetPreference(key);
}

void PreferenceManager::SetAccountPref(std::string_view key, int value) {
    ResultsManager::instance()->udata.SetPreference(key, value);
    ResultsManager::instance()->Save();
}

void ToggleSavePref::OnDisable() {
    const auto* toggle = object.TryGet<ui::Toggle>();
    const SceneObject* tutorial = object.Parent() ? object.Parent()->Parent() : nullptr;
    // A toggle may sit one level deeper, on a page: from "Scene2" inside "Loops", the preference
    // is named "Loops".
    if (tutorial && tutorial->name.starts_with("Scene")) tutorial = tutorial->Parent();
    if (!toggle || !tutorial) return;
    if (!PreferenceManager::instance()) return Log::Warning("Cannot find PreferenceManager!");
    // The value is reversed: a toggle that is on stores 0, one that is off stores 1.
    PreferenceManager::instance()->SetAccountPref(tutorial->name, toggle->IsOn() ? 0 : 1);
}
