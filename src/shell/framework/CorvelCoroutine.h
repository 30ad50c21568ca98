#pragma once

#include "shell/framework/CorvelBehaviour.h"

namespace Corvel {

/// Yielded by a wrapped routine, as `Yielded(CorvelCoroutineResult{...})`, to end with a result.
struct CorvelCoroutineResult {
    std::any result;
};

/// A routine that can be paused, resumed and stopped from outside. It notices either after its next step.
class CorvelCoroutine : public std::enable_shared_from_this<CorvelCoroutine> {
public:
    void StartAsync();
    /// Starts it and waits for its end.
    Routine Start() { return StartAndWait(shared_from_this()); }
    void Stop() { shouldStop = true; }
    void Pause(bool pause);

    bool isRunning() const { return running; }
    bool isFinished() const { return finished; }
    const std::any& result() const { return outcome; }

    const Ref<CorvelBehaviour> behaviour;
    /// Not raised after a stop.
    Event<const std::any&> OnFinished;
    Event<bool> OnPaused;

private:
    friend class CorvelBehaviour;

    CorvelCoroutine(CorvelBehaviour& behaviour, Routine coroutine)
        : behaviour(behaviour), coroutine(std::move(coroutine)) {}

    // Both hold on to the wrapper for as long as they run.
    static Routine StartAndWait(std::shared_ptr<CorvelCoroutine> self);
    Routine Run(std::shared_ptr<CorvelCoroutine> keepAlive);

    Routine coroutine;
    std::any outcome;
    bool running = false;
    bool finished = false;
    bool shouldStop = false;
    bool paused = false;
};

}  // namespace Corvel
