/*
 * Plays the game's sounds through two singletons, one for short effects and one for looping music
 * and ambience. Each creates its sources in OnAwake and uses them without checks afterwards, so
 * nothing may be played or muted before that. Both set their volumes again when the language
 * changes. The AudioManager functions pass calls on to a singleton and do nothing when it is
 * absent.
 */
#include "shell/audio/Audio.h"

#include "base/Text.h"
#include "engine/ui/Controls.h"
#include "shell/Utils.h"
#include "shell/config/GameConfig.h"

namespace {

bool IsArabic() {
    // Matches part of the name, so a longer language name that contains "Arabic" counts too.
    return Text::Contains(Localization::CurrentLanguage(), "Arabic");
}

void PlayIfPresent(void (GeneralAudio::*play)()) {
    if (GeneralAudio* audio = GeneralAudio::instance().Get()) (audio->*play)();
}

}  // namespace

void GeneralAudio::OnAwake() {
    Singleton::OnAwake();
    // An instance that is no longer alive after the base call must not add sources or subscribe to
    // events.
    if (!IsAlive()) return;
    for (Ref<SoundSource>* source : {&footsteps, &effects, &feedback}) *source = object.Add<SoundSource>();
    // Needs the sources from the loop above, which it dereferences.
    ChangeVolume();
    Localization::LanguageChanged().Add(this, &GeneralAudio::ChangeVolume);
    ui::AnyControlTapped().Add(this, &GeneralAudio::PlayButtonPop);
}

void GeneralAudio::setSoundEffectsOn(bool value) {
    for (const auto& source : {footsteps, effects, feedback}) source->SetMuted(!value);
}

void GeneralAudio::ChangeVolume() {
    for (const auto& source : {footsteps, effects, feedback})
        source->SetVolume(IsArabic() ? volumeArabic : volumeNormal);
}

void GeneralAudio::Play(SoundSource& source, const std::string& clip) {
    source.clip = clip;
    source.Play();
}

void BackgroundAudio::OnAwake() {
    Singleton::OnAwake();
    if (!IsAlive()) return;
    for (Ref<SoundSource>* source : {&background, &ambience}) {
        *source = object.Add<SoundSource>();
        (*source)->loops = true;
    }
    ChangeVolume();
    Localization::LanguageChanged().Add(this, &BackgroundAudio::ChangeVolume);
    PlayMusic(MainMenuMusic());
}

void BackgroundAudio::ChangeBackgroundAudio(int moduleNumber) {
    // Stopping and clearing first keeps the last module's ambience from carrying over to the menu,
    // the map or a Twistel level, none of which sets a clip.
    ambience->Stop();
    ambience->clip.clear();
    if (moduleNumber == kPlatformMap) {
        PlayMusic(worldMapDuzBackgroundAudio);
    } else if (moduleNumber == kMainMenu) {
        PlayMusic(MainMenuMusic());
    } else if (IsEdition(Edition::TWISTEL)) {
        PlayMusic(levelDuzBackgroundAudio);
    } else {
        // Modules count from 1 and the lists from 0, so module 3 takes entry 2. A number past the
        // end of a list throws.
        PlayMusic(modulesBackgroundAudio.at(size_t(moduleNumber - 1)));
        ambience->clip = modulesAmbienceAudio.at(size_t(moduleNumber - 1));
    }
    // While ambience is off the clip is still set above, so EnableAmbience can start the right one
    // later.
    if (playAmbience) ambience->Play();
}

void BackgroundAudio::ChangeBackgroundAudio(const std::string& sceneName) {
    const std::optional<LevelId> level = Utils::ParseSceneName(sceneName);
    PlayMusic(level ? modulesBackgroundAudio.at(size_t(level->module - 1)) : MainMenuMusic());
}

void BackgroundAudio::ChangeBackgroundAudioToWorldMap() {
    if (IsEdition(Edition::TWISTEL)) PlayMusic(worldMapDuzBackgroundAudio);
}

void BackgroundAudio::EnableAmbience() {
    playAmbience = true;
    ambience->Play();
}

// Keeps the clip, so EnableAmbience can start it again.
void BackgroundAudio::DisableAmbience() {
    playAmbience = false;
    ambience->Stop();
}

void BackgroundAudio::setBackgroundMusicOn(bool value) {
    // Muting leaves the clips and `playAmbience` alone, so switching the music back on needs no
    // new choice of tune.
    background->SetMuted(!value);
    ambience->SetMuted(!value);
}

void BackgroundAudio::ChangeVolume() {
    background->SetVolume(IsArabic() ? volumeBackgroundArabic : volumeBackgroundNormal);
    ambience->SetVolume(IsArabic() ? volumeAmbientArabic : volumeAmbientNormal);
}

const std::string& BackgroundAudio::MainMenuMusic() const {
    return IsEdition(Edition::TWISTEL) ? mainMenuDuzBackgroundAudio : mainMenuBackgroundAudio;
}

void BackgroundAudio::PlayMusic(const std::string& clip) {
    // Both conditions count: a different tune replaces the current one, and the same tune starts
    // again if it had stopped.
    if (background->IsPlaying() && background->clip == clip) return;
    background->clip = clip;
    background->Play();
}

void AudioManager::PlayButtonPop() {
    PlayIfPresent(&GeneralAudio::PlayButtonPop);
}

void AudioManager::PlayObjectPick() {
    PlayIfPresent(&GeneralAudio::PlayObjectPick);
}

void AudioManager::PlayObjectUse() {
    PlayIfPresent(&GeneralAudio::PlayObjectUse);
}

void AudioManager::PlayFinish() {
    PlayIfPresent(&GeneralAudio::PlayFinish);
}

void AudioManager::PlayBounce() {
    PlayIfPresent(&GeneralAudio::PlayBounce);
}

void AudioManager::PlayMoveGrass() {
    PlayIfPresent(&GeneralAudio::PlayMoveGrass);
}

void AudioManager::PlayResultWin() {
    PlayIfPresent(&GeneralAudio::PlayResultWin);
}

void AudioManager::PlayResultLose() {
    PlayIfPresent(&GeneralAudio::PlayResultLose);
}

void AudioManager::ChangeBackgroundAudio(int moduleNumber) {
    if (BackgroundAudio::instance()) BackgroundAudio::instance()->ChangeBackgroundAudio(moduleNumber);
}
