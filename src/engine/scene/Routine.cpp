/*
 * Steps coroutines by hand and makes the waits they yield. `Advance` resumes a body to its next
 * `co_yield`, the promise keeps the yielded `Wait`, and `TakeWait` moves it out for the caller.
 * Task handles refer weakly, so they merely report "not running" once the task is gone.
 */
#include "engine/scene/Routine.h"

#include "engine/Time.h"
#include "engine/scene/Scheduler.h"

bool TaskHandle::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsRunning();
}

void TaskHandle::Stop() const {
    if (const auto running = task.lock()) running->stopped = true;
}

Wait::Wait() = default;
Wait::Wait(std::function<bool()> isOver) : isOver(std::move(isOver)) {}
Wait::Wait(Routine inner) : inner(std::make_unique<Routine>(std::move(inner))) {}
Wait::Wait(TaskHandle other) : isOver([other] { return !other.IsRunning(); }) {}
Wait::Wait(Wait&&) noexcept = default;
Wait& Wait::operator=(Wait&&) noexcept = default;
Wait::~Wait() = default;

Wait NextFrame() {
    return {};
}

Wait Seconds(float gameSeconds) {
    return Wait([end = Time::Now() + gameSeconds] { return HasCome(end, Time::Now()); });
}

Wait RealSeconds(float seconds) {
    return Wait([end = Time::RealNow() + seconds] { return HasCome(end, Time::RealNow()); });
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait Yielded(std::any value) {
    Wait wait;
    wait.value = std::move(value);
    return wait;
}

// Swapping leaves the old coroutine to `other`, whose destructor destroys it.
Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

bool Routine::Advance() {
    if (!coroutine || coroutine.done()) return false;
    coroutine.resume();
    // The promise caught the exception inside the coroutine; it reaches the caller only from here.
    if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
    return !coroutine.done();
}

Wait Routine::TakeWait() {
    return std::move(coroutine.promise().wait);
}

Routine Tween(float seconds, std::function<void(float)> apply) {
    // With 1 second and steps of 0.25, `apply` gets 0, 0.25, 0.5, 0.75, then 1. Zero seconds skip
    // the loop, and so the division.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        apply(elapsed / seconds);
        co_yield NextFrame();
    }
    apply(1);
}
