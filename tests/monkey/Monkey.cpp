#include "monkey/Monkey.h"

#include <span>

#include "base/Text.h"
#include "capture/blocks/Block3D.h"
#include "capture/blocks/DragController.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "language/catalogue/BlocksManager.h"
#include "level/file/Level.h"
#include "level/orders/Commander.h"
#include "level/program/Translator.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "shell/Utils.h"

namespace {

constexpr float kFrameSeconds = 0.25f;

constexpr const char* kTexts[] = {"Ola",    "Zażółć gęślą", "مرحبا",  "7",    "-1",      "99999999999", " ",
                                  "/debug", "../../x",      "<b>{0}", "a&\"", "Teacher", "🐌🐌🐌",         "Snail pond"};
constexpr Vector2Int kSizes[] = {{1024, 768}, {1280, 720}, {480, 360}, {600, 960}};
constexpr Key kKeys[] = {Key::Enter, Key::Tab,  Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Up, Key::Down,
                         Key::Home,  Key::Plus, Key::Minus,     Key::A,      Key::C,    Key::V,     Key::X};
// With rows that do not compile, or that fail while they run, since children lay those too.
constexpr const char* kRows[] = {"STEP 1",
                                 "STEP 3",
                                 "STEP MINUS 1",
                                 "TURN_LEFT",
                                 "TURN_RIGHT",
                                 "JUMP",
                                 "PLACE",
                                 "PICK_UP",
                                 "ACTIVATE",
                                 "STEP",
                                 "STEP MINUS VARIABLE_X",
                                 "REPEAT 2",
                                 "END_IF_REPEAT",
                                 "IF IN_FRONT EMPTY_SQUARE",
                                 "SWITCH_TO_RED_BEAVER",
                                 "SWITCH_TO_VORRIN",
                                 "CALL_FUNCTION FUNCTION_A"};
/// Long enough for any program of a few rows, or for a level's solution.
constexpr float kLongestRun = 900;

/// Pieces of the names of the controls that close a window or leave a scene.
constexpr const char* kWaysOut[] = {"Close", "Back",  "Cancel", "NoButton", "OKButton",
                                    "Skip",  "Leave", "Menu",   "Exit",     "YesButton"};

// A tutorial's go-on button too, as a child follows the bubble.
constexpr const char* kWaysIn[] = {"Player",   "AccountButton", "World", "Next",    "Level",     "Platform",
                                   "OpenTask", "Play",          "Run",   "Execute", "Blueprint", "OkButton"};

bool IsAmong(const SceneObject& control, std::span<const char* const> pieces) {
    return std::ranges::any_of(pieces, [&](const char* piece) { return Text::Contains(control.name, piece); });
}

bool IsWayOut(const SceneObject& control) {
    return IsAmong(control, kWaysOut);
}

/// Without a taste for going on, it would never get far.
float AppealOf(const SceneObject& control) {
    return IsWayOut(control) ? 0.2f : IsAmong(control, kWaysIn) ? 4 : 1;
}

/// The tutorials that show: the bubbles and shades over the level, the block editor's tips, the quest editor's help.
std::vector<SceneObject*> TutorialsShown() {
    std::vector<SceneObject*> shown;
    const auto addShown = [&](const SceneObject* holder) {
        if (!holder) return;
        for (SceneObject* child : holder->Children()) {
            if (child->IsActive()) shown.push_back(child);
        }
    };
    for (SceneObject* host : Scenes::FindAllWithTag("TutorialContainer")) addShown(host);
    addShown(Scenes::Find("BlueprintWindow/Tutorial/Steps").Get());
    if (const Ref<SceneObject> help = Scenes::Find("TutorialWindow")) shown.push_back(help.Get());
    return shown;
}

bool IsTutorialShowing() {
    return !TutorialsShown().empty();
}

/// Whether a tap on it lands on a tutorial, away from the tutorial's own controls: on its shade, or on its bubble.
bool IsUnderTutorial(const SceneObject& button) {
    const Ref<SceneObject> hit = ObjectAt(button.transform.WorldRect().Centre());
    if (!hit || hit->IsWithin(button) || hit->FindInParents<ui::Control>()) return false;
    const std::vector<SceneObject*> tutorials = TutorialsShown();
    return std::ranges::any_of(tutorials, [&](const SceneObject* tutorial) {
        return hit->IsWithin(*tutorial) && !button.IsWithin(*tutorial);
    });
}

/// The outlined one of a row of choices, such as the open tab, which a second press leaves as it is.
bool IsChosen(const SceneObject& button) {
    const auto* panel = button.TryGet<ui::Panel>();
    return panel && panel->shape.outlineWidth > 0;
}

bool Offers(const std::vector<SceneObject*>& controls, std::string_view name) {
    return std::ranges::find(controls, name, &SceneObject::name) != controls.end();
}

}  // namespace

Monkey::Monkey(RunningGame& game, std::uint64_t seed) : game(game), random(seed) {
    game->frameSeconds = kFrameSeconds;
}

void Monkey::Play(float seconds) {
    while (seconds > 0 && !isStopped()) {
        const double before = Time::RealNow();
        Act();
        seconds -= float(Time::RealNow() - before);
        RestartIfQuit();
    }
}

void Monkey::RestartIfQuit() {
    if (game->engine.IsQuitting()) Restart();
}

void Monkey::Restart() {
    ++restarts;
    game.Restart();
    game->frameSeconds = kFrameSeconds;
}

void Monkey::Act() {
    beforeEachDeed();
    const Controls controls = LookAround();
    game->usesTouch = random.Chance(0.3f);
    const int roll = random.Int(0, 99);
    if (roll < 15 && Offers(controls, "ButtonBlueprint")) return RunSomeProgram();
    if (roll < 20 && IsTutorialShowing()) {
        const Controls covered = ButtonsUnderTutorial();
        if (!covered.empty()) return PressAndWatch(Choose(covered, AppealOf));
    }
    if (roll < 62 && !controls.empty()) {
        return Use(Choose(controls, AppealOf));
    }
    if (roll < 70) return TapAnywhere();
    if (roll < 78) return Drag(SomePoint());
    if (roll < 80) return Pinch();
    if (roll < 82) return game->Wheel(SomePoint(), {0, random.Int(-4, 4)});
    if (roll < 84) return TypeSomething();
    if (roll < 89) return PressSomeKey();
    if (roll < 90) ResizeWindow();
    game->Run(random.Float(0, 3));
    Screen::Draw();
}

bool Monkey::FindWayHome() {
    constexpr int kPatience = 200;
    for (int attempt = 0; attempt < kPatience; ++attempt) {
        Controls controls = LookAround();
        for (const char* home : {"ChoosePlayerButton", "LoadQuestButton", "EnterLoginDataButton"}) {
            if (Offers(controls, home)) return true;
        }
        if (std::ranges::any_of(controls, [](auto* control) { return IsWayOut(*control); }))
            std::erase_if(controls, [](auto* control) { return !IsWayOut(*control); });
        controls.empty() ? game->Run(0.5f) : Tap(Choose(controls, [](const SceneObject&) { return 1; }));
        RestartIfQuit();
    }
    return false;
}

/// All that a pointer can reach and that answers it.
Monkey::Controls Monkey::LookAround() {
    seen.insert(Utils::ParseSceneName(Scenes::Active().name) ? "Level" : Scenes::Active().name);
    Controls controls;
    for (SceneObject* object : Scenes::AllObjects()) {
        if (!object->TryGet<PressHandler>() && !object->TryGet<DragHandler>()) continue;
        if (const auto* control = object->TryGet<ui::Control>(); control && !control->IsInteractable()) continue;
        if (!object->FindInParents<ui::Canvas>() || !game->CanReach(*object)) continue;
        controls.push_back(object);
        for (const SceneObject* around = object; around; around = around->Parent()) seen.insert(around->name);
    }
    return controls;
}

/// The buttons that a tutorial's shade dims or its bubble covers, which a child may still try.
Monkey::Controls Monkey::ButtonsUnderTutorial() const {
    Controls covered;
    for (SceneObject* object : Scenes::AllObjects()) {
        const auto* button = object->TryGet<ui::Button>();
        if (!button || !button->IsInteractable() || !object->FindInParents<ui::Canvas>()) continue;
        if (Rect{{}, Screen::Size()}.Contains(game->PointOf(*object)) && IsUnderTutorial(*object))
            covered.push_back(object);
    }
    return covered;
}

SceneObject& Monkey::Choose(const Controls& controls, const std::function<float(const SceneObject&)>& appeal) {
    std::vector<float> sums;
    for (const SceneObject* control : controls) {
        // A long list counts for little more than a short one.
        const auto kin = std::ranges::count(controls, control->Parent(), &SceneObject::Parent);
        const float weight = appeal(*control) / float(1 + uses[control->Path()]) / std::max(1.0f, float(kin) / 4);
        sums.push_back((sums.empty() ? 0 : sums.back()) + weight);
    }
    return *controls[size_t(std::ranges::lower_bound(sums, random.Float(0, sums.back())) - sums.begin())];
}

void Monkey::Tap(SceneObject& control) {
    ++uses[control.Path()];
    Note("tap " + control.Path());
    game->TapAt(game->PointOf(control));
}

/// What the screens show: their objects, and what the controls, texts and pictures among them say.
std::string Monkey::StateOfScreen() const {
    std::string state = Scenes::Active().name;
    for (const SceneObject* object : Scenes::AllObjects()) {
        state += '\n' + object->name;
        if (const auto* label = object->TryGet<ui::Label>()) state += ' ' + label->GetText();
        if (const auto* image = object->TryGet<ui::Image>()) state += ' ' + image->sprite.Name();
        if (const auto* control = object->TryGet<ui::Control>()) state += control->IsInteractable() ? " +" : " -";
        if (const auto* toggle = object->TryGet<ui::Toggle>()) state += toggle->IsOn() ? " on" : " off";
        if (const auto* nudge = object->TryGet<ui::Nudge>(); nudge && nudge->IsPlaying()) state += " nudged";
        // Canvas units within the parent, so that a parent that pulses, as a tutorial's go-on button does, is not
        // taken for an answer; quarter tiles in the world.
        const bool isWidget = object->FindInParents<ui::Canvas>();
        const Vector2 place = isWidget ? glm::round(Vector2(object->transform.localPosition))
                                       : glm::round(Vector2(object->transform.Position()) * 4.0f);
        state += Text::Format(" {0},{1}", place.x, place.y);
    }
    return state;
}

/// A button that the child taps and that changes nothing, not even for a moment to say why, leaves the child stuck.
/// One under a tutorial's shade answers through the tutorial.
void Monkey::PressAndWatch(SceneObject& button) {
    const std::string path = button.Path();
    const std::string before = StateOfScreen();
    const bool isCovered = !game->CanReach(button);
    const std::string where = isCovered ? path + " under " + ObjectAt(game->PointOf(button))->Path() : path;
    ++(isCovered ? buttonsUnderTutorialWatched : buttonsWatched);
    Tap(button);
    for (float waited = 0; waited < 1; waited += kFrameSeconds) {
        game->Run(kFrameSeconds);
        if (StateOfScreen() != before) return;
    }
    onDeadButton(where);
}

void Monkey::Use(SceneObject& control) {
    if (control.TryGet<ui::InputField>()) {
        Tap(control);
        return TypeSomething();
    }
    const bool isDraggable = control.TryGet<DragHandler>();
    // With a tutorial showing, every button that the child can reach must answer.
    if (control.TryGet<ui::Button>() && !isDraggable && !IsChosen(control) && IsTutorialShowing() &&
        random.Chance(0.25f))
        return PressAndWatch(control);
    if (!random.Chance(isDraggable ? 0.7f : 0.04f)) return Tap(control);
    ++uses[control.Path()];
    Note("take " + control.Path());
    Drag(game->PointOf(control));
}

void Monkey::TapAnywhere() {
    const Vector2 point = SomePoint();
    Note(Text::Format("tap at {0}, {1}", point.x, point.y));
    const PointerButton button = random.Chance(0.15f) ? PointerButton::Secondary : PointerButton::Primary;
    game->Press(point, 0, button);
    game->Release(point, 0, button);
}

void Monkey::Drag(Vector2 from) {
    const Vector2 to = SomePoint();
    Note(Text::Format("drag from {0}, {1} to {2}, {3}", from.x, from.y, to.x, to.y));
    game->Press(from);
    game->MoveTo(from + Vector2(to.x > from.x ? 30 : -30, 0));
    if (random.Chance(0.05f)) PressSomeKey();
    game->MoveTo(to);
    if (random.Chance(0.05f)) Input::Post({.type = InputEvent::Type::PointersLost});
    game->Release(to);
}

/// Two fingers at once, on controls where there are any.
void Monkey::Pinch() {
    const Controls controls = LookAround();
    Vector2 points[2];
    for (Vector2& point : points)
        point = controls.empty() || random.Chance(0.4f) ? SomePoint() : game->PointOf(*random.Pick(controls));
    Note(Text::Format("fingers at {0}, {1} and {2}, {3}", points[0].x, points[0].y, points[1].x, points[1].y));
    const auto post = [&](InputEvent::Type type) {
        for (const int finger : {0, 1}) Input::Post({.type = type, .pointer = finger, .position = points[finger]});
        game->Step();
    };
    post(InputEvent::Type::PointerDown);
    if (random.Chance(0.5f)) {
        for (Vector2& point : points) point = SomePoint();
        post(InputEvent::Type::PointerMove);
    }
    post(InputEvent::Type::PointerUp);
}

void Monkey::ResizeWindow() {
    const Vector2Int size = game->engine.screenSize = random.Pick(kSizes);
    Note(Text::Format("resize to {0}x{1}", size.x, size.y));
}

void Monkey::TypeSomething() {
    const std::string text = random.Pick(kTexts);
    Note("type " + text);
    game->Type(text);
}

void Monkey::PressSomeKey() {
    const Key key = random.Chance(0.5f) ? Key::Escape : random.Pick(kKeys);
    Note(Text::Format("key {0}", int(key)));
    const bool control = random.Chance(0.3f);
    game->PressKey(key, control, random.Chance(0.2f));
}

/// No monkey would ever lay a program that runs, let alone one that wins.
void Monkey::RunSomeProgram() {
    std::vector<std::string> program{"BEGIN", "END"};
    for (int count = random.Int(1, 8); count > 0; --count) {
        const std::string row = random.Pick(kRows);
        const auto isInBox = [](const std::string& name) {
            return Text::ToInt(name) || !Translator::instance()->blocksManager->getIDListByName(name).empty();
        };
        if (std::ranges::all_of(Text::Split(row, ' '), isInBox)) program.insert(program.end() - 1, row);
    }
    if (Level::Current() && random.Chance(0.6f)) program = Level::Current()->definition.solution;
    Note("run " + Text::Join(program, "; "));
    const bool isAwaited = !IsRunEnded() && Commander::Find() && !Commander::Find()->isPaused && random.Chance(0.5f);
    Shortcuts::StartProgram(program);
    isAwaited ? AwaitTheEnd() : game->Run(random.Float(0, 12));
}

bool Monkey::IsRunEnded() const {
    return std::ranges::any_of(std::to_array({"WinWindow", "LoseWindow", "SummaryWindow"}),
                               [&](const char* window) { return game->IsShown(window); });
}

/// Every run ends in a window that tells how it went, unless the child holds it back.
void Monkey::AwaitTheEnd() {
    const auto isOver = [this] {
        const Ref<Commander> commander = Commander::Find();
        return IsRunEnded() || !commander || commander->isPaused;
    };
    game->RunUntil(isOver, "the run to end in a window", kLongestRun);
}

/// On the block editor's table, mostly on a block or where another would hang on it.
Vector2 Monkey::SomePoint() {
    const std::vector<Block3D*> blocks = Scenes::FindAll<Block3D>();
    if (!blocks.empty() && game->IsShown("BlueprintWindow") && random.Chance(0.7f)) {
        const Block3D& block = *random.Pick(blocks);
        const Ref<BlockSlot> slot = random.Chance(0.6f) ? block.DownSlot : block.RightSlot;
        const Transform& place = slot && random.Chance(0.7f) ? slot->Snap().transform : block.transform;
        return DragController::instance()->CastingCamera->WorldToScreen(place.Position());
    }
    const float x = random.Float();
    return glm::round(Screen::Size() * Vector2(x, random.Float()));
}

void Monkey::Note(const std::string& deed) {
    constexpr size_t kRemembered = 15;
    trail.push_back(Scenes::Active().name + ": " + deed);
    if (trail.size() > kRemembered) trail.pop_front();
}

std::string Monkey::Trail() const {
    return Text::Join({trail.begin(), trail.end()}, "\n");
}
