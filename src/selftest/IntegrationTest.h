#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/scene/Routine.h"

/// Collects the result of one self-test, for as long as it lives. Whatever is logged as an error fails the test, and so
/// does an exception that leaves a routine.
class IntegrationTest {
public:
    IntegrationTest();
    IntegrationTest(const IntegrationTest&) = delete;
    ~IntegrationTest();

    static void Pass();
    static void Fail(std::string_view reason) { Log::Error(reason); }
    /// The next error that is logged with `piece` in it is one that the test brought about, and fails nothing.
    static void Expect(std::string piece);

    /// The first reason; nothing after a pass.
    std::optional<std::string> Failure() const;

private:
    static inline IntegrationTest* current = nullptr;

    Log::Sink outerSink;
    mutable std::mutex guard;
    std::optional<std::string> firstError;
    std::vector<std::string> expected;
    bool hasPassed = false;
};

/// Waits, if need be, until the condition holds, and throws when it has waited too long for `what`.
Routine Await(std::function<bool()> condition, std::string what);
