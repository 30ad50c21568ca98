#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/text/Localization.h"
#include "playing/RunningGame.h"

// A screen, a level, a tutorial or a help text that names what the assets lack shows a gap where a player looks,
// maybe long after every test has passed. These tests read what names them, code and data alike, and look for each.

namespace {

namespace fs = std::filesystem;

/// Every file below `root`, but those in the folders that are left out.
std::vector<fs::path> FilesUnder(const fs::path& root, const std::set<std::string>& leftOut = {}) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && leftOut.contains(entry->path().filename())) entry.disable_recursion_pending();
        if (entry->is_regular_file()) files.push_back(entry->path());
    }
    return files;
}

std::string ArtFolders() {
    std::vector<std::string> folders;
    for (const std::string& name : Files::List(Assets::Path("art"))) {
        if (Files::IsFolder(Assets::Path("art/" + name))) folders.push_back(name);
    }
    return Text::Join(folders, "|");
}

bool HasPictureOrSet(const fs::path& art, const std::string& name) {
    const fs::path path = art / name;
    if (fs::exists(path.string() + ".svg") || fs::is_directory(path)) return true;
    // A stem such as "joined/road" names the set "joined/road-e", "joined/road-es" and so on.
    if (!fs::is_directory(path.parent_path())) return false;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        if (entry.path().filename().string().starts_with(path.filename().string() + "-")) return true;
    }
    return false;
}

/// A world's pictures may be named from inside its folder, as "joined/hill" is.
bool IsInTheArt(const std::string& name) {
    const fs::path art = Assets::Path("art");
    if (HasPictureOrSet(art, name)) return true;
    for (const auto& world : fs::directory_iterator(art / "worlds")) {
        if (world.is_directory() && HasPictureOrSet(world.path(), name)) return true;
    }
    return false;
}

/// Every match of the first group of `pattern` in the file, with where it stands.
void Collect(const fs::path& file, const std::regex& pattern, std::map<std::string, std::string>& found) {
    std::string text = Files::Read(file);
    // A comment's example is no name that the game uses.
    text = std::regex_replace(text, std::regex(R"((^|\n)\s*//[^\n]*)"), "$1");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        found.emplace((*match)[1], file.string());
    }
}

std::map<std::string, std::string> MissingPictures(const std::map<std::string, std::string>& named) {
    std::map<std::string, std::string> missing;
    for (const auto& [name, where] : named) {
        if (!IsInTheArt(name)) missing.emplace(name, where);
    }
    return missing;
}

const std::set<std::string> kNoText = {"art", "sound", "video", "samples"};

}  // namespace

TEST(NamedAssets, EveryPictureThatTheScreensNameIsInTheArt) {
    const std::regex literal("\"((?:" + ArtFolders() + ")/[A-Za-z0-9][A-Za-z0-9/_-]*[A-Za-z0-9])\"");
    std::map<std::string, std::string> named;
    for (const char* root : {"src", "tools"}) {
        for (const fs::path& file : FilesUnder(fs::path(LUMARO_SOURCE_DIR) / root)) {
            if (file.extension() == ".cpp" || file.extension() == ".h") Collect(file, literal, named);
        }
    }
    EXPECT_GT(named.size(), 200u);
    EXPECT_EQ(MissingPictures(named), (std::map<std::string, std::string>()));
}

TEST(NamedAssets, EveryPictureThatTheLevelsTutorialsAndTextsNameIsInTheArt) {
    // A name stands alone: "icons/help" in "<sprite=icons/help>" or in a legend, but not "blocks/sets/x.json".
    const std::regex name("(?:^|[^\\w/.~-])((?:" + ArtFolders() +
                          ")/[A-Za-z0-9][A-Za-z0-9/_-]*[A-Za-z0-9])(?![\\w/.{-])");
    std::map<std::string, std::string> named;
    for (const fs::path& file : FilesUnder(Assets::Path(""), kNoText)) Collect(file, name, named);
    EXPECT_GT(named.size(), 200u);
    EXPECT_EQ(MissingPictures(named), (std::map<std::string, std::string>()));
}

TEST(NamedAssets, EveryTermThatTheDataNamesHasATextInEveryLanguage) {
    const RunningGame game;
    const std::regex term(R"rx("([A-Z][A-Za-z0-9_]*(?:/[^/"\n]+)+)")rx");
    std::map<std::string, std::string> named;
    for (const fs::path& file : FilesUnder(Assets::Path(""), kNoText)) {
        if (file.extension() == ".json") Collect(file, term, named);
    }
    EXPECT_GT(named.size(), 100u);
    for (const auto& [key, where] : named) {
        for (const std::string& language : Localization::Languages()) {
            const std::vector<std::string> keys = Localization::Keys(language);
            EXPECT_TRUE(std::ranges::binary_search(keys, key))
                << where << " names " << key << ", which " << language << " lacks";
        }
    }
}
