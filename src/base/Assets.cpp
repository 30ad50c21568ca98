#include "base/Assets.h"

#include "base/Files.h"

std::string Assets::Path(std::string_view name) {
    static const std::string root = Files::Join(Files::FolderOf(Files::ProgramFolder()), "share/lumaro/assets");
    return Files::Join(root, name);
}
