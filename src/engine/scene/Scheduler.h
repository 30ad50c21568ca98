#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Routine.h"

class Component;

/// Whether `moment` has come. Sixty frames of a sixtieth add up to a hair less than a second, which must not cost a
/// frame.
inline bool HasCome(double moment, double now) {
    return now >= moment - 1e-5;
}

/// A routine with the routines that it is running in place, innermost last.
struct Task {
    enum class Kind { Routine, Call };

    bool IsRunning() const { return !stopped && owner; }

    Kind kind;
    Ref<Component> owner;
    std::vector<Routine> stack;
    Wait wait;
    std::int64_t lastFrame = 0;
    bool stopped = false;
};

/// Resumes the routines and delayed calls of all components, in the order they were started.
class Scheduler {
public:
    TaskHandle Start(Component& owner, Routine routine, Task::Kind kind);
    void Stop(const Component& owner, Task::Kind kind);
    void Run();
    void Clear();

private:
    static void Resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks;
};
