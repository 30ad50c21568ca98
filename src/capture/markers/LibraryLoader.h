#pragma once

#include <stdexcept>
#include <string>

namespace Orvani::Markers {

/// The marker library is missing, or lacks the function that the message names.
class NotSupportedError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Loads the marker library when it is first needed, so that the game starts and plays without it. On Android
/// its companions are loaded ahead of it.
class LibraryLoader {
public:
    static constexpr const char* libraryName = "vazarurarurev";

    /// The address of one of its functions, looked up once. Throws NotSupportedError.
    static void* EntryPoint(const char* name);

    /// Takes the library from this folder from now on. Empty means the usual place, ../lib as seen from the program.
    static void SetFolder(std::string folder);
};

}  // namespace Orvani::Markers
