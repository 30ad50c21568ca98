#include "base/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/Log.h"

// The folder itself is locked rather than a file in it, so that a folder that may be read but not written is held
// too, and there is nothing to clear away after a crash.
FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        held = State::Held;
    } else if (errno == EWOULDBLOCK) {
        held = State::Taken;
    } else {
        Log::Warning(folder + " cannot be locked; another copy of the game could use it at the same time");
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}
