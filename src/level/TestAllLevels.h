#pragma once

/// For an automatic run over all levels, which judges the programs itself. While the flag is set, level play leaves out
/// what is there for a player: the tutorials, the speed control, the end of a program and the judge's verdict.
struct TestAllLevels {
    static inline bool isTesting = false;
};
