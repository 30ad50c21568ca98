#include "base/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "base/Settings.h"
#include "base/TempFolder.h"
#include "base/Text.h"
#include "support/LogWatch.h"

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNoOther) {
    const TempFolder folder;
    const std::string path = folder.Path("Żaneta/مريم.xml");
    Files::Write(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{10, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(Files::Write(path, std::string(100, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(Files::List(folder.Path("Żaneta")).size(), 1u);
}

TEST(Files, MovingAsideNeverOverwrites) {
    const TempFolder folder;
    const std::string path = folder.Path("list");
    Files::Write(path, "first");
    const std::string first = Files::MoveAside(path);
    Files::Write(path, "second");
    const std::string second = Files::MoveAside(path);

    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::Read(first), "first");
    EXPECT_EQ(Files::Read(second), "second");
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
    EXPECT_TRUE(Files::IsPlainName("Ola..xml"));
    for (const char* name : {"", ".", "..", "../a", "/etc/a", "a\\b"}) EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

TEST(Settings, ADamagedFileIsNamedButNotQuotedAndIsMovedAside) {
    const TempFolder folder;
    const std::string path = folder.Path("settings.json");
    const std::string deep =
        R"({"key": "secret", "deep": )" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& content : {std::string(R"({"key": "secret)"), std::string(R"(["secret"])"),
                                       std::string(R"({"key": ["secret"]})"), deep}) {
        Files::Write(path, content);
        Settings::Override(path);
        EXPECT_EQ(Settings::SetAside().path, path);
        EXPECT_EQ(Files::Read(Settings::SetAside().aside), content);
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_TRUE(WasLogged(path));
        EXPECT_FALSE(WasLogged("secret"));
        Files::Remove(Settings::SetAside().aside);
    }

    Files::Write(path, R"({"key": "mine"})");
    Settings::Override(path);
    EXPECT_EQ(Settings::Get("key"), "mine");
    EXPECT_EQ(Settings::SetAside().path, "");
}
