/*
 * Judges a self-test by what is logged while it lives: the constructor installs its own sink, and
 * the destructor gives the outer one back. The first unexpected error is kept and outweighs a
 * pass. Expect and Pass reach the test through `current`, so one must be alive when they are
 * called.
 */
#include "selftest/IntegrationTest.h"

#include <cstdio>

#include "base/Text.h"
#include "engine/Time.h"
#include "engine/scene/Scene.h"

IntegrationTest::IntegrationTest() {
    current = this;
    outerSink = Log::SetSink([this](Log::Level level, std::string_view message) {
        // Expect and Failure use the same fields. The mutex is not recursive, so nothing in here
        // may log.
        const std::scoped_lock lock(guard);
        const auto isExpected = [&](const std::string& piece) { return Text::Contains(message, piece); };
        if (level == Log::Level::Error) {
            if (const auto found = std::ranges::find_if(expected, isExpected); found != expected.end()) {
                // Each expected piece excuses one error; a second one like it fails the test.
                expected.erase(found);
            } else if (!firstError) {
                firstError = message;
            }
        }
        if (level != Log::Level::Info) std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
    });
}

IntegrationTest::~IntegrationTest() {
    Log::SetSink(std::move(outerSink));
    current = nullptr;
}

void IntegrationTest::Expect(std::string piece) {
    const std::scoped_lock lock(current->guard);
    current->expected.push_back(std::move(piece));
}

void IntegrationTest::Pass() {
    current->hasPassed = true;
}

std::optional<std::string> IntegrationTest::Failure() const {
    const std::scoped_lock lock(guard);
    if (firstError || hasPassed) return firstError;
    return "The test ended without a result";
}

Routine Await(std::function<bool()> condition, std::string what) {
    constexpr double kLimitSeconds = 60;
    const double start = Time::RealNow();
    // The condition is tested before the clock, so one that comes true during a long last frame
    // still succeeds.
    while (!condition()) {
        if (Time::RealNow() - start > kLimitSeconds)
            throw std::runtime_error(Text::Format("Waited in vain for {0} in \"{1}\"", what, Scenes::Active().name));
        co_yield NextFrame();
    }
}
