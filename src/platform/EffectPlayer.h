#pragma once

#include <QIODevice>
#include <QThread>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

/// Plays one short WAV file at a time, from memory, into a stream that stays open and carries silence in between. It
/// has a thread of its own, so that a slow frame does not chop a sound.
///
/// QSoundEffect will not do: in Qt 6.4 it opens a stream for each play, loses some, and soon falls silent for good.
class EffectPlayer : private QIODevice {
public:
    EffectPlayer();
    ~EffectPlayer() override;

    /// Throws a `FileError` unless the file has one channel of 16 bits at 44100 Hz.
    void Play(const std::string& path, bool loop);
    void Stop() { Begin({}, false); }
    void SetVolume(float value) { volume = value; }

private:
    using Samples = std::vector<qint16>;

    void Begin(std::span<const qint16> samples, bool loop);
    void RunStream();
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char*, qint64) override { return -1; }
    bool isSequential() const override { return true; }

    std::map<std::string, Samples> clips;
    std::atomic<float> volume = 1;

    std::mutex mutex;
    std::span<const qint16> remaining;
    /// What follows `remaining`: the whole clip if it loops.
    std::span<const qint16> again;

    std::unique_ptr<QThread> streamThread;
};
