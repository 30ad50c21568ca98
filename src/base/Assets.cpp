/*
 * Joins names to one root folder, held in a function's static that is set up on first use and that
 * `SetRoot` replaces for later calls.
 */
#include "base/Assets.h"

#include "base/Files.h"

namespace {

std::string& RootFolder() {
    static std::string root = Files::Join(Files::FolderOf(Files::ProgramFolder()), "share/lumaro/assets");
    return root;
}

}  // namespace

std::string Assets::Path(std::string_view name) {
    return Files::Join(RootFolder(), name);
}

std::string Assets::Root() {
    return RootFolder();
}

void Assets::SetRoot(std::string folder) {
    RootFolder() = std::move(folder);
}
