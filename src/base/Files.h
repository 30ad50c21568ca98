#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A failure to read, understand or write a file. Its message begins with the file's path.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& path, std::string_view reason)
        : std::runtime_error(path + ": " + std::string(reason)), path(path) {}

    const std::string& Path() const { return path; }

private:
    std::string path;
};

/// Paths are UTF-8, contents are raw bytes, and failures are `FileError`s.
namespace Files {

std::string Join(std::string_view folder, std::string_view name);
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);
/// Whether `name` names a file right in a folder, and cannot lead out of it.
bool IsPlainName(std::string_view name);

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
/// Whether it is a folder whose contents this process may list: one that belongs to another user may not be.
bool IsReadableFolder(const std::string& path);
/// The names of the files and folders in `folder`, sorted; none when there is no such folder.
std::vector<std::string> List(const std::string& folder);

std::string Read(const std::string& path);
/// Replaces the file in one step, so that a failure or a crash leaves the old content. Makes its folder if need be.
void Write(const std::string& path, std::string_view content);
/// Does nothing when there is no such file.
void Remove(const std::string& path);
/// `stem`, or else the first of "stem-2", "stem-3" and so on that nothing has yet.
std::string FreeName(const std::string& stem);
/// Renames the file to a name that nothing has yet, such as "quests.xml.damaged-2", and returns the new path.
std::string MoveAside(const std::string& path, std::string_view label = "damaged");
/// Gives the file a second name of that kind too, and returns it; the file stays where it is, so that a crash before
/// the caller has written its replacement leaves it in either place.
std::string KeepAside(const std::string& path, std::string_view label = "damaged");
/// Removes what `Write` leaves in `folder` when its process is killed half-way: "NAME.PID.tmp", where NAME begins with
/// `prefix`, that no writer holds locked. A writer's lock ends with its process, so a number that another program
/// has since been given keeps nothing. Returns how many went.
int RemoveLeftoversOfKilledWrites(const std::string& folder, std::string_view prefix = "");

/// The game's folders among the user's data and configuration, and the folder of the running program.
std::string UserDataFolder();
std::string UserConfigFolder();
std::string ProgramFolder();

}  // namespace Files
