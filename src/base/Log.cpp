/*
 * Passes log lines to one shared sink under a lock, so lines from different threads reach it one
 * at a time.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Log {
namespace {

void Print(Level level, std::string_view message) {
    // Indexed by the value of `Level`, so the order must match the enum.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[int(level)], int(message.size()), message.data());
}

// Recursive, because a sink that logs in turn enters `Write` again on the same thread.
std::recursive_mutex mutex;
Sink currentSink = Print;

void Write(Level level, std::string_view message) {
    const std::lock_guard lock(mutex);
    currentSink(level, message);
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Debug([[maybe_unused]] std::string_view message) {
#ifdef LUMARO_DEBUG_LOG
    Write(Level::Info, message);
#endif
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

}  // namespace Log
