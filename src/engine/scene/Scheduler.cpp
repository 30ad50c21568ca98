/*
 * Runs tasks, each a stack of nested routines with the innermost on top. `Start` takes a task to
 * its first wait at once, and `Run` later resumes those whose wait is over. Stopping merely sets a
 * flag; `Run` removes such tasks at its end.
 */
#include "engine/scene/Scheduler.h"

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/scene/Component.h"

TaskHandle Scheduler::Start(Component& owner, Routine routine, Task::Kind kind) {
    const auto task = std::make_shared<Task>(Task{.kind = kind, .owner = owner});
    task->stack.push_back(std::move(routine));
    tasks.push_back(task);
    Resume(*task);
    return TaskHandle(task);
}

void Scheduler::Stop(const Component& owner, Task::Kind kind) {
    for (const auto& task : tasks) {
        if (task->kind == kind && task->owner == &owner) task->stopped = true;
    }
}

void Scheduler::Run() {
    // A copy, because resumed routines may start tasks, which appends to `tasks`.
    const auto present = tasks;
    for (const auto& task : present) {
        // A task that was started or resumed in this frame is not resumed again.
        if (!task->IsRunning() || task->lastFrame == Time::FrameNumber()) continue;
        bool isDue = true;
        if (task->wait.isOver && !Log::Guarded([&] { isDue = task->wait.isOver(); })) task->stopped = true;
        if (isDue) Resume(*task);
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::Clear() {
    std::exchange(tasks, {}).clear();
}

void Scheduler::Resume(Task& task) {
    task.lastFrame = Time::FrameNumber();
    const bool survived = Log::Guarded([&] {
        while (task.IsRunning() && !task.stack.empty()) {
            if (!task.stack.back().Advance()) {
                task.stack.pop_back();
                // The outer routine goes on in the same frame.
                continue;
            }
            task.wait = task.stack.back().TakeWait();
            if (!task.wait.inner) return;
            task.stack.push_back(std::move(*task.wait.inner));
        }
    });
    if (!survived || task.stack.empty()) task.stopped = true;
}
