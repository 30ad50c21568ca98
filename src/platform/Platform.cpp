#include "platform/Platform.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include "engine/Engine.h"
#include "engine/Gallery.h"
#include "platform/QtCredentials.h"
#include "platform/QtGraphics.h"
#include "platform/QtMedia.h"
#include "platform/QtSystem.h"

namespace Platform {
namespace {

class PicturesFolder : public Gallery {
    std::string GalleryPath() override {
        return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
    }
};

}  // namespace

void Start(Display display) {
    if (QGuiApplication::instance()) return;
    if (display == Display::None) qputenv("QT_QPA_PLATFORM", "offscreen");
    static char name[] = "lumaro";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    // Otherwise Qt loads all of OpenGL, over 100 MB, just to convert the frames of the camera and the video.
    QGuiApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // Never deleted: Qt does not bear being shut down among the static destructors.
    new QGuiApplication(count, arguments);
    QGuiApplication::setDesktopFileName(name);
}

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QtGraphics& InstallGraphics(Engine& engine) {
    const auto graphics = std::make_shared<QtGraphics>();
    engine.Install<GraphicsDevice>(graphics);
    return *graphics;
}

void InstallDevices(Engine& engine) {
    engine.Install<HostSystem>(std::make_shared<QtHostSystem>());
    engine.Install<Network>(std::make_shared<QtNetwork>());
    engine.Install<SoundDevice>(std::make_shared<QtSound>());
    engine.Install<Gallery>(std::make_shared<PicturesFolder>());
    engine.Install<VideoDevice>(std::make_shared<QtVideo>());
    engine.Install<CameraDevice>(std::make_shared<QtCameras>());
    engine.Install<CredentialStore>(std::make_shared<QtCredentials>());
}

void ProcessEvents() {
    QCoreApplication::processEvents();
}

}  // namespace Platform

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps its patterns by offsets, which the leak checker does not take for pointers. GStreamer never
/// frees its registry, nor Qt its attempt to reach a sound server that is not there.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libglib-2.0\nleak:libgobject\nleak:libgst\nleak:libpulse\n";
}
#endif
