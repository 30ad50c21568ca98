#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// A state machine of animation clips, steered by named triggers, booleans and integers. It begins in its first clip.
///
///     animator.Loop("idle", 2, [&body](float t) { body.localPosition.y = Bob(t); }).While("isMoving", "walk");
///     animator.Loop("walk", 0.5f, Walk).Unless("isMoving", "idle");
///     animator.Once("jump", 1, Hop).On("jump").At(0.2f, TakeOff).Then("idle");
class Animator : public Component {
public:
    /// Poses the object for a progress from 0 to 1.
    using Pose = std::function<void(float)>;

    class Clip {
    public:
        /// The trigger starts this clip from any clip.
        Clip& On(std::string trigger);
        /// The clip that follows this one's end. Without it the last pose stays.
        Clip& Then(std::string clip);
        /// Goes on to `clip` as soon as the boolean is set, or clear.
        Clip& While(std::string boolean, std::string clip);
        Clip& Unless(std::string boolean, std::string clip);
        /// An animation event, called each time the clip passes that progress.
        Clip& At(float progress, std::function<void()> call);

    private:
        friend class Animator;

        struct Switch {
            std::string boolean;
            bool value;
            std::string clip;
        };

        std::string name;
        float seconds = 1;
        bool loops = false;
        Pose pose;
        std::vector<std::string> triggers;
        std::string next;
        std::vector<Switch> switches;
        std::vector<std::pair<float, std::function<void()>>> events;
    };

    Animator();

    Clip& Loop(std::string name, float seconds, Pose pose);
    Clip& Once(std::string name, float seconds, Pose pose);

    /// A trigger that no clip listens to is dropped.
    void SetTrigger(const std::string& name) { triggers.insert(name); }
    void SetBool(const std::string& name, bool value) { values[name] = value; }
    void SetInteger(const std::string& name, int value) { values[name] = value; }
    bool GetBool(const std::string& name) const { return GetInteger(name) != 0; }
    int GetInteger(const std::string& name) const;

    void Play(const std::string& clip, float from = 0);
    /// Back to the first clip, with every parameter cleared.
    void Reset();
    const std::string& FirstClip() const { return clips.at(0).name; }
    const std::string& CurrentClip() const { return clips.at(current).name; }

    static void AdvanceAll();

    float speed = 1;
    /// Raised after each pose, for what does not depend on the clip, such as a facing or a blink.
    Event<> onPosed;

private:
    void Advance(float seconds);
    void FollowParameters();
    void CallEvents(float from, float to);

    std::deque<Clip> clips;
    size_t current = 0;
    float progress = 0;
    std::map<std::string, int> values;
    std::set<std::string> triggers;
};
