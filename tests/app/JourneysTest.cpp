/*
 * Plays through whole journeys by tapping named buttons and reading what the screen then shows.
 * RunningGame serves the editions with maps and levels, VexoGame the one with windows over a
 * single screen. The steps of a journey build on each other, so each tap needs the screen that the
 * one before it left.
 */
#include <gtest/gtest.h>

#include "engine/text/Localization.h"
#include "playing/VexoGame.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/ResultsManager.h"

namespace {

/// Each button may lead to another screen.
void TapThrough(RunningGame& game, const std::vector<std::string>& buttons) {
    // Loading is finished after each tap, because the next button may exist only on the screen
    // that this one leads to.
    for (const std::string& button : buttons) {
        game->Tap(button);
        game.FinishLoading();
    }
}

TEST(Journeys, APupilWhomTheTeacherChoseOnTheMapStaysChosenUntilTheLevelIsLeft) {
    RunningGame game;
    game.AddPlayer("Ada");
    game.SkipTutorials();
    game.AddTeacher();
    LoadingSceneManager::instance()->LoadWorldMap();
    game.FinishLoading();
    TapThrough(game, {"TeacherButton", "AccountButton_Ada"});

    // The second round opens the level again without going back to the map, and the choice must
    // outlast that too.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.OpenLevel("m01level01");
        game->Step(2);
        EXPECT_EQ(ResultsManager::instance()->currentAccountName, "Ada");
        EXPECT_EQ(game->TextOf("TeacherButton"), "Ada");
    }

    // Going to the map is what leaves the level, and the choice falls back to the teacher.
    LoadingSceneManager::instance()->LoadWorldMap();
    game.FinishLoading();
    game->Step(2);
    EXPECT_EQ(game->TextOf("TeacherButton"), "Teacher");
    EXPECT_EQ(game->TextOf("PlayerName"), "Teacher");
}

TEST(Journeys, TheNextPlayersMapDoesNotOpenWhereTheLastOneLeftOff) {
    RunningGame game;
    game.AddPlayer("Ola");
    game.AddPlayer("Ada", 4);
    game.SkipTutorials();
    game.OpenLevel("m05level01");
    // Ada leaves her level, opens a place on the map and logs out from there, so the map has a
    // position that it could wrongly keep for Ola.
    TapThrough(game, {"MenuButton", "LeaveLevelButton", "LeaveLevelConfirmPopup/MiddlePanel/YesButton", "Maps/Level1",
                      "MenuButton", "SettingsButton", "LogOutButton", "LogOutConfirmPopup/MiddlePanel/YesButton",
                      "ChoosePlayerButton", "AccountButton_Ola/AccountButton"});
    EXPECT_EQ(game->TextOf("PlayerName"), "Ola");
    EXPECT_FALSE(game->IsShown("Maps/Level1"));
}

TEST(Journeys, TheBackKeyClosesVexosWindowsFromTheTopAndThenAsksAboutLeaving) {
    VexoGame game;
    const auto back = [&] {
        game->PressKey(Key::Escape);
        game->Step(3);
    };
    // Each way lists buttons with the windows that they open, in the order of tapping. The
    // settings go two deep: the language panel must close first and leave the settings standing.
    const std::vector<std::pair<const char*, const char*>> ways[] = {
        {{"LoadQuestButton", "QuestLoadScreen"}},
        {{"QuestWizardButton", "QuestWizardScreen"}},
        {{"QuestButtons/ScanQRButton", "ScanQRScreen"}},
        {{"ScanBoardButton", "BoardScanScreen"}},
        {{"AccountButton", "AccountInfoScreen"}},
        {{"SettingsButton", "SettingsPanel"}, {"LanguageButton", "LanguagePanel"}},
        {{"Buttons/ExitButton", "ExitGameScreen"}},
    };
    // A copy, since the loop below takes the windows off its end one by one.
    for (auto way : ways) {
        for (const auto& [button, window] : way) game->Tap(button);
        for (; !way.empty(); way.pop_back()) {
            const std::string window = way.back().second;
            // After the first round this also shows that the last key press closed one window and
            // not the one beneath it.
            ASSERT_TRUE(game->IsShown(window)) << window;
            back();
            ASSERT_FALSE(game->IsShown(window)) << window;
        }
    }

    // With no window left, the key brings up the question and does not quit by itself.
    back();
    EXPECT_TRUE(game->IsShown("ExitGameScreen"));
    EXPECT_FALSE(game->engine.IsQuitting());
}

/// In the order in which the language reads, whatever the question.
bool YesComesBeforeNo(RunningGame& game, const std::string& question) {
    const float yes = game->PointOf(game->Find(question + "/YesButton")).x;
    const float no = game->PointOf(game->Find(question + "/NoButton")).x;
    // With Yes at 300 and No at 500 the comparison is true, which is right where the language
    // reads from left to right. In the other direction it must be false, and the inequality turns
    // that into true.
    return (yes < no) != Localization::IsRightToLeft();
}

TEST(Journeys, EveryQuestionHasItsYesBeforeItsNoInEveryEditionAndLanguage) {
    for (const char* edition : {"pento", "casko", "twistel"}) {
        RunningGame game(edition);
        game.AddPlayer();
        game.SkipTutorials();
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            game->Tap("MainPanel/ExitButton");
            EXPECT_TRUE(YesComesBeforeNo(game, "ExitGameConfirmPopup/MiddlePanel")) << edition << " " << language;
            // No closes the question and keeps the game running for the rest of the round.
            game->Tap("ExitGameConfirmPopup/MiddlePanel/NoButton");

            game.OpenLevel("m01level02");
            TapThrough(game, {"MenuButton", "LeaveLevelButton"});
            EXPECT_TRUE(YesComesBeforeNo(game, "LeaveLevelConfirmPopup/MiddlePanel")) << edition << " " << language;
            TapThrough(game, {"LeaveLevelConfirmPopup/MiddlePanel/YesButton"});
            // The next language begins with the main menu's exit button, so the round has to end
            // there.
            LoadingSceneManager::instance()->LoadMainMenu();
            game.FinishLoading();
        }
    }

    // This edition asks in a message box with other names, and so has a loop of its own.
    VexoGame vexo;
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        vexo->Tap("Middle/Buttons/ExitButton");
        vexo->WaitFor("MessageBox/Buttons/NoButton");
        EXPECT_TRUE(YesComesBeforeNo(vexo, "MessageBox/Buttons")) << "vexo " << language;
        vexo->Screenshot("vexo-exit-" + Localization::CodeOf());
        vexo->Tap("MessageBox/Buttons/NoButton");
        vexo->Step(3);
    }
}

}  // namespace
