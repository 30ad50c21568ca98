#pragma once

#include <optional>
#include <string>
#include <string_view>

struct GameVersion {
    /// The version of this program.
    static GameVersion Installed();
    /// Reads what `ToString` writes.
    static std::optional<GameVersion> Parse(std::string_view text);

    std::string ToString() const;
    bool IsNewerThan(const GameVersion& other) const;
    /// As the main menu shows it: Twistel's ends in "L".
    std::string ToLabel() const;

    int Major = 0;
    int Minor = 0;
    int Revision = 0;
    /// Where its installer can be downloaded.
    std::string url;
};

/// The last two numbers of the program's four-part version, which tell when it was built.
struct BuildInfo {
    static BuildInfo OfThisProgram();

    /// "Build: 2.1.4.1.30 2000-01-02T00:01:00"
    std::string ToLabel(const GameVersion& version) const;

    /// Days since the start of 2000.
    int Build = 0;
    /// Half the seconds since the start of that day.
    int Revision = 0;
};
