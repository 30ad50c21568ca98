#include "shell/framework/CorvelCoroutine.h"

namespace Corvel {

void CorvelCoroutine::StartAsync() {
    behaviour->StartRoutine(Run(shared_from_this()));
}

Routine CorvelCoroutine::StartAndWait(std::shared_ptr<CorvelCoroutine> self) {
    const TaskHandle wrapper = self->behaviour->StartRoutine(self->Run(self));
    co_yield wrapper;
}

void CorvelCoroutine::Pause(bool pause) {
    paused = pause;
    running = !pause;
}

Routine CorvelCoroutine::Run([[maybe_unused]] std::shared_ptr<CorvelCoroutine> keepAlive) {
    running = true;
    while (coroutine.Advance() && !shouldStop) {
        Wait step = coroutine.TakeWait();
        if (paused) {
            OnPaused.Raise(true);
            while (paused) co_yield NextFrame();
            OnPaused.Raise(false);
        }
        if (const auto* ending = std::any_cast<CorvelCoroutineResult>(&step.value)) {
            outcome = ending->result;
            break;
        }
        // Only the engine's waits are handed on: a plain value or a routine that was never started is passed over.
        if (!step.value.has_value() && !step.inner) co_yield std::move(step);
    }
    running = false;
    finished = true;
    if (!shouldStop) OnFinished.Raise(outcome);
}

}  // namespace Corvel
