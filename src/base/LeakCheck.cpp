#include "base/LeakCheck.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

#include <QThreadPool>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

namespace {

std::set<std::string> Threads() {
    std::set<std::string> threads;
    std::error_code ignored;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
        threads.insert(task.path().filename().string());
    }
    return threads;
}

/// Waits, for two seconds at most, until no thread has started or ended for a tenth of one. A pool or a player that
/// is letting a thread go must be done with it before the world is stopped.
void LetThreadsSettle() {
    using namespace std::chrono_literals;
    QThreadPool::globalInstance()->waitForDone(2000);
    std::set<std::string> before = Threads();
    for (int calm = 0, tries = 0; calm < 5 && tries < 100; ++tries) {
        std::this_thread::sleep_for(20ms);
        std::set<std::string> now = Threads();
        calm = now == before ? calm + 1 : 0;
        before = std::move(now);
    }
}

}  // namespace
#endif

void CheckLeaksNow() {
#if defined(__SANITIZE_ADDRESS__)
    LetThreadsSettle();
    // Leaks end the program here, with the sanitizer's report. The check at exit is then skipped.
    __lsan_do_leak_check();
#endif
}
