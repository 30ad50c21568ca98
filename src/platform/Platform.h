#pragma once

#include <string>

class Engine;
class QtGraphics;

/// What a program's `main` needs of Qt.
namespace Platform {

enum class Display { Window, None };

/// Starts Qt for the rest of the process. Later calls change nothing.
void Start(Display display);
/// Whether there is a desktop to open a window on.
bool HasDisplay();

/// Gives the engine the device that paints.
QtGraphics& InstallGraphics(Engine& engine);
/// Gives it this system's sound, video, cameras and network.
void InstallDevices(Engine& engine);

/// Lets Qt deliver what is waiting, for a program that runs the frames itself.
void ProcessEvents();

struct WindowOptions {
    std::string title;
    bool fullscreen = false;
};

/// Runs the engine's frames in a window of its screen size, until it quits or the window is closed. Returns its exit
/// code.
int RunInWindow(Engine& engine, QtGraphics& graphics, const WindowOptions& options);

}  // namespace Platform
