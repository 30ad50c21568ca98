#pragma once

#include <stdexcept>
#include <string>

namespace Orvani::Markers {

/// The marker library is missing, or lacks the function that the message names.
class NotSupportedError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Loads the marker library when it is first needed, so that the game starts and plays without it.
class LibraryLoader {
public:
    static constexpr const char* libraryName = "vazarurarurev";

    /// Loads it ahead of the first call; on Android, after its companions. Throws NotSupportedError.
    static void Load();

    /// The address of one of its functions, looked up once. Throws NotSupportedError.
    static void* EntryPoint(const char* name);

    /// Takes the library from this folder from now on. Empty means the usual place, ../lib as seen from the program.
    static void SetFolder(std::string folder);
};

}  // namespace Orvani::Markers
