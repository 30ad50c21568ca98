/*
 * Feeds WAV clips from memory, sample by sample, to an audio sink that pulls them through
 * readData. Play swaps the spans under the mutex that readData also holds, so a new sound replaces
 * the old one between two reads. The spans point into clips, whose entries stay in place once
 * loaded. RunStream keeps the sink open on its own thread until the destructor ends the event loop
 * there.
 */
#include "platform/EffectPlayer.h"

#include <QAudioSink>
#include <QEventLoop>
#include <QtEndian>

#include "base/Files.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferMicroseconds = 60'000;

/// The content of the RIFF file's chunk of that name; empty when there is none.
std::string_view ChunkOf(std::string_view file, std::string_view name) {
    constexpr size_t kFileHeader = 12, kChunkHeader = 8;
    for (size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const size_t size = qFromLittleEndian<quint32>(file.data() + at + 4);
        if (file.substr(at, 4) == name) return file.substr(at + kChunkHeader, size);
        // Chunks start at even offsets: one of 5 bytes is followed by a padding byte, so the next
        // header is 8 + 5 + 1 = 14 bytes on.
        at += kChunkHeader + size + size % 2;
    }
    return {};
}

std::vector<qint16> ReadWave(const std::string& path) {
    const std::string file = Files::Read(path);
    const std::string_view format = ChunkOf(file, "fmt ");
    const bool isPlayable = format.size() >= 16 && qFromLittleEndian<quint16>(&format[2]) == 1 &&
                            qFromLittleEndian<quint32>(&format[4]) == kSampleRate &&
                            qFromLittleEndian<quint16>(&format[14]) == 16;
    if (!isPlayable) throw FileError(path, "not a WAV file with one channel of 16 bits at 44100 Hz");

    const std::string_view data = ChunkOf(file, "data");
    std::vector<qint16> samples(data.size() / sizeof(qint16));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = qFromLittleEndian<qint16>(&data[i * sizeof(qint16)]);
    return samples;
}

}  // namespace

EffectPlayer::EffectPlayer() : streamThread(QThread::create([this] { RunStream(); })) {
    // A buffer here would read ahead, and hold every sound back.
    open(ReadOnly | Unbuffered);
    streamThread->start();
}

EffectPlayer::~EffectPlayer() {
    streamThread->quit();
    // The sink reads from this object, so the members must last until the thread has stopped it.
    streamThread->wait();
}

void EffectPlayer::Play(const std::string& path, bool loop) {
    // The file is read before the map gets its entry, so one that throws leaves no empty clip
    // behind.
    if (!clips.contains(path)) clips[path] = ReadWave(path);
    Begin(clips[path], loop);
}

void EffectPlayer::Begin(std::span<const qint16> samples, bool loop) {
    const std::lock_guard lock(mutex);
    remaining = samples;
    again = samples.first(loop ? samples.size() : 0);
}

void EffectPlayer::RunStream() {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSink sink(format);
    sink.setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    sink.start(this);
    QEventLoop().exec();
    sink.stop();
}

qint64 EffectPlayer::readData(char* data, qint64 size) {
    const std::lock_guard lock(mutex);
    const std::span output(reinterpret_cast<qint16*>(data), size_t(size) / sizeof(qint16));
    for (qint16& sample : output) {
        // A looping clip starts over within the same read. Otherwise `again` is empty and the rest
        // is filled with zeros, so the stream goes on in silence.
        if (remaining.empty()) remaining = again;
        sample = remaining.empty() ? 0 : qint16(remaining.front() * volume);
        if (!remaining.empty()) remaining = remaining.subspan(1);
    }
    return qint64(output.size_bytes());
}
