/*
 * Moves each living animator through its clips once a frame. Setters only record parameters; the
 * next Advance lets them change the clip, then moves the progress, poses, raises onPosed, calls
 * the events that were passed and last goes on to the following clip.
 */
#include "engine/animation/Animator.h"

#include <cmath>
#include <stdexcept>

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/scene/Roster.h"

Animator::Clip& Animator::Clip::On(std::string trigger) {
    triggers.push_back(std::move(trigger));
    return *this;
}

Animator::Clip& Animator::Clip::Then(std::string clip) {
    next = std::move(clip);
    return *this;
}

Animator::Clip& Animator::Clip::While(std::string boolean, std::string clip) {
    switches.push_back({std::move(boolean), true, std::move(clip)});
    return *this;
}

Animator::Clip& Animator::Clip::Unless(std::string boolean, std::string clip) {
    switches.push_back({std::move(boolean), false, std::move(clip)});
    return *this;
}

Animator::Clip& Animator::Clip::At(float progress, std::function<void()> call) {
    events.emplace_back(progress, std::move(call));
    return *this;
}

Animator::Animator() {
    Roster<Animator>::Join(*this);
}

Animator::Clip& Animator::Loop(std::string name, float seconds, Pose pose) {
    Clip& clip = Once(std::move(name), seconds, std::move(pose));
    clip.loops = true;
    return clip;
}

Animator::Clip& Animator::Once(std::string name, float seconds, Pose pose) {
    // A deque keeps references to its elements when it grows at the end, so a Clip& from an
    // earlier call stays valid while more clips are added.
    Clip& clip = clips.emplace_back();
    clip.name = std::move(name);
    // The floor keeps the division in Advance finite for a length of 0.
    clip.seconds = std::max(seconds, 1e-4f);
    clip.pose = std::move(pose);
    return clip;
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

void Animator::Play(const std::string& clip, float from) {
    const auto found = std::ranges::find(clips, clip, &Clip::name);
    if (found == clips.end()) throw std::logic_error("The animator has no clip named " + clip + ".");
    current = size_t(found - clips.begin());
    progress = from;
}

void Animator::Reset() {
    current = 0;
    progress = 0;
    values.clear();
    triggers.clear();
}

void Animator::AdvanceAll() {
    for (Animator* animator : Roster<Animator>::Active()) {
        // Liveness is checked at each turn, since a callback of an earlier animator may have
        // destroyed this one. Guarding each one alone lets the rest advance after a failure.
        if (animator->IsAlive() && !animator->clips.empty()) Log::Guarded([&] { animator->Advance(Time::Delta()); });
    }
}

void Animator::Advance(float seconds) {
    FollowParameters();
    const Clip& clip = clips[current];
    const float from = progress;
    const float to = from + seconds * speed / clip.seconds;
    // A loop of 2 s at 0.9, advanced by 0.4 s at speed 1, gets 1.1 for `to` and 0.1 for progress.
    // CallEvents needs the unwrapped value; a clip that does not loop runs past 1 and is clamped
    // for its pose.
    progress = clip.loops ? std::fmod(to, 1.0f) : to;

    if (clip.pose) clip.pose(std::min(progress, 1.0f));
    onPosed.Raise();
    CallEvents(from, to);
    // A pose, listener or event may have called Play; the comparison keeps its choice from being
    // replaced by `next`.
    if (&clip == &clips[current] && progress >= 1 && !clip.next.empty()) Play(clip.next);
}

void Animator::FollowParameters() {
    for (const Clip::Switch& change : clips[current].switches) {
        if (GetBool(change.boolean) != change.value) continue;
        Play(change.clip);
        // The first switch that applies wins, and the new clip's own switches wait for the next
        // Advance.
        break;
    }
    if (triggers.empty()) return;
    for (const Clip& clip : clips) {
        if (std::ranges::any_of(clip.triggers, [&](const std::string& name) { return triggers.contains(name); })) {
            // Triggers come after the switches and so override them. If several clips match, the
            // one added last wins.
            Play(clip.name);
        }
    }
    triggers.clear();
}

void Animator::CallEvents(float from, float to) {
    const Clip& clip = clips[current];
    for (const auto& [moment, call] : clip.events) {
        // In a loop going from 0.9 to 1.1, an event at 0.05 falls due at 1.05 and is called. The
        // range excludes `to`, so an event exactly there waits for the next Advance instead of
        // being called twice.
        const float due = clip.loops && moment < from ? moment + 1 : moment;
        if (due >= from && due < to && IsAlive()) call();
    }
}
