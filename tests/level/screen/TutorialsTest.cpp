/*
 * Walks through the tutorials and the compendium as a player would, and checks when they appear,
 * how they close and what is remembered about them. Whether a tutorial is shown again is kept as a
 * preference of the account, which links opening a level, the toggle in the footer and the later
 * openings. The last test needs no game: it writes small definition files and checks how they are
 * read.
 */
#include "ScreenTesting.h"
#include "base/Files.h"
#include "level/screen/GameResultPanelController.h"
#include "level/tutorials/Compendium.h"
#include "level/tutorials/Tutorial.h"
#include "level/tutorials/TutorialDefinition.h"
#include "level/tutorials/TutorialPanels.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/PreferenceManager.h"

namespace {

int Preference(const char* name) {
    return PreferenceManager::instance()->GetAccountPref(name);
}

// The account is added first, since the map is loaded for a player. FinishLoading must follow
// before anything in the new scene is looked up.
void OpenMap(RunningGame& game) {
    game.AddPlayer();
    LoadingSceneManager::instance()->LoadWorldMap();
    game.FinishLoading();
}

TEST(Tutorials, EveryPage) {
    RunningGame game;
    OpenMap(game);
    Tutorial& host = *Scenes::Find<Tutorial>();
    for (const std::string& name : TutorialDefinition::List()) {
        // The pages are made beneath the host, and the rest of the loop body needs them, so a
        // failure here ends the test.
        ASSERT_TRUE(TutorialPanels::MakePages(name, host.object));
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            EXPECT_TRUE(Localization::Find("Compendium/Descriptions/" + name)) << name;
            host.ShowTutorial(false);
            // The same way in every tutorial: closing one is enough to be left in peace.
            EXPECT_TRUE(game->Find(name + "/Footer/TutorialToggle").Get<ui::Toggle>().IsOn()) << name;
            // OK turns the page, and on the last page it closes the tutorial, which ends the loop.
            // The page number serves only to name the screenshots.
            for (int page = 1; game->IsShown(name); ++page) {
                Inspect(game, name + Text::ToString(page));
                game->Tap("TutorialBottomButtons/OkButton");
            }
        }
        // Clears the host before the next tutorial puts its own pages there.
        host.object.DestroyChildren();
    }
}

TEST(Tutorials, EveryChapterOfTheCompendium) {
    for (const std::string edition : {"pento", "casko", "twistel"}) {
        RunningGame game(edition);
        OpenMap(game);
        Inspect(game, "map-" + edition);
        game->Tap("CompendiumButton");
        // Hidden objects are searched as well, so a second compendium that is merely out of sight
        // would be noticed.
        ASSERT_EQ(Scenes::FindAll<Compendium>(Search::All).size(), 1u);
        Compendium& book = *Scenes::Find<Compendium>();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            // Tabs are numbered from 1, so the last one equals the child count.
            for (int tab = 1; tab <= book.tabs->ChildCount(); ++tab) {
                book.OpenCompendiumTab(tab);
                Inspect(game, Text::Format("compendium-{0}{1}", edition, tab));
            }
        }
    }
}

TEST(Tutorials, AreShownUntilDismissedAndNeverOnAReplay) {
    RunningGame game;
    game.AddPlayer();
    LevelDefinition level = SmallLevel();
    level.tutorials = {"MoveBackTutorial", "TurnTutorial"};

    Open(game, level);
    // The toggle is left on, so closing with OK stores that this tutorial is not to be shown
    // again.
    game->Tap("MoveBackTutorial/Footer/TutorialBottomButtons/OkButton");
    EXPECT_EQ(Preference("MoveBackTutorial"), Tutorial::DONT_SHOW_TUTORIAL);

    Open(game, level);
    // The first tutorial is now skipped and the second comes up. Switching its toggle off means
    // that closing it must not mark it as done.
    game->Tap("TurnTutorial/Footer/TutorialToggle");
    game->Tap("OkButton");
    // After OK has turned the page, the first Escape goes back to Scene1, and only the second
    // closes the tutorial.
    game->PressKey(Key::Escape);
    EXPECT_TRUE(game->IsShown("TurnTutorial/Scene1"));
    game->PressKey(Key::Escape);
    EXPECT_EQ(Preference("TurnTutorial"), Tutorial::SHOW_TUTORIAL);

    RunProgram({"BEGIN", "END"});
    game->WaitFor("LoseWindow");
    game->Tap("LoseWindow/Buttons/ReplayProgram");
    game.FinishLoading();
    // The preference still says to show it, so it is the replay that keeps it away. The button
    // tapped next brings back even the tutorial that was dismissed.
    EXPECT_FALSE(game->IsShown("TurnTutorial"));
    game->Tap("ExclMark");
    EXPECT_TRUE(game->IsShown("MoveBackTutorial"));
}

TEST(Tutorials, TheVideoTutorialComesOnceInALevelWithoutOthers) {
    RunningGame game;
    game.AddPlayer();
    PreferenceManager::instance()->SetAccountPref("VideoTutorial", Tutorial::SHOW_TUTORIAL);
    // Nothing is tapped between the two openings: having been shown once is enough to keep the
    // video away, and its button goes with it.
    for (const bool isShown : {true, false}) {
        Open(game, SmallLevel());
        EXPECT_EQ(game->IsShown("Tutorial/VideoTutorial"), isShown);
        EXPECT_EQ(game->IsShown("ExclMark"), isShown);
    }
}

TEST(Tutorials, LeadBackToTheCompendiumAndStayUnread) {
    RunningGame game;
    game.AddPlayer();
    Open(game, SmallLevel());
    for (const char* button : {"CompendiumButton", "Tab2", "OpenNumbersTutorial"}) {
        game->Tap(button);
        game->Step();
    }
    EXPECT_FALSE(game->IsShown("Compendium"));
    game->Tap("TutorialCloseButton");
    // Closing returns to the compendium, removes the pages, and leaves the preference as it was:
    // reading here does not count as dismissing.
    EXPECT_TRUE(game->IsShown("Compendium"));
    EXPECT_EQ(game->Find("Canvas/Tutorial").ChildCount(), 0);
    EXPECT_EQ(Preference("NumbersTutorial"), Tutorial::SHOW_TUTORIAL);

    game->Tap("OpenNumbersTutorial");
    // The level is opened while the tutorial is still up, and the compendium must not return in
    // the new scene.
    Open(game, SmallLevel());
    EXPECT_FALSE(game->IsShown("Compendium"));
}

TEST(Tutorials, APlayIsWorkedOutAndItsMistakesAreNamed) {
    const TempFolder folder;
    const std::string path = Files::Join(folder.Path(), "ATutorial.json");
    // Puts the given fields into the second of two pages and returns the board of that page, which
    // is why the errors below must name "page 2".
    const auto read = [&](const std::string& page) {
        Files::Write(path, R"({"pages": [{"text": ""}, {"text": "", )" + page + "}]}");
        return TutorialDefinition::Read(path).pages.back().board;
    };
    // The hero starts at {0, 0} facing east. The jump takes him onto the hill at {1, 0}, and the
    // left turn makes him face north.
    const auto hero =
        read(R"("board": [">h", ".."], "play": ["vorrin jump", "vorrin left"])").beats.back().figures.back();
    EXPECT_EQ(std::tuple(hero.picture, hero.tile, hero.isOnHill),
              std::tuple("characters/vorrin-north", Vector2Int(1, 0), true));

    const std::pair<const char*, const char*> mistakes[] = {
        {R"("board": [">.", "."])", "differ in length"},
        {R"("board": [">?"])", "legend lacks"},
        {R"("board": [">."], "play": ["vorrin forward 2"])", "leaves the board"},
        {R"("board": [">."], "play": ["beaver-red left"])", "not on the board"},
        {R"("board": [">."], "play": ["vorrin fly"])", "nobody can"},
    };
    for (const auto& [page, mistake] : mistakes) {
        try {
            read(page);
            ADD_FAILURE() << page;
        } catch (const FileError& error) {
            EXPECT_TRUE(Text::Contains(error.what(), "page 2") && Text::Contains(error.what(), mistake))
                << error.what();
        }
    }
}

}  // namespace
