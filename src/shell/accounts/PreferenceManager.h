#pragma once

#include "shell/framework/Singleton.h"

/// The device's two sound switches, and the preferences of the player whose data is loaded.
class PreferenceManager : public Corvel::Singleton<PreferenceManager> {
public:
    static constexpr const char* BACKGROUND_MUSIC = "BackgroundMusic";
    static constexpr const char* SOUND_EFFECTS = "SoundEffects";

    bool isBackgroundMusicOn() const;
    bool isSoundEffectsOn() const;
    void setBackgroundMusic(bool value) { SetSwitch(BACKGROUND_MUSIC, value); }
    void setSoundEffect(bool value) { SetSwitch(SOUND_EFFECTS, value); }
    void UpdateAudioState() const;

    int GetAccountPref(std::string_view key) const;
    /// Writes the player's file at once.
    void SetAccountPref(std::string_view key, int value);

private:
    void OnStart() override;
    void SetSwitch(const char* key, bool value);
};

/// On a tutorial's "don't show again" toggle. When the toggle is hidden, it stores its state under the tutorial's name:
/// that of the object two levels up, or three where that one is a "Scene".
class ToggleSavePref : public Component {
    void OnDisable() override;
};
