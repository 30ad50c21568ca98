/*
 * Loads the marker library on the first request for a function and answers later requests from a
 * cache. EntryPoint opens the library if there is no handle yet, looks the name up and remembers
 * the address. SetFolder makes all of this start over from another folder.
 */
#include "capture/markers/LibraryLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>

namespace Orvani::Markers {
namespace {

/// A library stays loaded for good: objects that it made may still be alive.
struct Loaded {
    std::string folder;
    void* library = nullptr;
    std::map<std::string, void*, std::less<>> entryPoints;
};

Loaded& State() {
    static Loaded state;
    return state;
}

void* Open(const std::filesystem::path& folder, const std::string& name) {
    // RTLD_NOW makes a library with unresolved functions fail here, not in the middle of a later
    // call.
    void* library = dlopen((folder / ("lib" + name + ".so")).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw NotSupportedError("the marker library \"" + name + "\" could not be loaded (" + dlerror() + ")");
    }
    return library;
}

void* OpenInUsualPlace() {
#ifdef __ANDROID__
    // An empty folder leaves a bare file name, which the linker looks for on its own search path.
    for (const char* companion : {"c++_shared", "opencv_java3", "aruco4orvani"}) Open({}, companion);
    return Open({}, LibraryLoader::libraryName);
#else
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    // A program at /opt/game/bin/game gets /opt/game/lib.
    return Open(program.parent_path().parent_path() / "lib", LibraryLoader::libraryName);
#endif
}

}  // namespace

void* LibraryLoader::EntryPoint(const char* name) {
    Loaded& state = State();
    if (const auto known = state.entryPoints.find(name); known != state.entryPoints.end()) return known->second;
    try {
        if (!state.library) state.library = state.folder.empty() ? OpenInUsualPlace() : Open(state.folder, libraryName);
        void* address = dlsym(state.library, name);
        if (!address) throw NotSupportedError("the marker library has no such function");
        // Only a found address is stored, so a failed load or lookup is tried again on the next
        // call.
        return state.entryPoints[name] = address;
    } catch (const NotSupportedError& error) {
        throw NotSupportedError(std::string(name) + " is not supported: " + error.what());
    }
}

void LibraryLoader::SetFolder(std::string folder) {
    // The cached addresses must go together with the handle, since they point into the previous
    // library.
    State() = {std::move(folder), nullptr, {}};
}

}  // namespace Orvani::Markers
