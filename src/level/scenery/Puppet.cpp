/*
 * Animates the hero or a beaver by swapping, moving and stretching one body picture. Each body
 * clip turns its time, from 0 to 1, into a Pose, and Show paints it with the facing that the
 * animator holds. A second animator only sets eyesShut, which Rest reads. Swimmers have fewer
 * clips, and Show also makes them sink under a rider.
 */
#include "level/scenery/Puppet.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "level/board/Board.h"
#include "level/scenery/BlikAnimationController.h"
#include "level/scenery/Sparks.h"

namespace {

constexpr const char* kFacings[] = {"-north", "-east", "-south", "-west"};
/// From the middle of the tile.
constexpr Vector2 kFeet{0, -0.34f};
/// Halfway through, the hero has reached or left the beaver's back.
constexpr float kSinkSeconds = 1.2f;

/// Rises from 0 to 1 and falls back while `t` goes from `from` to `to`.
float Arch(float t, float from = 0, float to = 1) {
    // With 0.25 and 0.75 as limits, t = 0.5 gives sin(pi / 2) = 1, and anything outside them gives
    // 0.
    return t <= from || t >= to ? 0 : std::sin(kPi * (t - from) / (to - from));
}

const char* Stride(float t) {
    return t < 0.5f ? "-walk1" : "-walk2";
}

}  // namespace

Puppet::Puppet(std::string figure, bool swims)
    : figure(std::move(figure)), swims(swims), animator(object.Add<Animator>()), pointer(object.AddChild("Pointer")) {
    // A swimmer sorts below the hero, who rides on its back.
    object.Add<SortingGroup>(Sorting{SortingLayer::Characters, swims ? -1 : 0});
    pointer.Add<SpriteRenderer>("characters/facing");
    if (!swims) object.AddChild("Shadow").Add<SpriteRenderer>("characters/shadow");
    body = &object.AddChild("Body").Add<SpriteRenderer>();

    AddCommonClips();
    if (!swims) AddHeroClips();
    AddEyes();
}

void Puppet::AddCommonClips() {
    auto& idle = animator.Loop("idle", 2, [this](float t) { Show(Rest(t)); });
    // Swimmers have no "walk" clip to go to; AddHeroClips adds it for the hero.
    if (!swims) idle.While("isMoving", "walk");
    animator.Once("turn", 0.35f,
                  [this](float t) {
                      Show({"", {0, 0.1f * Arch(t)}, 0.06f * Arch(t)});
                  })
        .On("turn")
        .Then("idle");
    animator.Once("bounce", 1.4f, [this](float t) { Show(Bump(t)); })
        .On("bounce")
        .At(0.15f, [this] { Sparks::Knock(Vector2(transform.Position()) + BumpDirection() * 0.55f); })
        .Then("idle");
}

void Puppet::AddHeroClips() {
    // Bobs twice in a cycle, once for each of the two walking pictures.
    const auto walk = [this](float t) { Show({Stride(t), {0, 0.045f * Arch(std::fmod(2 * t, 1.0f))}}); };
    // Crouches, flies from 0.25 to 0.75 and crouches again on landing, when the dust rises. At t =
    // 0.5 the body is 0.55 up and stretched by 0.1.
    const auto hop = [this](float t) {
        const float flight = Arch(t, 0.25f, 0.75f);
        const float crouch = Arch(t, 0, 0.25f) + Arch(t, 0.75f, 1);
        Show({flight > 0 ? "-walk1" : "", {0, 0.55f * flight}, 0.1f * flight - 0.16f * crouch});
    };
    const auto gesture = [this](float t) {
        const float spring = Arch(t, 0.45f, 0.9f);
        Show({spring > 0 ? "-cheer" : "", {0, 0.2f * spring}, -0.2f * Arch(t, 0, 0.45f), spring > 0});
    };
    animator.Loop("walk", 0.5f, walk).Unless("isMoving", "idle");
    animator.Once("jump", 1, hop)
        .On("jump")
        .At(0.75f, [this] { Sparks::Dust(Vector2(transform.Position()) + kFeet); })
        .Then("idle");
    animator.Once("activate", 0.95f, gesture).On("activate").Then("idle");
    // Neither loop names a clip to follow it, so the hero does not drop back to idle by himself.
    animator.Loop("cheer", 0.6f, [this](float t) { Show({"-cheer", {0, 0.2f * Arch(t)}, 0, true}); }).On("win");
    animator.Loop("sad", 3, [this](float t) { Show({"-sad", {}, -0.03f * Arch(t), true}); }).On("lose");
}

void Puppet::AddEyes() {
    // An animator of their own, so that a blink interrupts nothing.
    Animator& eyes = body->object.Add<Animator>();
    eyes.Loop("open", 1, [this](float) { eyesShut = false; });
    eyes.Once("shut", 0.16f, [this](float) { eyesShut = true; }).On("Blik").Then("open");
    auto& blinking = body->object.Add<BlikAnimationController>();
    blinking.minDelay = 3;
    blinking.maxDelay = 7;
}

// A swimmer paddles if it has moved since the last Show. Until the first Show depth is empty and
// lastPosition means nothing yet, so depth is tested first.
Puppet::Pose Puppet::Rest(float t) const {
    const float wave = std::sin(2 * kPi * t);
    const char* frame = eyesShut ? "-blink" : "";
    if (!swims) return {frame, {}, 0.018f * wave};
    const bool isUnderWay = depth && Vector2(transform.Position()) != lastPosition;
    return {isUnderWay ? Stride(std::fmod(4 * t, 1.0f)) : frame, {0, 0.02f * wave}};
}

// Lunges until t = 0.15, when the knock sounds its sparks, is back by 0.3, and sways ever less
// until the end.
Puppet::Pose Puppet::Bump(float t) const {
    const float dizzy = t > 0.15f ? 0.04f * (1 - t) * std::sin(8 * kPi * t) : 0;
    return {t > 0.15f ? "-bump" : "-walk1", BumpDirection() * 0.28f * Arch(t, 0, 0.3f) + Vector2(dizzy, 0)};
}

// Going backwards, the figure hits what is behind it, so the facing is turned by two quarters.
Vector2 Puppet::BumpDirection() const {
    const auto facing = Utils::Direction(animator.GetInteger("direction"));
    return Board::Step(Utils::Turned(facing, animator.GetBool("backwards") ? 2 : 0));
}

void Puppet::Show(Pose pose) {
    // Must come first, because it updates the depth that decides isSunk.
    if (swims) FollowRider();
    const bool isSunk = depth > 0.5f;
    const char* facing = pose.facesPlayer ? "" : kFacings[animator.GetInteger("direction")];
    body->sprite = figure + facing + (isSunk ? "-sunk" : pose.frame);
    body->transform.scale = {1 - pose.stretch, 1 + pose.stretch};
    // Keeps the feet in place: a stretch of 0.1 would move them from -0.34 to -0.374, and the
    // added 0.034 brings them back.
    body->transform.SetLocalPosition(pose.offset - kFeet * pose.stretch);
    pointer.SetActive(!isSunk && !pose.facesPlayer);
    lastPosition = transform.Position();
}

void Puppet::FollowRider() {
    const bool isRidden = animator.GetBool("sunk");
    // The first call takes the present state as it is, so a beaver that starts with a rider is
    // already sunk and makes no splash.
    const float before = depth.value_or(isRidden ? 1.0f : 0.0f);
    depth = Clamp01(before + (isRidden ? 1 : -1) * Time::Delta() / kSinkSeconds);
    // True only in the step that crosses the middle on the way down, so each sinking splashes
    // once.
    if (before <= 0.5f && depth > 0.5f) Sparks::Splash(Vector2(transform.Position()) + kFeet / 2.0f);
}
