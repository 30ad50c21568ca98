#pragma once

#include "engine/media/Sound.h"
#include "shell/framework/Singleton.h"

/// Plays the short effects, on three sources: an effect cuts off the one before it on its source. Every button and
/// toggle pops by itself.
class GeneralAudio : public Corvel::Singleton<GeneralAudio> {
public:
    void PlayButtonPop() { Play(*feedback, buttonPop); }
    void PlayObjectPick() { Play(*effects, objectPick); }
    void PlayObjectUse() { Play(*effects, objectUse); }
    void PlayFinish() { Play(*feedback, finish); }
    void PlayBounce() { Play(*effects, bounce); }
    void PlayMoveGrass() { Play(*footsteps, moveGrass); }
    void PlayResultWin() { Play(*feedback, resultWin); }
    void PlayResultLose() { Play(*feedback, resultLose); }
    void PlayBlockSnap() { Play(*effects, blockSnap); }
    void setSoundEffectsOn(bool value);

    std::string buttonPop = "effects/button-pop.wav";
    std::string objectPick = "effects/object-pick.wav";
    std::string objectUse = "effects/object-use.wav";
    std::string finish = "effects/finish.wav";
    std::string bounce = "effects/bounce.wav";
    std::string moveGrass = "effects/move-grass.wav";
    std::string resultWin = "effects/result-win.wav";
    std::string resultLose = "effects/result-lose.wav";
    std::string blockSnap = "effects/block-snap.wav";
    float volumeNormal = 1;
    float volumeArabic = 0.25f;

    Ref<SoundSource> footsteps;
    Ref<SoundSource> effects;
    Ref<SoundSource> feedback;

private:
    void OnAwake() override;
    void ChangeVolume();
    static void Play(SoundSource& source, const std::string& clip);
};

/// Plays the music and the ambience. Asking for the tune that is playing lets it play on.
class BackgroundAudio : public Corvel::Singleton<BackgroundAudio> {
public:
    // For `ChangeBackgroundAudio`, in place of a module's number.
    static constexpr int kPlatformMap = -1;
    static constexpr int kMainMenu = 0;

    void ChangeBackgroundAudio(int moduleNumber);
    /// The music of a level's module, or else of the main menu. The ambience stays as it is.
    void ChangeBackgroundAudio(const std::string& sceneName);
    /// Only Twistel's map has music of its own.
    void ChangeBackgroundAudioToWorldMap();
    void EnableAmbience();
    void DisableAmbience();
    void setBackgroundMusicOn(bool value);

    std::string mainMenuBackgroundAudio = "music/menu.ogg";
    std::vector<std::string> modulesBackgroundAudio;
    std::vector<std::string> modulesAmbienceAudio;
    std::string mainMenuDuzBackgroundAudio = "music/planet-menu.ogg";
    std::string worldMapDuzBackgroundAudio = "music/planet-map.ogg";
    std::string levelDuzBackgroundAudio = "music/planet.ogg";
    float volumeBackgroundNormal = 0.2f;
    float volumeBackgroundArabic = 0.05f;
    float volumeAmbientNormal = 0.05f;
    float volumeAmbientArabic = 0.012f;

    Ref<SoundSource> background;
    Ref<SoundSource> ambience;

private:
    void OnAwake() override;
    void ChangeVolume();
    const std::string& MainMenuMusic() const;
    void PlayMusic(const std::string& clip);

    bool playAmbience = false;
};

/// The two players' operations for scenes that may run without them.
namespace AudioManager {

void PlayButtonPop();
void PlayObjectPick();
void PlayObjectUse();
void PlayFinish();
void PlayBounce();
void PlayMoveGrass();
void PlayResultWin();
void PlayResultLose();
void ChangeBackgroundAudio(int moduleNumber);

}  // namespace AudioManager
