/*
 * Keeps a single chain of timers going: OnCreate starts the first wait, and each trigger starts
 * the next one, with a fresh random delay between the two limits.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

/// Sends its object's animator the trigger "Blik" every so often.
class BlikAnimationController : public Component {
public:
    float minDelay = 8;
    float maxDelay = 12;

private:
    void OnCreate() override { Schedule(); }

    void Schedule() {
        CallAfter(Engine::Current().random.Float(minDelay, maxDelay), [this] { StartBlikAnimation(); });
    }
    void StartBlikAnimation() {
        object.Get<Animator>().SetTrigger("Blik");
        Schedule();
    }
};
