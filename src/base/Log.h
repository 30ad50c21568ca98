#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// Diagnostics for developers, in plain English. Any thread may write.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view message);
/// A step of the work for a developer to follow, which only debug builds write.
void Debug(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Sends all further lines to `sink` in place of the standard error stream, and returns the sink that it replaces.
Sink SetSink(Sink sink);

/// Runs `action`, and logs an exception that leaves it. Returns whether it ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        Error(exception.what());
        return false;
    }
}

}  // namespace Log
