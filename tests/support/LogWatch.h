#pragma once

#include <string>
#include <string_view>

// Every test fails on a logged error that it did not expect.

/// Errors that contain `piece` are allowed from now to the end of the test, and at least one must come.
void ExpectLoggedError(std::string piece);

/// Whether a line of any level that contains `piece` has been logged in this test.
bool WasLogged(std::string_view piece);
