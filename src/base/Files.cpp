#include "base/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <charconv>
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

/// The process whose `Write` left the file behind, when the name is such a leftover's.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.ends_with(kTemporaryEnding)) return std::nullopt;
    name.remove_suffix(kTemporaryEnding.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view digits = name.substr(dot + 1);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    return pid;
}

/// This process writes nothing yet when it looks.
bool IsAnotherRunningProcess(pid_t pid) {
    return pid != getpid() && (kill(pid, 0) == 0 || errno == EPERM);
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
    return Descriptor(path, O_RDONLY, path).ReadAll();
}

void Write(const std::string& path, std::string_view content) {
    std::error_code error;
    if (const std::string folder = FolderOf(path); !folder.empty()) fs::create_directories(folder, error);
    ThrowIfFailed(path, error);

    const std::string temporary = TemporaryNameOf(path);
    try {
        Descriptor(temporary, O_WRONLY | O_CREAT | O_TRUNC, path).WriteAndFlush(content);
        Rename(temporary, path);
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

int RemoveLeftoversOfKilledWrites(const std::string& folder, std::string_view prefix) {
    int removed = 0;
    for (const std::string& name : List(folder)) {
        if (!name.starts_with(prefix)) continue;
        const std::optional<pid_t> writer = WriterOf(name);
        const std::string path = Join(folder, name);
        std::error_code error;
        if (!writer || IsAnotherRunningProcess(*writer) || !fs::is_regular_file(path, error)) continue;
        if (fs::remove(path, error)) ++removed;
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
