/*
 * Runs the file helpers against real temporary folders, and forces the awkward states with the
 * system's own means: a limit on file size, a forked process that holds a lock, and texts that are
 * damaged. The last test goes through `Settings`, which moves a file that it cannot use aside and
 * logs its path.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    // Only the soft limit drops to 10 bytes. The hard one stays, or the process could not raise
    // the limit again.
    const rlimit full{10, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error that can
    // become a `FileError`.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_THROW(Files::Write(path, std::string(100, 'x')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(Files::Read(path), "old");
    // One entry means that no half-written temporary file lies beside the old one.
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

/// A writer in another process, which holds the file as `Files::Write` does until it is killed.
pid_t HoldAsAWriter(const std::string& path) {
    // The pipe tells the parent when the lock is held: the child sends its byte only after
    // `flock`, and the parent's read waits for it. The caller must kill the child and wait for it.
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("No pipe");
    const pid_t writer = fork();
    if (writer == 0) {
        const int handle = open(path.c_str(), O_WRONLY);
        flock(handle, LOCK_EX);
        (void)write(ready[1], "!", 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    (void)read(ready[0], &answer, 1);
    close(ready[0]);
    close(ready[1]);
    return writer;
}

TEST(Files, ALeftoverGoesWhateverProcessNowHasItsNumberButAWriteGoingOnStays) {
    const TempFolder folder;
    // Numbers come round again after a restart, and this one is that of a program that runs.
    const std::string leftover = folder.Path(Text::Format("list.xml.{0}.tmp", getppid()));
    const std::string writing = folder.Path("other.xml.7.tmp");
    // None of these has a plain number between two dots before a final ".tmp", so the clean-up
    // must spare them all.
    const std::vector<std::string> others = {"notes.tmp", "list.xml.tmp", "x.-5.tmp", "x.5a.tmp", "photo.5.tmp.jpg"};
    for (const std::string& name : others) Files::Write(folder.Path(name), "mine");
    Files::Write(leftover, "half");
    Files::Write(writing, "half");
    const pid_t writer = HoldAsAWriter(writing);

    EXPECT_EQ(Files::RemoveLeftoversOfKilledWrites(folder.Path()), 1);
    EXPECT_FALSE(Files::Exists(leftover));
    EXPECT_TRUE(Files::Exists(writing));
    kill(writer, SIGKILL);
    // The lock goes when its holder dies, so the second clean-up must wait for that death.
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(Files::RemoveLeftoversOfKilledWrites(folder.Path()), 1);
    EXPECT_FALSE(Files::Exists(writing));
    for (const std::string& name : others) EXPECT_EQ(Files::Read(folder.Path(name)), "mine") << name;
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
    // In turn: a text cut short, a list in place of an object, a value that is no text, and
    // nesting far too deep.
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
    // A sound file must also clear what the loop's last damaged file left on record.
    EXPECT_EQ(Settings::SetAside().path, "");
}
