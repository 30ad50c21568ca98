#pragma once

#include "engine/scene/Component.h"
#include "shell/Utils.h"

/// A self-test that is one routine. When that ends, by itself or by an exception, so does the game.
class RoutineTest : public Component {
protected:
    virtual Routine Run() = 0;

private:
    void OnFirstFrame() final { routine = StartRoutine(Run()); }
    void OnFrame() final {
        if (!routine.IsRunning()) ApplicationUtils::Quit();
    }

    TaskHandle routine;
};
