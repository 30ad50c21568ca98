#pragma once

#include <string>

/// Keeps other processes of the game out of a folder for as long as it lives. The system lets go of the lock when the
/// process ends, however it ends, so a lock is never left behind by a crash, and a later process that happens to get
/// the same id gains nothing from it.
class FolderLock {
public:
    enum class State {
        Held,
        /// Another process holds it.
        Taken,
        /// The folder cannot be opened or locked (it is not a folder, or not ours, or a file system that has no locks):
        /// nobody holds it.
        Unavailable,
    };

    /// Makes the folder if need be.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return held; }

private:
    int descriptor = -1;
    State held = State::Unavailable;
};
