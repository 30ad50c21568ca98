/*
 * Plays a clip through a voice of its own, which the device supplies on construction.
 */
#include "engine/media/Sound.h"

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"

SoundSource::SoundSource() : voice(Device<SoundDevice>().NewVoice()) {}

void SoundSource::Play() {
    // Comes before the checks, so a missing or empty clip still silences the old one.
    Stop();
    if (clip.empty()) return;
    const std::string path = Assets::Path("sound/" + clip);
    if (!Files::Exists(path)) return Log::Error(path + ": there is no such sound");
    voice->Play(path, loops);
    playing = true;
}

void SoundSource::Stop() {
    if (std::exchange(playing, false)) voice->Stop();
}

void SoundSource::SetVolume(float value) {
    volume = value;
    // Muting sends 0 but leaves `volume` alone, so unmuting brings the old level back.
    voice->SetVolume(muted ? 0 : volume);
}

void SoundSource::SetMuted(bool value) {
    muted = value;
    SetVolume(volume);
}
