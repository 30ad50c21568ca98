/*
 * Checks how a command line becomes GameOptions, and how mistakes in it are reported. Parse splits
 * a line at its spaces, so the tests can write it as a user types it.
 */
#include <gtest/gtest.h>

#include "app/GameOptions.h"
#include "base/Text.h"

namespace {

GameOptions Parse(std::string_view line) {
    return GameOptions::Parse(Text::Split(line, ' '));
}

TEST(GameOptions, EachEditionHasAFolderOfItsOwnUnlessOneIsGiven) {
    // Only the end of the path is compared, since what stands before it may differ between
    // machines.
    EXPECT_TRUE(GameOptions::Parse({}).DataFolder().ends_with("/lumaro/pento"));
    EXPECT_TRUE(Parse("--edition twistel").DataFolder().ends_with("/lumaro/twistel"));

    const GameOptions options = Parse("--data-dir klasa/3b --fullscreen --edition vexo --size 1024x768 --camera a.png");
    EXPECT_EQ(options.DataFolder(), "klasa/3b");
    EXPECT_EQ(options.edition, "vexo");
    EXPECT_EQ(options.size, Vector2Int(1024, 768));
    EXPECT_EQ(options.camera, "a.png");
    EXPECT_TRUE(options.fullscreen);
}

TEST(GameOptions, AMistakeIsNamedInOneLine) {
    // Each line is paired with the piece that the message must quote: the option if it is unknown
    // or lacks its value, otherwise the word that does not fit. Asking for help does not excuse a
    // later mistake.
    const std::pair<const char*, const char*> cases[] = {
        {"--colour", "--colour"},
        {"--fullscreen yes", "yes"},
        {"--help --edition", "--edition"},
        {"--data-dir ", "--data-dir"},
        {"--edition ../pento", "../pento"},
        {"--size 1024", "1024"},
        {"--size 1024x768x768", "1024x768x768"},
        {"--size 479x360", "479x360"},
        {"--size 800x8193", "800x8193"},
    };
    for (const auto& [line, named] : cases) {
        try {
            Parse(line);
            // This does not throw, so the remaining cases still run.
            ADD_FAILURE() << line << " was accepted";
        } catch (const UsageError& error) {
            EXPECT_TRUE(Text::Contains(error.what(), named) && !Text::Contains(error.what(), "\n")) << error.what();
        }
    }
}

}  // namespace
