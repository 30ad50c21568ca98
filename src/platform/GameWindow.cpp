/*
 * Runs the engine in a Qt window. A timer steps the engine and asks Qt to repaint the areas that
 * changed, while the window's events are posted to Input as they arrive. The engine works in
 * device pixels, with pointer positions and the typing field counted from the bottom; Qt works in
 * scaled units from the top, so positions are converted on the way in and out. The window and the
 * engine share one QtDesktop, through which the field being typed in reaches the input method.
 */
#include <QClipboard>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QtEvents>

#include "engine/Desktop.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "platform/Platform.h"
#include "platform/QtGraphics.h"
#include "platform/QtTypes.h"

namespace {

using Type = InputEvent::Type;

constexpr int kFrameMilliseconds = 16;
/// After a stall the game goes on from where it was, and does not leap ahead.
constexpr float kLongestFrame = 0.1f;
constexpr QSize kSmallestWindow(480, 360);

// On many keyboards plus is typed with Shift on the equals key, so either one counts as Plus.
constexpr std::pair<int, Key> kKeys[] = {
    {Qt::Key_Escape, Key::Escape}, {Qt::Key_Back, Key::Escape}, {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},   {Qt::Key_Tab, Key::Tab},     {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Delete, Key::Delete}, {Qt::Key_Left, Key::Left},   {Qt::Key_Right, Key::Right},
    {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},   {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},       {Qt::Key_Plus, Key::Plus},   {Qt::Key_Equal, Key::Plus},
    {Qt::Key_Minus, Key::Minus},   {Qt::Key_A, Key::A},         {Qt::Key_C, Key::C},
    {Qt::Key_V, Key::V},           {Qt::Key_X, Key::X},
};

// A key that is not in the table still reaches the game, as Key::Other.
Key KeyOf(const QKeyEvent& event) {
    const auto found = std::ranges::find(kKeys, event.key(), &std::pair<int, Key>::first);
    return found == std::end(kKeys) ? Key::Other : found->second;
}

class QtDesktop : public Desktop {
public:
    std::string Clipboard() override { return QGuiApplication::clipboard()->text().toStdString(); }
    void SetClipboard(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    bool IsKeyboardShown() const override { return QGuiApplication::inputMethod()->isVisible(); }
    bool OpenUrl(const std::string& url) override {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    }

    void SetTextInput(std::optional<Rect> field, bool secret) override {
        typingArea = field;
        isSecret = secret;
        QInputMethod& method = *QGuiApplication::inputMethod();
        // Both fields are set before this point, because the update makes Qt query the window, and
        // Answer replies from them. The reset drops a word half composed for the former field.
        method.reset();
        method.update(Qt::ImQueryAll);
        method.setVisible(field.has_value());
    }

    std::optional<Rect> typingArea;
    bool isSecret = false;
};

class GameWindow : public QRasterWindow {
public:
    GameWindow(Engine& engine, QtGraphics& graphics) : engine(engine), frame(graphics) {
        engine.Install<Desktop>(desktop);
        setIcon(QPixmap::fromImage(ToQt(graphics.Rasterize("ui/app-icon", {256, 256})).copy()));
        setMinimumSize(kSmallestWindow);
        // The engine's screen size serves as the wished window size only here; RunFrame then
        // overwrites it with the real size in pixels.
        resize(engine.screenSize.x, engine.screenSize.y);
        clock.start();
    }

    void RunFrame() {
        const QSize pixels = size() * devicePixelRatio();
        // An empty window leaves the last size in place, so the engine is not given a screen
        // without area.
        if (!pixels.isEmpty()) engine.screenSize = {pixels.width(), pixels.height()};
        const qint64 now = clock.nsecsElapsed();
        // The exchange yields the time of the last frame and stores this one. A stall of 3 seconds
        // thus counts as 0.1, and the rest is dropped, not caught up later.
        engine.Step(std::min(float(now - std::exchange(lastFrameAt, now)) / 1e9f, kLongestFrame));
        // A hidden window skips only the drawing; the game has already taken its step.
        if (!isExposed()) return;
        // Rounding outwards keeps changed pixels at the edges: at a ratio of 1.5, pixels 10 to 20
        // become 6.67 to 13.33 and are widened to 6 to 14.
        for (const Rect& area : frame.Update()) update(ToWindow(area).toAlignedRect());
    }

private:
    bool event(QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress: OnMouse(Type::PointerDown, *static_cast<QMouseEvent*>(event)); break;
            case QEvent::MouseButtonRelease: OnMouse(Type::PointerUp, *static_cast<QMouseEvent*>(event)); break;
            case QEvent::MouseMove: OnMouse(Type::PointerMove, *static_cast<QMouseEvent*>(event)); break;
            case QEvent::Wheel: OnWheel(*static_cast<QWheelEvent*>(event)); break;
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd: OnTouch(*static_cast<QTouchEvent*>(event)); break;
            case QEvent::TouchCancel:
            // Once the focus is gone, the release of a button or finger may never arrive here, so
            // the pointers are given up at once.
            case QEvent::FocusOut: Input::Post({Type::PointersLost}); break;
            case QEvent::KeyPress: OnKeyPress(*static_cast<QKeyEvent*>(event)); break;
            case QEvent::KeyRelease: OnKeyRelease(*static_cast<QKeyEvent*>(event)); break;
            case QEvent::InputMethod: OnInputMethod(*static_cast<QInputMethodEvent*>(event)); break;
            case QEvent::InputMethodQuery: Answer(*static_cast<QInputMethodQueryEvent*>(event)); break;
            // This only tells the engine; the loop in RunInWindow ends after a frame that finds it
            // quitting.
            case QEvent::Close: engine.Quit(); break;
            default: return QRasterWindow::event(event);
        }
        // Qt turns a touch that nobody accepts into mouse events, and the same tap would then
        // count twice.
        event->accept();
        return true;
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (frame.Picture().isNull()) return painter.fillRect(QRect({}, size()), Qt::black);
        const qreal ratio = devicePixelRatio();
        // Undoes Qt's scaling, so that one unit is one device pixel and the picture is drawn
        // without being resampled.
        painter.scale(1 / ratio, 1 / ratio);
        for (const QRect& area : event->region()) {
            const QRect pixels = QTransform::fromScale(ratio, ratio).mapRect(QRectF(area)).toAlignedRect();
            painter.drawImage(pixels.topLeft(), frame.Picture(), pixels);
        }
    }

    // Scales but does not flip, so the rectangle must already be counted from the top.
    QRectF ToWindow(const Rect& pixels) const {
        return ToQt(Affine::Scaling(Vector2(1 / float(devicePixelRatio()))).Bounds(pixels));
    }

    // In a window 600 units high with a ratio of 2, the point (10, 100) becomes (20, 1000).
    Vector2 ToScreen(QPointF point) const {
        return Vector2(point.x(), height() - point.y()) * float(devicePixelRatio());
    }

    void OnMouse(Type type, const QMouseEvent& event) const {
        // A move carries no button of its own in Qt, so it must pass this test; it is posted as
        // Primary.
        if (type != Type::PointerMove && event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return;
        const auto button = event.button() == Qt::RightButton ? PointerButton::Secondary : PointerButton::Primary;
        Input::Post({.type = type, .button = button, .position = ToScreen(event.position())});
    }

    void OnWheel(const QWheelEvent& event) const {
        // Qt reports 120 for one notch of a common wheel; finer devices give fractions, such as 30
        // for a quarter.
        const Vector2 notches =
            Vector2(event.angleDelta().x(), event.angleDelta().y()) / float(QWheelEvent::DefaultDeltasPerStep);
        Input::Post({.type = Type::Wheel, .position = ToScreen(event.position()), .wheel = notches});
    }

    void OnTouch(const QTouchEvent& event) const {
        // A touchpad already moves the mouse pointer and the wheel, which have events of their
        // own.
        if (event.deviceType() == QInputDevice::DeviceType::TouchPad) return;
        for (const QEventPoint& point : event.points()) {
            // A finger that rests while another one moves is posted as a move, too.
            const Type type = point.state() == QEventPoint::Pressed    ? Type::PointerDown
                              : point.state() == QEventPoint::Released ? Type::PointerUp
                                                                       : Type::PointerMove;
            Input::Post({.type = type, .pointer = std::abs(point.id()), .position = ToScreen(point.position())});
        }
    }

    static void OnKeyPress(const QKeyEvent& event) {
        // Some systems report the key that makes "ą" and "ł" as Control with Alt.
        const bool control =
            event.modifiers().testFlag(Qt::ControlModifier) && !event.modifiers().testFlag(Qt::AltModifier);
        Input::Post({.type = Type::KeyDown,
                     .key = KeyOf(event),
                     .shift = event.modifiers().testFlag(Qt::ShiftModifier),
                     .control = control});
        // Enter and Backspace come with control characters as their text, and are left to KeyDown
        // alone. A letter gives both events, KeyDown first.
        if (!control && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control) {
            Input::Post({.type = Type::Text, .text = event.text().toStdString()});
        }
    }

    static void OnKeyRelease(const QKeyEvent& event) {
        // A held key repeats its release as well; skipping those leaves many KeyDowns and one
        // KeyUp.
        if (!event.isAutoRepeat()) Input::Post({.type = Type::KeyUp, .key = KeyOf(event)});
    }

    static void OnInputMethod(const QInputMethodEvent& event) {
        if (!event.commitString().isEmpty())
            Input::Post({.type = Type::Text, .text = event.commitString().toStdString()});
        // Posted even when empty, since that is what clears a composition. It follows the
        // committed text, which takes the place of what was being composed.
        Input::Post({.type = Type::Composition, .text = event.preeditString().toStdString()});
    }

    void Answer(QInputMethodQueryEvent& query) const {
        query.setValue(Qt::ImEnabled, desktop->typingArea.has_value());
        query.setValue(Qt::ImHints, int(desktop->isSecret ? Qt::ImhHiddenText | Qt::ImhSensitiveData : Qt::ImhNone));
        // Turns the field over to count from the top: on a screen 600 pixels high, 100 to 140
        // becomes 460 to 500, and at a ratio of 2 the window gets 230 to 250.
        const Affine fromTop{.y = {0, -1}, .origin = {0, engine.screenSize.y}};
        query.setValue(Qt::ImCursorRectangle, ToWindow(fromTop.Bounds(desktop->typingArea.value_or(Rect()))));
    }

    Engine& engine;
    FrameBuffer frame;
    std::shared_ptr<QtDesktop> desktop = std::make_shared<QtDesktop>();
    QElapsedTimer clock;
    qint64 lastFrameAt = 0;
};

}  // namespace

int Platform::RunInWindow(Engine& engine, QtGraphics& graphics, const WindowOptions& options) {
    GameWindow window(engine, graphics);
    window.setTitle(QString::fromStdString(options.title));
    options.fullscreen ? window.showFullScreen() : window.showNormal();

    // Qt never fires a timer from within its own handler, so a frame that waits on the network, and lets the window
    // answer meanwhile, is not entered twice.
    QEventLoop loop;
    // Declared after the window and the loop, so it is destroyed before them and cannot fire into
    // either once they are gone.
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &window, [&] {
        window.RunFrame();
        if (engine.IsQuitting()) loop.quit();
    });
    timer.start(kFrameMilliseconds);
    loop.exec();
    return engine.ExitCode();
}
