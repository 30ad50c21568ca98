/*
 * Plays the main menu through taps, typed text and keys, then checks the panels on show, the
 * managers' data and the files in the game's folder. Each test builds its own RunningGame, and the
 * fixture EachCampaign builds one for each edition it is given. What is checked after a Restart
 * has come from storage, as the tests write nothing in between. The helpers build on each other:
 * BeginNewPlayer leaves the name dialogue open, MakePlayer carries on from there, and
 * ListedPlayers reads rows that need the list of players to have been opened.
 */
#include <gtest/gtest.h>

#include "base/Assets.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/InputField.h"
#include "playing/RunningGame.h"
#include "shell/LoadingSceneManager.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/audio/Audio.h"
#include "shell/config/GameConfig.h"
#include "shell/config/Translations.h"
#include "support/LogWatch.h"

namespace {

// Opens the list of players unless it is open already, so several players can be made in a row.
// The name is typed but not confirmed: the caller taps a button, presses Enter or looks at the
// refusal.
void BeginNewPlayer(RunningGame& game, const std::string& name) {
    if (!game->IsShown("ChoosePlayerPanel")) game->Tap("Canvas/MainPanel/ChoosePlayerButton");
    game->Tap("NewPlayerButton");
    game->Type(name);
}

void MakePlayer(RunningGame& game, const std::string& name, int startingModule = 1) {
    BeginNewPlayer(game, name);
    game->Tap("NewAccountPopUp/MiddlePanel/ButtonPanel/YesButton");
    // An edition without this second step has made the player on the tap above, and startingModule
    // has no effect there. Without the return, the next tap would look for a module button that is
    // not shown.
    if (!game->IsShown("Step2")) return;
    game->Tap(Text::Format("Modules/Module{0}", startingModule));
    game->Tap("CreateAccountButton");
}

// Keeps the order of the rows, so a comparison with the result checks the sorting too. The text
// may differ from the row's own name: the row AccountButton_Nauczyciel shows "Teacher" in English.
std::vector<std::string> ListedPlayers(RunningGame& game) {
    std::vector<std::string> names;
    for (const SceneObject* row :
         game->Find("ChoosePlayerPanel/AccountsPanel/Viewport/AccountsListContent").Children()) {
        names.push_back(game->TextOf(row->name + "/AccountButton"));
    }
    return names;
}

struct EachCampaign : testing::TestWithParam<const char*> {
    RunningGame game{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(MainMenu, EachCampaign, testing::Values("pento", "casko", "twistel"));

TEST_P(EachCampaign, ANewPlayerSeesTheIntroOnceAndIsThereAfterARestart) {
    MakePlayer(game, "Ada", 3);
    game->Tap("AccountButton_Ada/AccountButton");
    game->WaitForScene("Intro");
    game->PressKey(Key::Escape);
    game->WaitForScene("WorldMap");

    game.Restart();
    game->Tap("ChoosePlayerButton");
    game->Tap("AccountButton_Ada/AccountButton");
    game.FinishLoading();
    EXPECT_EQ(Scenes::Active().name, "WorldMap");
    EXPECT_TRUE(ResultsManager::instance()->IsLastActiveModule(IsEdition(Edition::TWISTEL) ? 1 : 3));
}

TEST_P(EachCampaign, TheTeacherIsMadeWithTheEditionsSuffixAndHasEveryStar) {
    // PENTO's suffix is in small letters here and in capitals in the test of refused names, and
    // both are accepted, so its check has to ignore case.
    const std::string suffix = IsEdition(Edition::PENTO) ? "_26_hvd#" : "_84_WQZ#";
    BeginNewPlayer(game, "Nauczyciel" + suffix);
    game->PressKey(Key::Enter);
    EXPECT_EQ(ListedPlayers(game), std::vector<std::string>{"Teacher"});
    game->Tap("AccountButton_Nauczyciel/AccountButton");

    const ResultsManager& results = *ResultsManager::instance();
    EXPECT_TRUE(results.TeacherMode);
    for (int module = 1; module <= std::ssize(results.LevelCountInModules); ++module) {
        EXPECT_TRUE(results.IsFullFinished(module)) << module;
    }
    EXPECT_FALSE(WasLogged(suffix));
}

TEST_P(EachCampaign, APlayerIsDeletedOnlyOnYes) {
    MakePlayer(game, "Zoe");
    MakePlayer(game, "Ada");
    // Planted so that the listing of the folder at the end shows whether the backup goes with the
    // player's file.
    Files::Write(game.PathOf("Ada.xml.backup"), "old");
    // The list is compared at the top of both rounds, so the second comparison proves that "no"
    // deleted nobody. The elements are std::string because two string literals cannot be joined
    // with +.
    for (const std::string answer : {"NoButton", "YesButton"}) {
        EXPECT_EQ(ListedPlayers(game), (std::vector<std::string>{"Ada", "Zoe"}));
        game->Tap("AccountButton_Ada/DeleteButton");
        EXPECT_EQ(game->IsShown("ChooseAccountPanel"), !IsEdition(Edition::TWISTEL));
        game->Tap("RemoveAccountPopUp/MiddlePanel/" + answer);
        // A "no" leaves the child with the players, wherever the question hid them.
        if (answer == "NoButton") {
            EXPECT_TRUE(game->IsShown("ChooseAccountPanel"));
        }
        // In TWISTEL the list is closed after a deletion and must be opened again before its rows
        // are read.
        if (IsEdition(Edition::TWISTEL) && answer == "YesButton") game->Tap("ChoosePlayerButton");
    }
    EXPECT_EQ(ListedPlayers(game), std::vector<std::string>{"Zoe"});
    EXPECT_EQ(Files::List(game.PathOf("")), (std::vector<std::string>{"Zoe.xml", "accounts.xml", "preferences.json"}));
}

TEST_P(EachCampaign, TheBackKeyClosesOnePanelAtATimeAndThenAsksAboutLeaving) {
    game.AddPlayer("Ada");
    const struct {
        std::vector<const char*> taps;
        std::vector<const char*> closedInTurn;
    } cases[] = {
        {{"ChoosePlayerButton", "NewPlayerButton"}, {"NewAccountPopUp", "ChooseAccountPanel"}},
        {{"SettingsButton", "Options/LanguageButton"}, {"LanguagePanel", "SettingsPanel"}},
        {{"MainPanel/LanguageButton"}, {"LanguagePanel"}},
        {{"AboutButton"}, {"AboutGame"}},
        {{"ChoosePlayerButton", "DeleteButton"}, {"RemoveAccountPopUp"}},
    };
    // closedInTurn names the panels from the top one down. In the first case one press takes away
    // NewAccountPopUp, and ChooseAccountPanel must still be there for the next press. The main
    // panel has to stay hidden while one of these is open.
    for (const auto& [taps, closedInTurn] : cases) {
        for (const char* path : taps) game->Tap(path);
        for (const char* panel : closedInTurn) {
            EXPECT_TRUE(game->IsShown(panel) && !game->IsShown("MainPanel")) << panel;
            game->PressKey(Key::Escape);
            EXPECT_FALSE(game->IsShown(panel)) << panel;
        }
    }
    // The last case leaves the list of players open. This press closes it; otherwise the first
    // press below would do that instead of asking.
    game->PressKey(Key::Escape);

    for (const bool isAsked : {true, false, true}) {
        game->PressKey(Key::Escape);
        EXPECT_EQ(game->IsShown("ExitGameConfirmPopup"), isAsked);
    }
    EXPECT_FALSE(game->engine.IsQuitting());
    game->Tap("ExitGameConfirmPopup/MiddlePanel/YesButton");
    EXPECT_TRUE(game->engine.IsQuitting());
}

TEST(MainMenu, ANameIsRefusedForTheFirstRuleThatItBreaks) {
    RunningGame game;
    game.AddPlayer("Żaneta");
    BeginNewPlayer(game, "");
    EXPECT_FALSE(game->Find("ButtonPanel/YesButton").Get<ui::Button>().interactable);

    // The second field is the end of a term that starts with MainMenu/NewPlayerName; an empty one
    // means that the name is accepted. The first name has 20 characters but 29 bytes in UTF-8, so
    // the limit counts characters. The next has 21 and a banned sign too, which shows that length
    // is checked first. A # passes with the teacher's name and this edition's suffix together: Kid
    // with that suffix and Teacher with another edition's are both refused.
    const std::pair<std::string, std::string> cases[] = {
        {"Żółć Gęślą Jaźń_1234", ""},
        {"Żółć Gęślą Jaźń_1234!", "IsTooLong"},
        {"nauczyciel", "IsReserved"},
        {"ACCOUNTS", "IsReserved"},
        {"Quests", "IsReserved"},
        {"Kid_26_HVD#", "ContainsBannedCharacters"},
        {"Teacher_84_WQZ#", "ContainsBannedCharacters"},
        {"Teacher_26_HVD#", ""},
        {"a/b", "ContainsBannedCharacters"},
        {" Anne-Marie", "ContainsBannedCharacters"},
        {"_Kid", "StartsWithBannedSymbols"},
        {"żANETA", "Taken"},
        {"Żaneta2", ""},
        {"/DEBUG", ""},
    };
    // SetText replaces the whole text in the one dialogue that stays open, and no name is
    // confirmed in the loop. The last row matters: it leaves /DEBUG in the field for the tap that
    // follows.
    for (const auto& [name, refusal] : cases) {
        game->Find("NameInput").Get<ui::InputField>().SetText(name);
        EXPECT_EQ(game->Find("ButtonPanel/YesButton").Get<ui::Button>().interactable, refusal.empty()) << name;
        EXPECT_EQ(game->IsShown("InfoMessage") ? game->TextOf("InfoMessage") : "",
                  refusal.empty() ? "" : Localization::Raw("MainMenu/NewPlayerName" + refusal))
            << name;
    }

    game->Tap("ButtonPanel/YesButton");
    EXPECT_TRUE(game->TextOf("DebugPopup").ends_with("\nLanguage: English\nAccounts: 1"));
    game->Screenshot("menu-debug");

    // With no online source, the other command reads the texts again.
    game->Tap("DebugPopup/CloseButton");
    Localization::SetLanguage("Polish");
    BeginNewPlayer(game, "/Sync");
    game->Tap("ButtonPanel/YesButton");
    EXPECT_TRUE(WasLogged("Syncing"));
    EXPECT_EQ(game->TextOf("ChoosePlayerPanel/Title"), "Kto gra?");
    EXPECT_EQ(AccountsManager::instance()->GetAccounts().accounts.size(), 1u);
}

TEST(MainMenu, ANameIsTrimmedBeforeEveryCheckInEveryLanguage) {
    RunningGame game;
    game.AddPlayer("Łucja");
    const std::pair<std::string, std::string> cases[] = {
        {"Łucja ", "Taken"},
        {"  łucja", "Taken"},
        {"\tŁUCJA\u00a0", "Taken"},
        // Spaces alone are refused with a word, since the button greys.
        {"   ", "StartsWithBannedSymbols"},
        {" _Kid ", "StartsWithBannedSymbols"},
        {"Nauczyciel ", "IsReserved"},
        {" Łucja Maria ", ""},
    };
    // "Nauczyciel" has to be reserved in each language, not just in Polish. The dialogue is
    // cancelled at the end of a round because BeginNewPlayer opens it anew in the next.
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        BeginNewPlayer(game, "");
        for (const auto& [name, refusal] : cases) {
            game->Find("NameInput").Get<ui::InputField>().SetText(name);
            EXPECT_EQ(game->Find("ButtonPanel/YesButton").Get<ui::Button>().interactable, refusal.empty()) << name;
            EXPECT_EQ(game->IsShown("InfoMessage") ? game->TextOf("InfoMessage") : "",
                      refusal.size() < 2 ? "" : Localization::Translate("MainMenu/NewPlayerName" + refusal))
                << name << " in " << language;
        }
        game->Tap("NewAccountPopUp/MiddlePanel/ButtonPanel/CancelButton");
    }

    // A name made with spaces around it is one of its own, with its file, and is not made twice.
    MakePlayer(game, " Ola ");
    EXPECT_EQ(ListedPlayers(game), (std::vector<std::string>{"Łucja", "Ola"}));
    EXPECT_TRUE(Files::Exists(game.PathOf("Ola.xml")));
    BeginNewPlayer(game, "Ola  ");
    EXPECT_FALSE(game->Find("ButtonPanel/YesButton").Get<ui::Button>().interactable);
}

TEST(MainMenu, NamesInAnyScriptLastInAFolderOfSuchAName) {
    // Declared before the game and so destroyed after it, as the game keeps its data inside.
    const TempFolder home;
    RunningGame game(RunningGame::Options{.dataFolder = home.Path("Szkoła школа مدرسة")});
    const std::vector<std::string> names{"Łucja", "Даша", "ليلى"};
    for (const std::string& name : names) MakePlayer(game, name, 2);

    game.Restart();
    for (const std::string& name : names) {
        game.ChoosePlayer(name);
        // The players began with module 2, which counts module 1 as finished without a level
        // played.
        EXPECT_TRUE(ResultsManager::instance()->IsModuleFinished(1)) << name;
    }
}

TEST(MainMenu, LanguageAndSoundSettingsTakeEffectAtOnceAndLast) {
    RunningGame game;
    game->Tap("SettingsButton");
    game->Tap("MusicToggle");
    game->Tap("Options/LanguageButton");
    game->Tap("Flags/Arabic (U.A.E.)");
    EXPECT_FALSE(game->IsShown("LanguagePanel"));

    // The first round checks that the settings work at once, the second that they were stored.
    // Each round ends with a restart and the settings open again, as the checks need that panel.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(Text::Contains(game->TextOf("SettingsPanel/Title"), "الإعدادات"));
        EXPECT_EQ(game->Find("Options/LanguageButton/Icon").Get<ui::Image>().sprite.Name(), "ui/flag-arabic");
        EXPECT_FALSE(game->Find("MusicToggle").Get<ui::Toggle>().IsOn());
        EXPECT_TRUE(BackgroundAudio::instance()->background->IsMuted());
        EXPECT_FALSE(GeneralAudio::instance()->feedback->IsMuted());
        EXPECT_FLOAT_EQ(GeneralAudio::instance()->feedback->Volume(), 0.25f);
        EXPECT_FLOAT_EQ(BackgroundAudio::instance()->background->Volume(), 0.05f);
        game.Restart();
        game->Tap("SettingsButton");
    }

    // This relies on the last entry being the language chosen above, Arabic. Once it is no longer
    // offered, the menu falls back to English when it loads, and 2 flags are left.
    GameConfigManager::instance()->LanguageConfig.languageConfig.back().enabled = false;
    Scenes::Load("MainMenu");
    game->Step(2);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    game->Tap("MainPanel/LanguageButton");
    EXPECT_EQ(game->Find("Flags").ChildCount(), 2);
}

/// Where a player's name lies in its row: +1 against the right edge, beside the portrait, -1 against the left.
int SideOfName(RunningGame& game, const std::string& name) {
    // Lets the layout catch up with a panel just opened or a language just changed, before
    // anything is measured.
    game->Step();
    ui::Label& label = game->Find("AccountButton_" + name + "/AccountButton/Text").Get<ui::Label>();
    const Rect room = label.transform.LocalRect();
    // The free room on either side of the text. In a label from 0 to 200, a text 60 wide that
    // starts at 130 has 130 before it and 200 - 130 - 60 = 10 after it, so it lies to the right
    // and the result is 1.
    const float before = label.TextCorner().x - room.min.x;
    const float after = room.max.x - label.TextCorner().x - label.CurrentLayout().size.x;
    EXPECT_GT(std::abs(before - after), 10) << "The row is too narrow to tell";
    // World coordinates are needed here, since the portrait and the label each have local ones of
    // their own.
    const float portrait = game->Find("AccountButton_" + name + "/AccountButton/Portrait").transform.WorldRect().min.x;
    const int side = before > after ? 1 : -1;
    EXPECT_EQ(portrait > label.transform.WorldRect().min.x, side > 0) << "The portrait is not where the name begins";
    return side;
}

TEST(MainMenu, APlayersNameKeepsToTheSideWhereTheLanguageBeginsALine) {
    RunningGame game;
    Localization::SetLanguage("Arabic (U.A.E.)");
    game.AddPlayer("Ola");
    game->Tap("Canvas/MainPanel/ChoosePlayerButton");
    EXPECT_EQ(SideOfName(game, "Ola"), 1);
    // The list stays as it was made while it is closed, and while it is open.
    game->Tap("ChooseAccountPanel/BackButton");
    game->Tap("SettingsButton");
    game->Tap("Options/LanguageButton");
    game->Tap("Flags/English");
    game->Tap("SettingsPanel/BackButton");
    game->Tap("Canvas/MainPanel/ChoosePlayerButton");
    EXPECT_EQ(SideOfName(game, "Ola"), -1);
    Localization::SetLanguage("Arabic (U.A.E.)");
    EXPECT_EQ(SideOfName(game, "Ola"), 1);
    Localization::SetLanguage("Polish");
    EXPECT_EQ(SideOfName(game, "Ola"), -1);
}

TEST(MainMenu, NoLanguageLacksATermOrLeavesOneBlankOrInEnglish) {
    const RunningGame game;
    for (const std::string& language : Localization::Languages())
        EXPECT_EQ(TranslationFaults(language), std::vector<std::string>()) << language;
}

TEST(MainMenu, EveryEditionOffersOnlyLanguagesThatHaveTheirTexts) {
    const RunningGame game;
    for (const std::string& file : Files::List(Assets::Path("editions"))) {
        // Cuts at the first dot, so "a.b.c" gives "a". A name without a dot stays whole, because
        // find then returns npos and substr stops at the end.
        const std::string edition = file.substr(0, file.find('.'));
        for (const LanguagesConfig::LanguageConfig& entry : LanguagesConfig::Load(edition).languageConfig) {
            if (!entry.enabled) continue;
            EXPECT_TRUE(Localization::HasLanguage(entry.language)) << edition << ": " << entry.language;
            // The language panel names each language by this term.
            EXPECT_TRUE(Localization::Find("MainMenu/Language/" + entry.language)) << edition << ": " << entry.language;
        }
    }
}

struct Look {
    const char* edition;
    const char* language;
    Vector2Int size;

    // GoogleTest finds this friend by argument-dependent lookup and names a failed case with it,
    // where it would otherwise print the struct's raw bytes.
    friend void PrintTo(const Look& look, std::ostream* out) { *out << look.edition << " " << look.language; }
};

struct EachLook : testing::TestWithParam<Look> {};
INSTANTIATE_TEST_SUITE_P(MainMenu, EachLook,
                         testing::Values(Look{"pento", "English", {1024, 768}}, Look{"pento", "Polish", {1024, 768}},
                                         Look{"pento", "Arabic (U.A.E.)", {1024, 768}},
                                         Look{"twistel", "English", {1920, 1080}},
                                         Look{"casko", "Polish", {1920, 1080}},
                                         Look{"casko", "Arabic (U.A.E.)", {1920, 1080}}));

TEST_P(EachLook, EveryPanelFits) {
    const auto [edition, language, size] = GetParam();
    RunningGame game(RunningGame::Options{edition, size, language});
    const auto look = [&](const char* panel) {
        game->Screenshot(Text::Format("menu-{0}-{1}-{2}", GetParam().edition, Localization::CodeOf(), panel));
        EXPECT_EQ(game->LayoutFaults(), std::vector<std::string>{}) << panel;
    };
    const auto visit = [&](const char* button, const char* panel) {
        game->Tap(button);
        look(panel);
    };
    const auto back = [&] { game->PressKey(Key::Escape); };

    look("main");
    visit("ExitButton", "exit");
    back();
    visit("AboutButton", "about");
    back();
    visit("SettingsButton", "settings");
    visit("Options/LanguageButton", "languages");
    back();
    back();
    visit("ChoosePlayerButton", "no-players");
    game.AddTeacher();
    // Latin, Cyrillic and Arabic names are mixed, and the last one is 20 wide letters long, the
    // greatest length that the dialogue accepts.
    for (const char* name : {"Ada", "Łucja", "Даша", "ليلى", "Ben", "Omar", "WWWWWWWWWWWWWWWWWWWW"})
        game.AddPlayer(name);
    look("players");
    // Ada is taken, so the dialogue is seen with its refusal. The m typed later makes the name
    // Adam, which is free, and Yes can then be tapped.
    BeginNewPlayer(game, "Ada");
    visit("HelpButton", "name");
    game->Tap("NameInput");
    game->Type("m");
    visit("ButtonPanel/YesButton", "modules");
    // Without a second step, Yes has already made Adam and there is nothing to leave; a press
    // would then close the list that the next tap needs.
    if (game->IsShown("Step2")) back();
    visit("AccountButton_Ada/DeleteButton", "delete");
    LoadingSceneManager::instance()->LoadMainMenu(0.6f);
    look("loading");
}

}  // namespace
