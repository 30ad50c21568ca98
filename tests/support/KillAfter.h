#pragma once

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

enum class Ending { Killed, Finished, Untraceable };

/// Runs `action` in a child process, which is killed once it has entered or left a system call `stops` times. So a
/// test that counts `stops` up from 0 until the action finishes kills it between every two steps that it takes on
/// the system. Only a process that has no other thread may call this.
template <class Action>
Ending KillAfter(int stops, Action action) {
    const pid_t child = fork();
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
        raise(SIGSTOP);
        action();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) return Ending::Untraceable;
    for (; stops > 0; --stops) {
        ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status)) return Ending::Finished;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return Ending::Killed;
}
