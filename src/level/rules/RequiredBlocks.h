#pragma once

/// What a program must contain to earn more than one star. Variables and functions count different ones, the rest
/// count blocks; a function's blocks count once for each call that is written.
struct RequiredBlocks {
    int requiredVariables = 0;
    /// Of either kind.
    int requiredLoops = 0;
    int requiredFunctions = 0;
    int reqRepeat = 0;
    int reqWhile = 0;
    int reqIf = 0;
    int reqElseIf = 0;
    int reqElse = 0;

    bool operator==(const RequiredBlocks&) const = default;
};
