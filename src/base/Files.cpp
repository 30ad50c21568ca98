#include "base/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace Files {
namespace {

/// An open file, whose failures name the file that the caller asked for.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags, const std::string& reportedPath)
        : reportedPath(reportedPath), handle(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check(handle);
    }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(handle); }

    std::string ReadAll() {
        std::string content;
        char buffer[16384];
        while (const size_t count = Check(read(handle, buffer, sizeof buffer))) content.append(buffer, count);
        return content;
    }

    /// A folder, a pipe or a device in the place of a file, which could not be read or could be read without end.
    void RefuseAllButPlainFiles() const {
        struct stat opened {};
        Check(fstat(handle, &opened));
        if (!S_ISREG(opened.st_mode))
            throw FileError(reportedPath, S_ISDIR(opened.st_mode) ? "a folder is in its place" : "it is no plain file");
    }

    /// Whether this open file is still the one at `path`, which someone may have removed before the lock was taken.
    bool IsAt(const std::string& path) const {
        struct stat opened {
        }, named{};
        return fstat(handle, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
               opened.st_ino == named.st_ino;
    }

    /// Until the file is closed, or its process ends however it ends. False where the file system keeps no locks.
    bool Lock(bool waits) { return flock(handle, LOCK_EX | (waits ? 0 : LOCK_NB)) == 0; }

    void WriteAndFlush(std::string_view content) {
        while (!content.empty()) content.remove_prefix(Check(write(handle, content.data(), content.size())));
        Check(fsync(handle));
    }

private:
    size_t Check(ssize_t result) const {
        if (result < 0) throw FileError(reportedPath, std::strerror(errno));
        return size_t(result);
    }

    std::string reportedPath;
    int handle;
};

void ThrowIfFailed(const std::string& path, std::error_code error) {
    if (error) throw FileError(path, error.message());
}

void Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    ThrowIfFailed(to, error);
}

constexpr std::string_view kTemporaryEnding = ".tmp";

std::string TemporaryNameOf(const std::string& path) {
    return path + "." + std::to_string(getpid()) + std::string(kTemporaryEnding);
}

/// Whether the name is that of a temporary file of `Write`.
bool IsTemporaryName(std::string_view name) {
    if (!name.ends_with(kTemporaryEnding)) return false;
    name.remove_suffix(kTemporaryEnding.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    return std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
}

/// A writer holds its lock from before the first byte until the rename, and a kill lets it go, so a temporary file that
/// can be locked is a leftover, whatever process now has the number in its name.
bool RemoveIfLeftover(const std::string& path) {
    const int handle = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return false;
    struct stat opened {};
    const bool isLeftover =
        fstat(handle, &opened) == 0 && S_ISREG(opened.st_mode) && flock(handle, LOCK_EX | LOCK_NB) == 0;
    struct stat named {};
    // Still the file that was locked, and not one that a new writer has just made.
    const bool removes = isLeftover && lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
                         named.st_dev == opened.st_dev && unlink(path.c_str()) == 0;
    close(handle);
    return removes;
}

std::string GameFolderIn(QStandardPaths::StandardLocation location) {
    return Join(QStandardPaths::writableLocation(location).toStdString(), "lumaro");
}

}  // namespace

std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path.append(name);
}

std::string FolderOf(std::string_view path) {
    return fs::path(path).parent_path();
}

std::string NameOf(std::string_view path) {
    return fs::path(path).filename();
}

bool IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool IsReadableFolder(const std::string& path) {
    std::error_code error;
    const fs::directory_iterator contents(path, error);
    return !error;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string Read(const std::string& path) {
    // Not blocking, so that a pipe in the file's place cannot hold the game until someone writes into it.
    Descriptor file(path, O_RDONLY | O_NONBLOCK, path);
    file.RefuseAllButPlainFiles();
    return file.ReadAll();
}

void Write(const std::string& path, std::string_view content) {
    std::error_code error;
    if (const std::string folder = FolderOf(path); !folder.empty()) fs::create_directories(folder, error);
    ThrowIfFailed(path, error);

    const std::string temporary = TemporaryNameOf(path);
    try {
        for (int attempt = 0;; ++attempt) {
            Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC, path);
            // The one who clears leftovers away may have taken the file between its making and the lock.
            if (file.Lock(/*waits=*/true) && !file.IsAt(temporary) && attempt < 3) continue;
            file.WriteAndFlush(content);
            Rename(temporary, path);
            break;
        }
    } catch (const FileError&) {
        fs::remove(temporary, error);
        throw;
    }
}

void Remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    ThrowIfFailed(path, error);
}

std::string FreeName(const std::string& stem) {
    std::string name = stem;
    for (int attempt = 2; Exists(name); ++attempt) name = stem + "-" + std::to_string(attempt);
    return name;
}

std::string MoveAside(const std::string& path, std::string_view label) {
    const std::string aside = FreeName(path + "." + std::string(label));
    Rename(path, aside);
    return aside;
}

std::string KeepAside(const std::string& path, std::string_view label) {
    const std::string aside = FreeName(path + "." + std::string(label));
    std::error_code error;
    // Where the file system has no second names, a copy.
    fs::create_hard_link(path, aside, error);
    if (error) {
        error.clear();
        fs::copy_file(path, aside, error);
    }
    ThrowIfFailed(aside, error);
    return aside;
}

int RemoveLeftoversOfKilledWrites(const std::string& folder, std::string_view prefix) {
    int removed = 0;
    for (const std::string& name : List(folder)) {
        if (name.starts_with(prefix) && IsTemporaryName(name) && RemoveIfLeftover(Join(folder, name))) ++removed;
    }
    return removed;
}

std::string UserDataFolder() {
    return GameFolderIn(QStandardPaths::GenericDataLocation);
}

std::string UserConfigFolder() {
    return GameFolderIn(QStandardPaths::GenericConfigLocation);
}

std::string ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Files
