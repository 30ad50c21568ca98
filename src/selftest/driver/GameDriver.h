#pragma once

#include "base/TempFolder.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

class FrameBuffer;
class QtGraphics;

/// Runs the real engine with no window, on a stepped clock, and plays it through real input events. What it is asked
/// to do and cannot, it throws. There is no sound, video or camera unless a device is installed in `engine`.
class GameDriver {
public:
    struct Options {
        Vector2Int screenSize{1024, 768};
        /// Empty for a temporary one.
        std::string dataFolder;
        std::uint64_t seed = 1;
    };

    GameDriver() : GameDriver(Options()) {}
    explicit GameDriver(const Options& options);
    ~GameDriver();

    /// Loads a scene made on the spot, and runs its first frame.
    void Show(const Scenes::Builder& builder);

    void Step(int frames = 1);
    /// Real seconds, as the game sees them.
    void Run(float seconds);
    void RunUntil(const std::function<bool()>& condition, std::string_view what, float limitSeconds = 60);
    /// Until it is the active scene.
    void WaitForScene(const std::string& name, float limitSeconds = 30);
    void WaitFor(const std::string& path, float limitSeconds = 60);

    /// The active object whose path ends like that.
    SceneObject& Find(const std::string& path) const;
    bool IsShown(const std::string& path) const { return bool(Scenes::Find(path)); }
    /// The text of the first label in or below that object.
    std::string TextOf(const std::string& path) const;
    /// The middle of a widget, or where the main camera shows an object of the world, in screen pixels.
    Vector2 PointOf(const SceneObject& object) const;
    /// Whether a tap on its middle would hit it.
    bool CanReach(const SceneObject& widget) const;

    /// Throws when the widget is covered, clipped, off the screen or not interactable.
    void Tap(const std::string& path) { Tap(Find(path)); }
    void Tap(const SceneObject& widget);
    void TapAt(Vector2 point);
    void Drag(Vector2 from, Vector2 to, int steps = 8);
    /// Turns the wheel over the scroll view that holds the widget, until the widget can be reached.
    void ScrollTo(const std::string& path);
    void Wheel(Vector2 point, Vector2 notches);
    void Type(const std::string& text);
    void PressKey(Key key, bool control = false, bool shift = false);

    /// The parts of a gesture; each takes a frame. `finger` counts only while `usesTouch` is set.
    void Press(Vector2 point, int finger = 0, PointerButton button = PointerButton::Primary);
    void MoveTo(Vector2 point, int finger = 0);
    void Release(Vector2 point, int finger = 0, PointerButton button = PointerButton::Primary);

    /// What a player would find wrong with the screen's widgets: texts that do not fit, and controls that are too
    /// small or reach off the screen.
    std::vector<std::string> LayoutFaults() const;
    /// Lets what springs up settle, and writes NAME.png into the folder named by the variable LUMARO_SCREENSHOTS.
    /// Without that variable it only makes sure that the screen can be drawn.
    void Screenshot(const std::string& name);
    void SaveScreenshot(const std::string& path);
    /// The picture that a window would show, painted as a window paints it.
    FrameBuffer& Window();

    float frameSeconds = 1.0f / 30;
    /// Fingers in place of the mouse.
    bool usesTouch = false;

private:
    void PostPointer(InputEvent::Type type, Vector2 point, int finger, PointerButton button);

    TempFolder temporary;

public:
    Engine engine;

private:
    QtGraphics& graphics;
    std::unique_ptr<FrameBuffer> window;
};
