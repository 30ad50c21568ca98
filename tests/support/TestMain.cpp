/*
 * Runs all tests with the log under watch: `Watch` keeps every message and fails the test on an
 * error that no expectation covers. After each test `CleanSlate` fails it for expectations that
 * were not met, then empties the shared lists and resets settings and clock for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "base/DateTime.h"
#include "base/LeakCheck.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "support/LogWatch.h"

namespace {

struct Expectation {
    std::string piece;
    bool met = false;
};

std::vector<Expectation> expectations;
std::vector<std::string> lines;

void Watch(Log::Level level, std::string_view message) {
    lines.emplace_back(message);
    if (level != Log::Level::Error) return;
    bool expected = false;
    // Does not stop at the first match, as one message may meet several expectations.
    for (Expectation& expectation : expectations) {
        if (Text::Contains(message, expectation.piece)) expected = expectation.met = true;
    }
    if (!expected) ADD_FAILURE() << "Logged error: " << message;
}

class CleanSlate : public testing::EmptyTestEventListener {
    // GoogleTest calls this after the fixture is destroyed, so errors logged during its teardown
    // can still meet an expectation.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const Expectation& expectation : expectations) {
            EXPECT_TRUE(expectation.met) << "No error was logged that contains: " << expectation.piece;
        }
        expectations.clear();
        lines.clear();
        Settings::Reset();
        DateTime::SetClock({});
    }
};

}  // namespace

void ExpectLoggedError(std::string piece) {
    expectations.push_back({std::move(piece)});
}

bool WasLogged(std::string_view piece) {
    return std::ranges::any_of(lines, [&](const std::string& line) { return Text::Contains(line, piece); });
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    Log::SetSink(Watch);
    const int status = RUN_ALL_TESTS();
    CheckLeaksNow();
    return status;
}
