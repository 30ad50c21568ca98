#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/Geometry.h"

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct GameOptions {
    /// Throws a `UsageError` of one line.
    static GameOptions Parse(const std::vector<std::string>& arguments);
    /// The options, a line each.
    static std::string Help();
    static std::string Version();

    /// `dataDir`, or else the edition's own folder among the user's data.
    std::string DataFolder() const;

    std::string edition = "pento";
    std::string dataDir;
    std::string camera;
    Vector2Int size{1280, 800};
    bool fullscreen = false;
    bool showHelp = false;
    bool showVersion = false;
};
