/*
 * Implements the engine's sound, video and camera devices with Qt Multimedia. Video files and
 * cameras both feed a SinkStream, which holds just the newest frame until the engine takes it, so
 * a slow reader skips frames instead of falling behind. QtCameras lists and opens devices by the
 * names that NamedCameras makes, and StandInCamera builds a camera from a video or from still
 * pictures. Frames and unplugging are reported through Qt signals.
 */
#include "platform/QtMedia.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCamera>
#include <QFileInfo>
#include <QImageReader>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMimeDatabase>
#include <QVideoFrame>
#include <QVideoSink>
#include <map>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/draw/GraphicsDevice.h"
#include "platform/EffectPlayer.h"
#include "platform/QtTypes.h"

namespace {

// A relative path would make a relative URL, so it is first resolved against the working
// directory.
QUrl UrlOf(const std::string& path) {
    return QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
}

/// Effects are kept in memory, so that they sound at once; music is streamed.
class QtVoice : public SoundDevice::Voice {
public:
    // Stops both players first, so a voice sounds one thing at a time. The test for an effect is
    // case-sensitive: "a.WAV" is streamed as music.
    void Play(const std::string& path, bool loop) override {
        Stop();
        if (path.ends_with(".wav")) return PlayEffect(path, loop);
        if (!music) music = std::make_unique<Music>();
        // SetVolume may have been called before this player existed, in which case only `volume`
        // remembers it.
        music->output.setVolume(volume);
        music->player.setAudioOutput(&music->output);
        music->player.setSource(UrlOf(path));
        music->player.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        music->player.play();
    }

    void Stop() override {
        if (effects) effects->Stop();
        if (music) music->player.stop();
    }

    void SetVolume(float value) override {
        volume = value;
        if (effects) effects->SetVolume(volume);
        if (music) music->output.setVolume(volume);
    }

private:
    // Members are destroyed in reverse order, so the player goes before the output that it points
    // to.
    struct Music {
        QAudioOutput output;
        QMediaPlayer player;
    };

    void PlayEffect(const std::string& path, bool loop) {
        if (!effects) effects = std::make_unique<EffectPlayer>();
        effects->SetVolume(volume);
        Log::Guarded([&] { effects->Play(path, loop); });
    }

    std::unique_ptr<EffectPlayer> effects;
    std::unique_ptr<Music> music;
    float volume = 1;
};

class SinkStream : public FrameStream {
public:
    SinkStream() {
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                         [this](const QVideoFrame& frame) { newest = frame; });
    }

    SharedBitmap TakeFrame() override {
        // Taking the frame leaves an empty one behind, so each frame is handed out once, and a
        // call before the next one arrives returns null. Only frames that are taken pay for the
        // conversion.
        const QImage image = std::exchange(newest, {}).toImage();
        return image.isNull() ? nullptr : std::make_shared<const Bitmap>(ToBitmap(image));
    }

protected:
    // As a member of the base, it outlives the player or capture session of the derived stream
    // that feeds it.
    QVideoSink sink;

private:
    QVideoFrame newest;
};

class VideoStream : public SinkStream {
public:
    VideoStream(const std::string& path, QMediaPlayer::Loops loops) {
        // Connected before the source is set, so that an error while opening the file is logged
        // too.
        QObject::connect(
            &player, &QMediaPlayer::errorOccurred, &player,
            [path](QMediaPlayer::Error, const QString& reason) { Log::Error(path + ": " + reason.toStdString()); });
        player.setVideoSink(&sink);
        player.setSource(UrlOf(path));
        player.setLoops(loops);
        player.play();
    }

    bool HasEnded() const override {
        // An error counts as an end, so nobody waits for the rest of a video that cannot play.
        return player.mediaStatus() == QMediaPlayer::EndOfMedia || player.error() != QMediaPlayer::NoError;
    }

private:
    QMediaPlayer player;
};

QCameraFormat NearestFormat(const QCameraDevice& device, Vector2Int size, int framesPerSecond) {
    const auto mismatch = [&](const QCameraFormat& format) {
        const QSize excess = format.resolution() - QSize(size.x, size.y);
        // Too few pixels lose markers, while too many only cost time.
        const auto cost = [](int difference) { return float(difference < 0 ? -3 * difference : difference); };
        // For 1280 by 720 at 30 frames, 1920 by 1080 costs 640 + 360 = 1000 and 640 by 480 costs 3
        // * (640 + 240) = 2640. The exact size at 15 frames costs only 15 and wins. Extra frames
        // cost nothing.
        return cost(excess.width()) + cost(excess.height()) +
               std::max(0.0f, float(framesPerSecond) - format.maxFrameRate());
    };
    const auto formats = device.videoFormats();
    // A device that lists no formats gets a null format, which leaves the choice to Qt.
    return formats.empty() ? QCameraFormat() : *std::ranges::min_element(formats, {}, mismatch);
}

class CameraStream : public SinkStream {
public:
    CameraStream(const QCameraDevice& device, Vector2Int size, int framesPerSecond) : camera(device) {
        // The list is checked anew at each change, so plugging the device back in clears the flag.
        QObject::connect(&devices, &QMediaDevices::videoInputsChanged, &devices,
                         [this, device] { isUnplugged = !QMediaDevices::videoInputs().contains(device); });
        camera.setCameraFormat(NearestFormat(device, size, framesPerSecond));
        session.setCamera(&camera);
        session.setVideoSink(&sink);
        camera.start();
    }

    bool HasEnded() const override { return isUnplugged || camera.error() != QCamera::NoError; }

private:
    QMediaDevices devices;
    QCamera camera;
    QMediaCaptureSession session;
    bool isUnplugged = false;
};

/// Two cameras of the same make are told apart by a number.
std::vector<std::pair<std::string, QCameraDevice>> NamedCameras() {
    std::vector<std::pair<std::string, QCameraDevice>> cameras;
    std::map<std::string, int> seen;
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        const std::string name = device.description().toStdString();
        // Three devices called "Cam" become "Cam", "Cam 2" and "Cam 3". The numbers follow the
        // order in which Qt lists them at that moment, so they can shift when one is unplugged.
        const int count = ++seen[name];
        cameras.emplace_back(count == 1 ? name : name + " " + std::to_string(count), device);
    }
    return cameras;
}

// Stands in for a camera with a looping video. The name, size and frame rate asked for are
// ignored, and each Open starts the video afresh.
class VideoCamera : public CameraDevice {
public:
    explicit VideoCamera(std::string path) : path(std::move(path)) {}

    std::vector<CameraInfo> Cameras() override { return {{Files::NameOf(path)}}; }
    std::unique_ptr<FrameStream> Open(const std::string&, Vector2Int, int) override {
        return std::make_unique<VideoStream>(path, QMediaPlayer::Infinite);
    }

private:
    std::string path;
};

bool IsOfKind(const std::string& path, const char* kind) {
    // The type can be judged by the file name alone, so existence is checked separately.
    return Files::Exists(path) && QMimeDatabase().mimeTypeForFile(QString::fromStdString(path)).name().startsWith(kind);
}

}  // namespace

std::unique_ptr<SoundDevice::Voice> QtSound::NewVoice() {
    // Without an audio output, the base class supplies the voice.
    return QMediaDevices::audioOutputs().empty() ? SoundDevice::NewVoice() : std::make_unique<QtVoice>();
}

std::unique_ptr<FrameStream> QtVideo::Open(const std::string& path) {
    return std::make_unique<VideoStream>(path, QMediaPlayer::Once);
}

std::vector<CameraInfo> QtCameras::Cameras() {
    std::vector<CameraInfo> cameras;
    for (const auto& [name, device] : NamedCameras())
        cameras.push_back({name, device.position() == QCameraDevice::FrontFace});
    return cameras;
}

std::unique_ptr<FrameStream> QtCameras::Open(const std::string& name, Vector2Int size, int framesPerSecond) {
    for (const auto& [known, device] : NamedCameras()) {
        if (known == name) return std::make_unique<CameraStream>(device, size, framesPerSecond);
    }
    return nullptr;
}

std::shared_ptr<CameraDevice> StandInCamera(const std::string& path) {
    if (IsOfKind(path, "video/")) return std::make_shared<VideoCamera>(path);

    // The path itself is a candidate, so a single picture and a folder go through the same loop. A
    // folder is not of the image kind and drops out there, and so do subfolders, whose contents
    // are not searched.
    std::vector<std::string> files{path};
    for (const std::string& name : Files::List(path)) files.push_back(Files::Join(path, name));
    auto camera = std::make_shared<PictureCamera>();
    // Reading needs the graphics device to be installed already. A file of the image kind that
    // cannot be decoded throws from ReadPicture and ends the whole call.
    for (const std::string& file : files) {
        if (IsOfKind(file, "image/"))
            camera->pictures.push_back(std::make_shared<Bitmap>(Device<GraphicsDevice>().ReadPicture(file)));
    }
    if (camera->pictures.empty()) throw FileError(path, "not a picture, a folder of pictures or a video");
    return camera;
}
