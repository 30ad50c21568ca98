#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

/// The device that plays sound files. This form is silent.
class SoundDevice {
public:
    /// Plays one file at a time.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void Play(const std::string& /*path*/, bool /*loop*/) {}
        virtual void Stop() {}
        virtual void SetVolume(float /*volume*/) {}
    };

    virtual ~SoundDevice() = default;
    virtual std::unique_ptr<Voice> NewVoice() { return std::make_unique<Voice>(); }
};

/// Plays one clip at a time: starting another cuts the first off.
class SoundSource : public Component {
public:
    SoundSource();

    /// Starts `clip` from its beginning; without a clip it only stops.
    void Play();
    void Stop();
    /// Whether it was started and has not been stopped since.
    bool IsPlaying() const { return playing; }

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    /// A file below assets/sound/, such as "effects/bounce.wav".
    std::string clip;
    bool loops = false;

private:
    void OnDisable() override { Stop(); }

    std::unique_ptr<SoundDevice::Voice> voice;
    float volume = 1;
    bool muted = false;
    bool playing = false;
};
