#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Routine;
struct Task;

/// A started routine or a delayed call. Dropping the handle does not stop it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Task> task;
};

/// What a routine yields. Make one with the functions below, or yield another routine to run it in place, or a
/// `TaskHandle` to wait for its end.
class Wait {
public:
    Wait();
    explicit Wait(std::function<bool()> isOver);
    Wait(Routine inner);
    Wait(TaskHandle other);
    Wait(Wait&&) noexcept;
    Wait& operator=(Wait&&) noexcept;
    ~Wait();

    /// Asked once a frame, from the next frame on; a wait without it is over by then.
    std::function<bool()> isOver;
    std::unique_ptr<Routine> inner;
    /// Something for whoever steps the routine by hand. The engine just waits a frame.
    std::any value;
};

Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
/// Let the lambda capture only `this` or references: GCC 12 destroys other captures of a yielded lambda twice.
Wait Until(std::function<bool()> condition);
Wait Yielded(std::any value);

/// A function that goes on over several frames, and `co_yield`s what it waits for. Write it as a member function with
/// parameters by value: the captures of a lambda would die at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait next) {
            wait = std::move(next);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Wait wait;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next `co_yield`. Returns false at the routine's end, and passes on what it throws.
    bool Advance();
    /// What the last `Advance` yielded.
    Wait TakeWait();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// Calls `apply` once a frame with a progress that goes from 0 to exactly 1 in that much game time.
Routine Tween(float seconds, std::function<void(float)> apply);
