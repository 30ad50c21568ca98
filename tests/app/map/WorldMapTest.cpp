/*
 * Plays the world map as a new player, as a pupil part of the way through and as the teacher, both
 * in the editions with module maps and in the one with platforms. Accounts and wins are mostly set
 * up first, then OpenMap shows them and the test taps its way on. What is locked is checked by
 * expecting Tap to throw, so a plain tap doubles as a check that the way is open.
 */
#include <gtest/gtest.h>

#include "MapPlayer.h"
#include "base/Text.h"
#include "engine/draw/Screen.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/map/ModuleMapViews.h"
#include "shell/map/PlatformMapViews.h"
#include "shell/map/WorldAtlas.h"
#include "shell/views/Decorations.h"
#include "support/LogWatch.h"

namespace {

std::string PictureOf(MapPlayer& game, const std::string& path) {
    return game->Find(path).Get<ui::Image>().sprite.Name();
}

// The place is relative to the parent object and is a copy, so it can be kept and compared after
// the object has moved.
Vector2 PlaceOf(MapPlayer& game, const std::string& path) {
    return game->Find(path).transform.localPosition;
}

TEST(ModuleMap, ANewPlayerTapsThroughToTheFirstLevelAndNoFurther) {
    for (const char* edition : {"pento", "casko"}) {
        SCOPED_TRACE(edition);
        MapPlayer game({.edition = edition});
        game.AddPlayer();
        game.OpenMap();
        EXPECT_TRUE(game->IsShown("MovingHand"));
        EXPECT_FALSE(game->IsShown("Route1"));
        EXPECT_ANY_THROW(game->Tap(*game->Find("WorldButtons").Child(1)));
        EXPECT_ANY_THROW(game->Tap("OutroButton"));

        game->Tap("WorldMenu/WorldButtons/1DogWorld");
        game->Tap("MainMenu/WorldMenu/PopUps/1Europe/DogWorldPopUp/NextButton");
        game->Tap("MainMenu/WorldMenu/PopUps/1Europe/DogWorldBlocks/NextButton");
        EXPECT_ANY_THROW(game->Tap("DogChooseMap/Maps/Level2"));
        EXPECT_EQ(game.Leave("MainMenu/WorldMenu/PopUps/1Europe/DogChooseMap/Maps/Level1"), "m01level01");
        EXPECT_EQ(BackgroundAudio::instance()->background->clip, "music/meadow.ogg");
        EXPECT_TRUE(BackgroundAudio::instance()->ambience->IsPlaying());

        // The win is saved while the level's scene is open, and coming back from level 1 shows the
        // list of levels at once. Two stars light Star2 but not Star3, and they are enough to open
        // level 2.
        game.Win(1, {2});
        game.OpenMap({1, 1});
        EXPECT_EQ(BackgroundAudio::instance()->background->clip, "music/menu.ogg");
        EXPECT_FALSE(BackgroundAudio::instance()->ambience->IsPlaying());
        EXPECT_FALSE(game->IsShown("MovingHand"));
        EXPECT_TRUE(game->IsShown("Level1/Stars/Star2"));
        EXPECT_FALSE(game->IsShown("Level1/Stars/Star3"));
        EXPECT_EQ(game.Leave("DogChooseMap/Maps/Level2"), "m01level02");
    }
}

TEST(ModuleMap, ShowsTheProgress) {
    MapPlayer game;
    game.AddPlayer();
    // Three stages side by side: module 1 is finished with full stars, module 2 with one star a
    // level, and module 3 is only begun, which leaves module 4 locked.
    game.Win(1, std::vector(game.LevelCount(1), 3));
    game.Win(2, std::vector(game.LevelCount(2), 1));
    game.Win(3, {3, 2});
    game.OpenMap();

    EXPECT_EQ(PictureOf(game, "1DogWorld/Medal"), "map/medal-gold");
    EXPECT_EQ(PictureOf(game, "2ElephantWorld/Medal"), "map/medal");
    EXPECT_EQ(PictureOf(game, "4MooseWorld/Medal"), "map/medal-locked");
    EXPECT_TRUE(game->IsShown("Route2") && !game->IsShown("Route3") && !game->IsShown("2ElephantWorld/Ring"));
    // The last 5 are the 3 + 2 stars of module 3. The slash in the comparison keeps 43 from
    // matching 430.
    const int stars = 3 * game.LevelCount(1) + game.LevelCount(2) + 5;
    EXPECT_TRUE(game->TextOf("StarsCounterPanel/Count").starts_with(Text::Format("{0}/", stars)));

    // Showing the ring a second time must not turn it further.
    auto& info = game->Find("3CamelWorld").Get<ModuleInfo>();
    info.object.SetActive(false);
    info.object.SetActive(true);
    // Two stars do not earn the passed colour: level 2 looks like level 3, which is open but not
    // won. Level 4 is still closed.
    const Color colors[] = {info.PassedColor, info.AvailableColor, info.AvailableColor, info.NormalColor};
    for (int index = 0; index < 4; ++index) EXPECT_EQ(info.maps[index]->color, colors[index]) << index;
    // With 8 levels one step is 360 / 8 = 45 degrees, so -45; turning again on the second showing
    // would give -90.
    EXPECT_FLOAT_EQ(info.maps[1]->transform.rotation, -360.0f / float(game.LevelCount(3)));
    EXPECT_GT(info.maps[1]->transform.localPosition.x, 0);

    game->Tap("SpaceshipButton");
    // Two finished modules mend two of the ship's ten parts.
    EXPECT_EQ(game->TextOf("SpaceshipPanel/MiddlePanel/Progress/Count"), "2/10");
    EXPECT_TRUE(game->IsShown("Hangar/Ship/Layers/legs"));
    EXPECT_FALSE(game->IsShown("Hangar/Ship/Layers/left-wing"));
}

TEST(ModuleMap, TheTeacherReachesTheLastLevelOfEveryModule) {
    for (const char* edition : {"pento", "casko"}) {
        MapPlayer game({.edition = edition});
        game.AddTeacher();
        for (const WorldAtlas::Stop& stop : WorldAtlas::Instance().Journey()) {
            game.OpenMap();
            game->Tap(*game->Find("WorldButtons").Child(stop.module - 1));
            // The first tap passes the greeting, the second the blocks, and then the levels are
            // listed.
            game->Tap("NextButton");
            game->Tap("NextButton");
            EXPECT_EQ(game.Leave(Text::Format("Maps/Level{0}", stop.levelCount)),
                      Utils::GetSceneName(stop.module, stop.levelCount));
        }
    }
}

TEST(PlatformMap, TheHeroJumpsToAnOpenPlatformAndStartsItsLevel) {
    MapPlayer game({.edition = "twistel"});
    game.AddPlayer();
    game.Win(1, {3});
    game.OpenMap();
    EXPECT_ANY_THROW(game->Tap("Platform m01level03"));

    // A second tap before the take-off changes his mind; one in the air does not.
    const Vector2 start = PlaceOf(game, "Vorrin");
    const Vector2 target = PlaceOf(game, "Platform m01level02");
    game->Tap("Platform m01level01");
    game->Tap("Platform m01level02");
    game->RunUntil([&] { return PlaceOf(game, "Vorrin").x >= (start.x + target.x) / 2; }, "the top of the jump");
    // The jump is a curve with one control point, whose middle height is (start + 2 * control +
    // target) / 4. From (0, 0) to (300, 100) the control height is 250 + 100 + 60 = 410 and the
    // middle (0 + 820 + 100) / 4 = 230. The tolerance allows for a step that ends a little past
    // the middle.
    const float control = 250 + std::max(start.y, target.y) + 0.2f * (target.x - start.x);
    EXPECT_NEAR(PlaceOf(game, "Vorrin").y, (start.y + 2 * control + target.y) / 4, 5);
    game->Tap("Platform m01level01");
    game->Run(2);
    EXPECT_EQ(PlaceOf(game, "Vorrin"), target);

    // He stands here now, so this tap opens the task instead of starting a jump.
    game->Tap("Platform m01level02");
    EXPECT_EQ(game->TextOf("TaskInfoText"), "Task 2");
    EXPECT_EQ(game.Leave("OpenTaskButton"), "m01level02");
    EXPECT_EQ(BackgroundAudio::instance()->background->clip, "music/planet.ogg");
}

TEST(PlatformMap, ComesBackToTheLevelThatWasLeft) {
    MapPlayer game({.edition = "twistel"});
    game.AddTeacher();
    game.OpenMap({1, 12});
    // A number of two digits is split over two labels; level 7 needs one, which stays centred at
    // 0.
    EXPECT_EQ(game->TextOf("Platform m01level12/PlatformText"), "1");
    EXPECT_EQ(game->TextOf("Platform m01level12/PlatformText2nd"), "2");
    EXPECT_EQ(PlaceOf(game, "Platform m01level07/PlatformText").x, 0);
    game->Tap("Platform m01level12");
    game->Tap("TaskPopup/CloseButton");

    game->Tap("Platform m02level03");
    game->Run(2);
    game->Tap("Platform m02level03");
    EXPECT_EQ(game->TextOf("TaskInfoText"), "Bonus task");
    EXPECT_EQ(game.Leave("OpenTaskButton"), "m02level03");

    // The expected error is announced before the map opens and logs it. An unknown level must
    // still leave a map on which the first platform can be tapped.
    ExpectLoggedError("Incorrect task number");
    game.OpenMap({2, 99});
    game->Tap("Platform m01level01");
}

TEST(PlatformMap, ADragBringsFarPlatformsAndLeavesThePlanetsBehind) {
    MapPlayer game({.edition = "twistel"});
    game.AddTeacher();
    game.OpenMap();
    const auto screenX = [&](const char* name) { return game->PointOf(game->Find(name)).x; };
    const float platformBefore = screenX("Platform m01level01");
    const float planetBefore = screenX("Planet");
    EXPECT_ANY_THROW(game->Tap("Platform m01level07"));

    const Vector2 grip = game->PointOf(game->Find("Platform m01level04"));
    game->Drag(grip, grip - Vector2(500, 0), 40);
    game->Run(3);
    const float share = game->Find("Planet").Get<PlanetParalaxEffect>().paralaxMultiplier;
    // With a multiplier of 0.5, platforms that moved by -400 would take the planet only -200
    // along.
    EXPECT_NEAR(screenX("Planet") - planetBefore, share * (screenX("Platform m01level01") - platformBefore), 1);
    game->Tap("Platform m01level07");
}

TEST(WorldMap, ANewPlayerComesFromTheMenuThroughTheIntroAndLeavesAgain) {
    for (const char* edition : {"pento", "casko", "twistel"}) {
        SCOPED_TRACE(edition);
        MapPlayer game({.edition = edition});
        AccountsManager::instance()->CreateNewAccount("Ola", 0);
        game->Tap("MainPanel/ChoosePlayerButton");
        EXPECT_EQ(game.Leave("AccountButton_Ola/AccountButton"), "Intro");
        game->PressKey(Key::Escape);
        game.FinishLoading();
        EXPECT_EQ(game->TextOf("PlayerName"), "Ola");
        EXPECT_FALSE(game->IsShown("TeacherButton"));

        game.OpenMap({1, 1});
        // Coming from a level may open the list of levels, which has to be closed before the menu
        // button is tapped.
        if (game->IsShown("CloseButton")) game->Tap("CloseButton");
        game->Tap("MainMenuButton");
        EXPECT_EQ(game.Leave("LogOutConfirmPopup/MiddlePanel/YesButton"), "MainMenu");
        // Logging out must clear the module that OpenMap set to 1 above.
        EXPECT_EQ(WorldButtons::worldNumber(), 0);
    }
}

TEST(WorldMap, TheBackKeyClosesWhatIsOpen) {
    for (const char* edition : {"pento", "casko", "twistel"}) {
        SCOPED_TRACE(edition);
        MapPlayer game({.edition = edition});
        game.AddPlayer();
        game.OpenMap();
        const std::vector<std::pair<const char*, const char*>> ways[] = {
            {{"SpaceshipButton", "SpaceshipPanel"}},
            {{"CompendiumButton", "Compendium"}},
            {{"MainMenuButton", "LogOutConfirmPopup"}},
            {{"SettingsButton", "SettingsPanel"}, {"LanguageButton", "LanguagePanel"}},
            {{"SettingsButton", "SettingsPanel"}, {"ButtonsPositionButton", "ButtonsPositionChoosePanel"}},
            {{"SettingsButton", "SettingsPanel"}, {"ExitGameButton", "ExitGameConfirmPopup"}},
        };
        int tried = 0;
        // Copied, because closing the panels uses the list up.
        for (auto way : ways) {
            // Twistel has no ship to mend.
            if (!game->IsShown(way.front().first)) continue;
            ++tried;
            for (const auto& [button, panel] : way) game->Tap(button);
            // Panels close from the innermost outwards; each round first checks that the outer one
            // survived the key press before.
            for (; !way.empty(); way.pop_back()) {
                EXPECT_TRUE(game->IsShown(way.back().second)) << way.back().second;
                game->PressKey(Key::Escape);
                EXPECT_FALSE(game->IsShown(way.back().second)) << way.back().second;
            }
        }
        // Of the 6 ways at most one may be skipped, so buttons gone missing cannot quietly empty
        // the test.
        EXPECT_GE(tried, std::ssize(ways) - 1);
    }
}

TEST(WorldMap, TheTeacherSeesEachPupilsProgress) {
    for (const auto& [edition, locked] :
         {std::pair{"pento", "7KoalaWorld"}, {"casko", "7KoalaWorld"}, {"twistel", "Platform m01level03"}}) {
        SCOPED_TRACE(edition);
        MapPlayer game({.edition = edition});
        game.AddPlayer("Ada");
        // The win is saved before the teacher is added, so that it counts for the pupil.
        game.Win(1, {2});
        game.AddTeacher();
        game.OpenMap();
        game->Tap("TeacherButton");
        game->Tap("AccountButton_Ada");
        EXPECT_EQ(game->TextOf("PlayerName"), "Ada");
        EXPECT_TRUE(game->TextOf("StarsCounterPanel/Count").starts_with("2/"));
        // Only Pento's button names the player; elsewhere it keeps no room for a name.
        SceneObject& button = game->Find("TeacherButton");
        if (IsEdition(Edition::PENTO)) {
            EXPECT_EQ(game->TextOf("TeacherButton"), "Ada");
        } else {
            EXPECT_EQ(button.FindInChildren<ui::Label>(), nullptr);
            EXPECT_NEAR(button.transform.WorldRect().Width(), button.transform.WorldRect().Height(), 1);
        }
        EXPECT_ANY_THROW(game->Tap(locked));

        // Back as the teacher, the place that was locked for the pupil opens.
        game->Tap("TeacherButton");
        game->Tap("AccountButton_Teacher");
        game->Tap(locked);
    }
}

TEST(WorldMap, RepaintsLittleWhileItStandsStill) {
    for (const char* edition : {"pento", "twistel"}) {
        MapPlayer game({.edition = edition});
        game.AddPlayer();
        game.OpenMap();
        game->Run(1);
        // The areas changed by one step must stay under 8 percent of the screen: on 1024 by 768
        // that is about 62,900 of 786,432 pixels.
        const DrawList before = Screen::Draw();
        game->Step();
        float changed = 0;
        for (const Rect& area : ChangedAreas(before, Screen::Draw())) changed += area.Width() * area.Height();
        EXPECT_LT(changed, 0.08f * Screen::Size().x * Screen::Size().y) << edition;
    }
}

}  // namespace
