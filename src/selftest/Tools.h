#pragma once

#include <span>
#include <string>

/// Something that `lumaro-selftest` can run.
struct Tool {
    enum class Kind {
        /// It ends the run with its result.
        Test,
        /// The same, but it makes its own players, and so always plays in a temporary folder.
        Robot,
        /// It stays until the window is closed.
        Scene,
    };

    struct Options {
        /// The data folder is a temporary one, which needs a player.
        bool makesPlayer = true;
        bool hasWindow = false;
        /// Where the folder "SS" of the screenshots goes.
        std::string screenshotsFolder = ".";
    };

    static std::span<const Tool> All();
    /// Null when there is none of that name.
    static const Tool* Find(std::string_view name);

    /// Before the game's first frame. The tool takes over at the main menu, and reports to the `IntegrationTest`.
    void Start(const Options& options) const;

    std::string_view name;
    std::string_view purpose;
    Kind kind;
    void (*open)(const Options&);
};
