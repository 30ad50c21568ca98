/*
 * Plays the engine one frame at a time in place of a person. Gestures, keys and text are posted as
 * input events, and a call to Step then lets the engine take them in, so each of these methods
 * returns with its frames already run. Waiting is measured in frames of `frameSeconds`, not by the
 * wall clock. Widgets are looked up by path and measured where they stand on the screen, and
 * whatever cannot be done ends in Fail, which adds the name of the active scene to the message.
 */
#include "selftest/driver/GameDriver.h"

#include <cstdlib>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Builder.h"
#include "engine/ui/ScrollView.h"
#include "platform/Platform.h"
#include "platform/QtGraphics.h"

namespace {

constexpr float kSettlingSeconds = 0.3f;
/// In pixels, on a screen of 1024 by 768 or more.
constexpr float kLeastTouchTarget = 44;

// A function of its own so that the platform can be started within the constructor's list of
// initializers, after the engine is made and before the graphics are installed.
QtGraphics& StartGraphics(Engine& engine) {
    Platform::Start(Platform::Display::None);
    return Platform::InstallGraphics(engine);
}

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error(reason + " (in the scene \"" + Scenes::Active().name + "\")");
}

// Allows one pixel for rounding: on a screen 1024 wide, a right edge at 1025 passes and one at
// 1026 does not. Whatever lies in a Clip is let off, since scrolled content may well reach beyond
// the screen.
bool LeavesScreen(const SceneObject& widget) {
    const Rect screen = Rect{{}, Screen::Size()}.Grown(1);
    return !widget.FindInParents<ui::Clip>() && screen.Union(widget.transform.WorldRect()) != screen;
}

}  // namespace

// Relies on the order of the members: `temporary` comes before `engine`, so its path exists when
// the engine needs a data folder, and the folder outlives the engine. `window` comes last and so
// goes first, while `graphics` can still be used.
GameDriver::GameDriver(const Options& options)
    : engine({options.dataFolder.empty() ? temporary.Path() : options.dataFolder, options.screenSize, options.seed}),
      graphics(StartGraphics(engine)) {}

// Defaulted here because the header only declares FrameBuffer, and the `unique_ptr` needs the
// whole type to delete it.
GameDriver::~GameDriver() = default;

void GameDriver::Show(const Scenes::Builder& builder) {
    Scenes::Register("Test", builder);
    // The load is held on to so that its error can be read once the frame has run.
    const auto load = Scenes::Load("Test");
    Step();
    if (!load->error.empty()) Fail(load->error);
}

void GameDriver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Platform::ProcessEvents();
        engine.Step(frameSeconds);
    }
}

void GameDriver::Run(float seconds) {
    // Rounds up to whole frames: at 30 frames a second, 0.04 seconds take two. The small deduction
    // keeps a quotient just above a whole number from costing an extra frame, so that 0.3 seconds
    // stay at nine.
    Step(int(std::ceil(seconds / frameSeconds - 1e-3f)));
}

void GameDriver::RunUntil(const std::function<bool()>& condition, std::string_view what, float limitSeconds) {
    // The condition is tested before the first step, so one that already holds costs no frame. At
    // 30 frames a second, a limit of 60 seconds gives up after about 1800 frames, however fast
    // they run.
    for (int frame = 0; !condition(); ++frame) {
        if (float(frame) * frameSeconds > limitSeconds)
            Fail(Text::Format("Waited {0} seconds in vain for {1}", limitSeconds, what));
        Step();
    }
    // Drawing brings missing art to light, but is too slow to do in every frame.
    Screen::Draw();
}

void GameDriver::WaitForScene(const std::string& name, float limitSeconds) {
    RunUntil([&] { return Scenes::Active().name == name; }, "the scene " + name, limitSeconds);
    Step(3);
}

void GameDriver::WaitFor(const std::string& path, float limitSeconds) {
    RunUntil([&] { return IsShown(path); }, path, limitSeconds);
}

SceneObject& GameDriver::Find(const std::string& path) const {
    const Ref<SceneObject> found = Scenes::Find(path);
    if (!found) Fail("Nothing is shown at " + path);
    return *found;
}

std::string GameDriver::TextOf(const std::string& path) const {
    const auto* label = Find(path).FindInChildren<ui::Label>();
    if (!label) Fail(path + " has no text");
    return label->GetText();
}

Vector2 GameDriver::PointOf(const SceneObject& object) const {
    if (object.FindInParents<ui::Canvas>()) return object.transform.WorldRect().Centre();
    return Camera::Main()->WorldToScreen(object.transform.Position());
}

bool GameDriver::CanReach(const SceneObject& widget) const {
    const Vector2 point = PointOf(widget);
    const Ref<SceneObject> hit = ObjectAt(point);
    // A hit on something inside the widget, such as the label of a button, counts as a hit on the
    // widget. An object that covers it does not.
    return Rect{{}, Screen::Size()}.Contains(point) && hit && hit->IsWithin(widget);
}

void GameDriver::Tap(const SceneObject& widget) {
    // Positions may be out of date after a change to the widgets, and both the check and the tap
    // depend on them.
    ui::LayOutEverything();
    if (!CanReach(widget)) {
        const Ref<SceneObject> hit = ObjectAt(PointOf(widget));
        Fail(widget.Path() + " cannot be reached; a tap there hits " + (hit ? hit->Path() : "nothing"));
    }
    // Only a control on the widget itself is asked. An object without one can be tapped as long as
    // it can be reached.
    if (const auto* control = widget.TryGet<ui::Control>(); control && !control->IsInteractable()) {
        Fail(widget.Path() + " is not interactable");
    }
    TapAt(PointOf(widget));
    Screen::Draw();
}

void GameDriver::TapAt(Vector2 point) {
    Press(point);
    Release(point);
}

void GameDriver::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    // The last move already arrives at `to`, so the release happens without a jump. With 8 steps
    // from x 0 to 80 the moves go to 10, 20 and so on up to 80, and the whole drag takes ten
    // frames.
    for (int step = 1; step <= steps; ++step) MoveTo(Lerp(from, to, float(step) / float(steps)));
    Release(to);
}

void GameDriver::ScrollTo(const std::string& path) {
    const SceneObject& widget = Find(path);
    const auto* view = widget.FindInParents<ui::ScrollView>();
    // The view is shrunk by 8 pixels on each side, so that the widget's middle ends up clearly
    // inside it and not on its edge. A widget outside any scroll view needs no scrolling.
    while (view && !view->transform.WorldRect().Grown(-8).Contains(PointOf(widget))) {
        const Vector2 before = view->Offset();
        const Vector2 towards = PointOf(widget) - PointOf(view->object);
        Wheel(PointOf(view->object), Vector2(view->scrollsHorizontally ? -std::copysign(1, towards.x) : 0,
                                             view->scrollsVertically ? std::copysign(1, towards.y) : 0));
        // The view has come to its end. This returns without an error, so it is a later Tap that
        // reports a widget still out of reach.
        if (view->Offset() == before) return;
    }
}

void GameDriver::Wheel(Vector2 point, Vector2 notches) {
    Input::Post({.type = InputEvent::Type::Wheel, .position = point, .wheel = notches});
    Step();
}

void GameDriver::Type(const std::string& text) {
    // One event for each code point, so a letter of several bytes is never split. All of them
    // arrive in the same frame.
    for (const char32_t letter : Text::ToCodePoints(text)) {
        Input::Post({.type = InputEvent::Type::Text, .text = Text::FromCodePoints({&letter, 1})});
    }
    Step();
}

void GameDriver::PressKey(Key key, bool control, bool shift) {
    // Down and up fall in separate frames, so the game sees the key held for one frame.
    for (const auto type : {InputEvent::Type::KeyDown, InputEvent::Type::KeyUp}) {
        Input::Post({.type = type, .key = key, .shift = shift, .control = control});
        Step();
    }
}

void GameDriver::Press(Vector2 point, int finger, PointerButton button) {
    PostPointer(InputEvent::Type::PointerDown, point, finger, button);
}

void GameDriver::MoveTo(Vector2 point, int finger) {
    PostPointer(InputEvent::Type::PointerMove, point, finger, PointerButton::Primary);
}

void GameDriver::Release(Vector2 point, int finger, PointerButton button) {
    PostPointer(InputEvent::Type::PointerUp, point, finger, button);
}

void GameDriver::PostPointer(InputEvent::Type type, Vector2 point, int finger, PointerButton button) {
    Input::Post(
        {.type = type, .pointer = usesTouch ? finger : InputEvent::kMouse, .button = button, .position = point});
    Step();
}

// Measures the widgets as they were last laid out, so a frame should have run since the latest
// change. One control can be listed twice, once for its size and once for its place.
std::vector<std::string> GameDriver::LayoutFaults() const {
    std::vector<std::string> faults;
    for (ui::Label* label : Scenes::FindAll<ui::Label>()) {
        if (label->autoSize && label->Overflows()) faults.push_back(label->object.Path() + ": the text does not fit");
    }
    for (const ui::Control* control : Scenes::FindAll<ui::Control>()) {
        if (!control->object.FindInParents<ui::Canvas>()) continue;
        const Vector2 size = control->transform.WorldRect().Size();
        // The shorter side decides: a button of 200 by 40 is reported.
        if (std::min(size.x, size.y) < kLeastTouchTarget)
            faults.push_back(control->object.Path() + ": too small to touch");
        if (LeavesScreen(control->object)) faults.push_back(control->object.Path() + ": reaches off the screen");
    }
    return faults;
}

void GameDriver::Screenshot(const std::string& name) {
    Run(kSettlingSeconds);
    if (const char* folder = std::getenv("LUMARO_SCREENSHOTS"))
        return SaveScreenshot(Files::Join(folder, name + ".png"));
    Screen::Draw();
}

void GameDriver::SaveScreenshot(const std::string& path) {
    Files::Write(path, AsText(graphics.EncodePng(Screen::Capture())));
}

FrameBuffer& GameDriver::Window() {
    // Made on first use and then kept, so later calls return the same buffer.
    if (!window) window = std::make_unique<FrameBuffer>(graphics);
    return *window;
}
