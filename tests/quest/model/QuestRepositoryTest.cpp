/*
 * Checks how the library of quests is kept in quests.xml: saving, replacing, removing, reading
 * after a restart, and rescue when the file is damaged or a write is cut short. A restart is
 * played by a second repository on the same folder, which knows only what is on the disk. Records
 * are told apart by name in any letter case and keep their order. A damaged file is set aside
 * under another name, and the records that can still be read go into a new one in its place.
 */
#include "base/Files.h"
#include "base/TempFolder.h"
#include "base/Text.h"
#include "quest/model/QuestTesting.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "support/KillAfter.h"
#include "support/LogWatch.h"

namespace QuestModel {
namespace {

// Gives the names in the order of the records, so the tests check the order as well.
std::string NamesIn(const QuestRepository& repository) {
    std::vector<std::string> names;
    for (const QuestDTO& record : repository.GetRecords()) names.push_back(record.GetQuestName());
    return Text::Join(names, ", ");
}

}  // namespace

class QuestLibrary : public testing::Test {
protected:
    QuestLibrary() { diary.Watch(library.onChange, "change"); }

    // Reads the folder through a new repository, so the answer shows what was written and not what
    // library holds in memory.
    std::string NamesAfterRestart() {
        XMLFileQuestRepository restarted(folder.Path());
        restarted.Initialize();
        return NamesIn(restarted);
    }

    // Declared first because the path and the library are built from it.
    const TempFolder folder;
    const std::string path = folder.Path("quests.xml");
    XMLFileQuestRepository library{folder.Path()};
    const QuestPtr quest = MakeQuestWithEveryClass();
    Diary diary;
};

TEST_F(QuestLibrary, AQuestComesBackWholeAfterARestart) {
    const DateTime noon = DateTime::Parse("2026-07-01 12:00:00", "yyyy-MM-dd HH:mm:ss").value();
    // The fraction of a second shows which dates keep it: 0.75 s is 7,500,000 ticks of 100 ns, the
    // last digits of both dates in the file.
    DateTime::SetClock([&] { return noon.AddSeconds(0.75); });
    quest->SetCodeBlocks(MarkerProgram{{1, 2}, {3}});
    library.Save(*quest, "  Żółw <\"&'>\tمريم ");
    const std::string xml = Files::Read(path);
    EXPECT_TRUE(Text::Contains(xml, R"(<quests lastModificationDate="639185040007500000">)")) << xml;
    EXPECT_TRUE(Text::Contains(xml, R"(" lastUpdatedDate="639185040007500000" data="g)")) << xml;
    EXPECT_TRUE(Text::Contains(xml, R"(" code="[[1,2],[3]]")")) << xml;
    // Whatever else a save may write on its way must be gone at the end.
    EXPECT_EQ(Files::List(folder.Path()), std::vector<std::string>{"quests.xml"});

    DateTime::SetClock({});
    XMLFileQuestRepository restarted(folder.Path());
    restarted.Initialize();
    const QuestPtr read = restarted.GetById(quest->GetId());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetName(), "Żółw <\"&'>\tمريم");
    // The quest's own date drops the fraction that the file has, while the library's modification
    // date, checked below, keeps it.
    EXPECT_EQ(read->GetLastUpdatedDate(), noon);
    EXPECT_EQ(read->GetCodeBlocks(), quest->GetCodeBlocks());
    EXPECT_EQ(Describe(*read), Describe(*quest));
    EXPECT_EQ(restarted.GetLastModificationDate(), noon.AddSeconds(0.75));

    // Without a new name the quest goes back to its own record. That record now gets the quest's
    // date, noon, although the clock has moved on.
    restarted.Save(*read, {}, /*keepOriginalQuestDate=*/true);
    EXPECT_EQ(restarted.GetRecords().at(0).GetQuestDate(), noon);
    const QuestPtr copy = QuestRepository::Clone(*read, /*resetName=*/true);
    // Both must be empty, and joining them checks that in one step.
    EXPECT_EQ(copy->GetName() + copy->GetId(), "");
    EXPECT_EQ(Describe(*copy), Describe(*quest));
}

TEST_F(QuestLibrary, ANameIsOneQuestInAnyLetterCase) {
    // The id is the SHA-256 of the name in lower case, here of "abc". Names that differ only in
    // case therefore share an id and a record.
    EXPECT_EQ(QuestDTO::GenerateQuestID("AbC"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    for (const char* name : {"żółć", "other", "ŻÓŁĆ"}) library.Save(*quest, name);
    ExpectLoggedError("at least 3 characters");
    // Without the spaces around it the name has 2 characters, though they take 4 bytes in UTF-8,
    // so the length must be counted in characters after trimming. Such a save is logged and
    // dropped without an exception.
    library.Save(*quest, " żó ");
    // The third save replaced the first record where it stood and brought its own spelling.
    EXPECT_EQ(NamesAfterRestart(), "ŻÓŁĆ, other");

    // The refused save must leave the quest's name alone, or this would not find the record.
    library.Remove(*quest);
    EXPECT_REFUSED(library.Remove(*quest), "Repository doesn't constains enitity with quest name");
    EXPECT_EQ(NamesAfterRestart(), "other");
    // Three saves and one removal. The two refused calls raise nothing.
    EXPECT_EQ(diary.Take(), "change change change change");
}

TEST_F(QuestLibrary, AFullLibraryStillTakesChangesToItsQuests) {
    std::vector<QuestDTO> records;
    for (int i = 0; i < 100; ++i) records.emplace_back(Text::Format("Quest {0}", i), 0, "");
    // Fills the library up to its limit, and filling it this way raises no event.
    library.Initialize(records);
    EXPECT_EQ(diary.Take(), "");

    EXPECT_THROW(library.Save(*quest, "One more"), QuestRepository::TooManyQuestsException);
    // Matches "Quest 7" by id, so it replaces a record and needs no room. The limit holds only for
    // new names.
    library.Save(*quest, "quest 7");
    EXPECT_EQ(library.Count(), 100);
    EXPECT_EQ(library.GetRecords().at(7).GetQuestName(), "quest 7");
}

TEST_F(QuestLibrary, PassesOverElementsThatAreNoRecordsAndKeepsThem) {
    // The byte order mark, the name of the root and the name of a record's element must not
    // matter. What counts is whether the attributes are there and can be read: 4294967297 is 2^32
    // + 1 and must be refused, not wrapped round to 1.
    Files::Write(path,
                 "\xEF\xBB\xBF"
                 R"(<anything>
        <quest name="twice" lastUpdatedDate="1" data="" code="null"/>
        <quest name="no code" lastUpdatedDate="1" data=""/>
        <quest name="no data" lastUpdatedDate="1" code="null"/>
        <quest lastUpdatedDate="1" data="" code="null"/>
        <quest name="no date" lastUpdatedDate="1st" data="" code="null"/>
        <quest name="flat code" lastUpdatedDate="1" data="" code="[1]"/>
        <quest name="huge marker" lastUpdatedDate="1" data="" code="[[4294967297]]"/>
        <record name="far future" lastUpdatedDate="9223372036854775807" data="" code="[[], [ 4 ]]"/>
        <quest name="TWICE" lastUpdatedDate="2" data="" code="[]"/>
        <comment>no record</comment>
    </anything>)");
    library.Initialize();
    // The later "TWICE" replaces "twice" but takes its place in the order, ahead of "far future".
    EXPECT_EQ(NamesIn(library), "TWICE, far future");
    // The largest 64-bit number has to be read as a date still to come and not wrap into the past.
    EXPECT_GT(library.GetRecords().at(1).GetQuestDate(), DateTime::Now());
    EXPECT_EQ(library.GetNotes().otherElements.size(), 6u);

    // A save writes them back as they were, for a later version of the game or a teacher to mend.
    library.Save(*quest, "new");
    const std::string xml = Files::Read(path);
    for (const char* element : {R"(<quest name="no code" lastUpdatedDate="1" data="" />)",
                                R"(<quest name="huge marker" lastUpdatedDate="1" data="" code="[[4294967297]]" />)"}) {
        EXPECT_TRUE(Text::Contains(xml, element)) << xml;
    }
    XMLFileQuestRepository restarted(folder.Path());
    restarted.Initialize();
    EXPECT_EQ(restarted.GetNotes().otherElements, library.GetNotes().otherElements);
    EXPECT_EQ(NamesIn(restarted), "TWICE, far future, new");
}

TEST_F(QuestLibrary, ADamagedRecordIsKeptAndHidesNoOther) {
    // The text is not checked when the record comes in, only when a quest is made of it. GetAll
    // then logs the record and leaves it out, and a save still writes it back.
    library.Initialize({QuestDTO("broken", 0, "not Base64!")});
    library.Save(*quest, "sound");
    ExpectLoggedError("\"broken\" cannot be read");
    EXPECT_EQ(library.GetAll().size(), 1u);
    EXPECT_EQ(NamesAfterRestart(), "broken, sound");
}

TEST_F(QuestLibrary, AnUnreadableFileIsMovedAsideNotOverwritten) {
    // The nesting is well formed but very deep, and a reader that calls itself for each level
    // could run out of stack.
    std::string deep = "<quests>";
    for (int i = 0; i < 200'000; ++i) deep += "<quest>";
    for (int i = 0; i < 200'000; ++i) deep += "</quest>";
    deep += "</quests>";
    // An empty file, one cut inside its first record, and the deep one: none holds a record to
    // rescue, so the library starts empty.
    for (const std::string& content : {std::string(), std::string("<quests><quest name="), deep}) {
        Files::Write(path, content);
        ExpectLoggedError(path + ".damaged");
        library.Initialize();
        EXPECT_EQ(library.Count(), 0);

        library.Save(*quest, "fresh");
        // Reads the copy after a save, to show that the new file did not take the place of the old
        // content.
        EXPECT_EQ(Files::Read(path + ".damaged"), content);
        // Clears the name for the next round, which expects its file under the same one.
        Files::Remove(path + ".damaged");
    }
}

/// Five records, each of a line of its own, and where each ends.
struct Stocked {
    std::string xml;
    // Offsets just behind each record's closing mark: a file cut at such an offset still has the
    // whole record.
    std::vector<size_t> ends;
};

Stocked Stock(XMLFileQuestRepository& library, const std::string& path) {
    // Each name needs a quest of its own, because a save gives its name to the quest.
    for (const char* name : {"Ala", "Bartek", "Celina", "Dawid", "Ewa"}) library.Save(*MakeQuestWithEveryClass(), name);
    Stocked stocked{Files::Read(path)};
    // Relies on this mark closing the records and nothing else in the file.
    for (size_t at = stocked.xml.find("/>"); at != std::string::npos; at = stocked.xml.find("/>", at + 1))
        stocked.ends.push_back(at + 2);
    return stocked;
}

/// Reads the file as the next start does, and returns the names of the records and how many were lost.
std::pair<std::string, int> ReadDamaged(const std::string& folder, const std::string& damaged) {
    const std::string path = Files::Join(folder, "quests.xml");
    Files::Write(path, damaged);
    ExpectLoggedError("could not be read whole");
    XMLFileQuestRepository restarted(folder);
    restarted.Initialize();
    const auto& salvage = restarted.GetSalvage();
    // The damaged file must be kept byte for byte under the name that the salvage gives.
    EXPECT_TRUE(salvage && Files::Read(salvage->damagedFileKeptAs) == damaged);
    // What came back is written in the damaged file's place.
    XMLFileQuestRepository again(folder);
    again.Initialize();
    // The second start finds a sound file with the same records and has nothing left to rescue.
    EXPECT_EQ(NamesIn(again), NamesIn(restarted));
    EXPECT_FALSE(again.GetSalvage());
    // Leaves only quests.xml, so that copies do not pile up over the thousands of calls a test can
    // make.
    for (const std::string& name : Files::List(folder)) {
        if (name != "quests.xml") Files::Remove(Files::Join(folder, name));
    }
    // If there was no salvage the count is -1, which no case expects.
    return {NamesIn(restarted), salvage ? salvage->lost : -1};
}

TEST_F(QuestLibrary, AFileCutAtAnyByteGivesBackEveryRecordBeforeTheCut) {
    const auto [xml, ends] = Stock(library, path);
    const char* names[] = {"Ala", "Bartek", "Celina", "Dawid", "Ewa"};
    for (size_t cut = 0; cut < ends.back(); ++cut) {
        // Counts the records that end at or before the cut. A cut exactly at ends[1] leaves two of
        // them whole, and one byte earlier only the first.
        const size_t whole = size_t(std::ranges::upper_bound(ends, cut) - ends.begin());
        std::vector<std::string> expected(names, names + whole);
        const auto [read, lost] = ReadDamaged(folder.Path(), xml.substr(0, cut));
        ASSERT_EQ(read, Text::Join(expected, ", ")) << cut;
        // The record cut in two is lost, and counted once it shows what it is.
        ASSERT_LE(lost, 1) << cut;
    }
}

TEST_F(QuestLibrary, AGarbledRecordOrRootSpoilsNoOtherRecord) {
    const Stocked stocked = Stock(library, path);
    // Looks for the text from the end of the record before, so by default it changes the third
    // record, Celina. The index must be at least 1.
    const auto garbled = [&](std::string_view from, std::string_view to, size_t record = 2) {
        std::string xml = stocked.xml;
        const size_t at = xml.find(from, stocked.ends[record - 1]);
        return xml.replace(at, from.size(), to);
    };
    // 22 is the length of the text searched for, so this is where the date itself starts. The
    // replacement runs up to the next quote.
    const size_t date = stocked.xml.find("lastModificationDate=\"") + 22;
    const std::string badDate = std::string(stocked.xml).replace(date, stocked.xml.find('"', date) - date, "soon");
    // Keeps the five records but not the closing tag, then opens 200,000 elements that are never
    // closed.
    std::string deep = stocked.xml.substr(0, stocked.ends[4]);
    for (int i = 0; i < 200'000; ++i) deep += "<x>";
    std::string huge = stocked.xml;
    // The bulk stands between the second record and the third, so the reader has to get past it to
    // find the rest.
    huge.insert(stocked.ends[1], "<!--" + std::string(50 << 20, ' ') + "-->");
    std::string padded = stocked.xml;
    for (int element = 0; element < 400; ++element)
        padded.insert(stocked.ends[2], "<quest name=\"" + std::string(100'000, 'x') + "\" />");

    // Where a record is lost it is the garbled one alone, and those behind it must be found again.
    // Damage around the records, such as to the root, its date or its end tag, costs none.
    const struct {
        const char* damage;
        std::string xml;
        std::string names;
        int lost;
    } cases[] = {
        {"a quote missing", garbled("data=\"", "data="), "Ala, Bartek, Dawid, Ewa", 1},
        {"a record cut short", garbled("\" code=\"null\" />", "\" code="), "Ala, Bartek, Dawid, Ewa", 1},
        {"a bad name", garbled("<quest ", "<quest 1"), "Ala, Bartek, Dawid, Ewa", 1},
        {"an end tag too many", garbled("/>", "/></quests>"), "Ala, Bartek, Celina, Dawid, Ewa", 0},
        {"a root date that is no number", badDate, "Ala, Bartek, Celina, Dawid, Ewa", 0},
        {"a root of another name", Text::Replace(stocked.xml, "<quests ", "<qu:ests x=\"\" "),
         "Ala, Bartek, Celina, Dawid, Ewa", 0},
        {"no root", stocked.xml.substr(stocked.xml.find("<quest ")), "Ala, Bartek, Celina, Dawid, Ewa", 0},
        {"200,000 levels", deep, "Ala, Bartek, Celina, Dawid, Ewa", 0},
        {"50 MB", huge, "Ala, Bartek, Celina, Dawid, Ewa", 0},
        {"40 MB of records without their data", padded, "Ala, Bartek, Celina, Dawid, Ewa", 0},
    };
    for (const auto& [damage, xml, names, lost] : cases) {
        EXPECT_EQ(ReadDamaged(folder.Path(), xml), std::pair(names, lost)) << damage;
    }
}

TEST_F(QuestLibrary, AFailedWriteLeavesTheRecordsAsTheFileHasThem) {
    library.Save(*quest, "kept");
    const auto records = library.GetRecords();
    const DateTime modified = library.GetLastModificationDate();
    // Moves the clock a day on, so that a modification date changed by a failed write would show.
    DateTime::SetClock([&] { return modified.AddDays(1); });
    diary.Take();

    // No file can be renamed over a folder.
    Files::Remove(path);
    Files::Write(Files::Join(path, "obstacle"), "");
    // Tries each kind of change: removing, replacing, adding and filling anew. Each has to write
    // the file before it touches the records in memory, or undo what it did.
    EXPECT_THROW(library.Remove(*quest), FileError);
    EXPECT_THROW(library.Save(*quest, "KEPT"), FileError);
    EXPECT_THROW(library.Save(*quest, "new"), FileError);
    EXPECT_THROW(library.Initialize({}), FileError);

    EXPECT_EQ(library.GetRecords(), records);
    EXPECT_EQ(library.GetLastModificationDate(), modified);
    EXPECT_EQ(diary.Take(), "");
}

TEST_F(QuestLibrary, ASaveKilledAtAnySystemCallLeavesTheOldLibraryOrTheNew) {
    library.Save(*quest, "old");
    const std::string before = Files::Read(path);
    // Lets the save get one step further in each round until it runs to its end, which closes the
    // loop.
    for (int stops = 0;; ++stops) {
        // Only quests.xml is put back. Whatever a killed save left beside it stays in the folder,
        // and later rounds have to cope with it.
        Files::Write(path, before);
        const Ending ending = KillAfter(stops, [&] { library.Save(*quest, "new"); });
        if (ending == Ending::Untraceable) GTEST_SKIP() << "This system lets no process be traced.";

        const std::string names = NamesAfterRestart();
        // The new library may already be in place when the kill comes, so it is right for either
        // ending. The old one is right only if the save was killed.
        ASSERT_TRUE(names == "old, new" || (names == "old" && ending == Ending::Killed)) << stops << ": " << names;
        if (ending == Ending::Finished) break;
    }
}

TEST_F(QuestLibrary, ARescueKilledAtAnySystemCallLosesNoRecordThatCameBack) {
    const Stocked stocked = Stock(library, path);
    // Five bytes into the fourth record, so exactly three are whole.
    const std::string cut = stocked.xml.substr(0, stocked.ends[2] + 5);
    ExpectLoggedError("could not be read whole");
    for (int stops = 0;; ++stops) {
        // Empties the folder first, as the names must come from this round's file and not from a
        // copy that an earlier rescue set aside.
        for (const std::string& name : Files::List(folder.Path())) Files::Remove(folder.Path(name));
        Files::Write(path, cut);
        const Ending ending = KillAfter(stops, [&] { XMLFileQuestRepository(folder.Path()).Initialize(); });
        if (ending == Ending::Untraceable) GTEST_SKIP() << "This system lets no process be traced.";

        // Holds after each kill: the next start either rescues the records once more or finds them
        // already rescued.
        ASSERT_EQ(NamesAfterRestart(), "Ala, Bartek, Celina") << stops;
        if (ending == Ending::Finished) break;
    }
}

}  // namespace QuestModel
