/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it on destruction.
 */
#include "base/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/Files.h"

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "lumaro-XXXXXX") {
    // `mkdtemp` overwrites the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw FileError(path, std::strerror(errno));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    return Files::Join(path, name);
}
