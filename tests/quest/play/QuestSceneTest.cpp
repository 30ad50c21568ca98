/*
 * Plays whole quests in a running game and checks what a player would see: stars, summary rows,
 * panel counts, windows, and where the way out leads. Most tests open a quest, run a program until
 * a window opens, and then compare the scene with text. Two readers turn windows and panels into
 * lists of strings, so that a single comparison covers order, wording and marks. The layout tests
 * repeat this over screen sizes or languages, and set the language before the quest is opened.
 */
#include "QuestPlaying.h"
#include "base/Text.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "level/board/Characters.h"
#include "playing/BlockTable.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/play/QuestSceneLoader.h"
#include "quest/samples/SampleQuests.h"
#include "shell/LoadingSceneManager.h"
#include "shell/ServiceContainer.h"
#include "shell/views/NumberView.h"

using namespace QuestModel;
using Rate = QuestRequirements::Rate;
using Lines = std::vector<std::string>;

namespace {

QuestRepository& Library() {
    return ServiceContainer::instance()->GetQuestRepository();
}

/// A cross and the finish for one star, a loop for two, and five lines for three.
QuestPtr MakeRatedQuest() {
    // The hero stands in cell 0, the cross in cell 1 and the finish in cell 3, so three steps earn
    // the first star. MakeQuest fills the one-star list from the objects; the two demands below go
    // to the higher rates.
    QuestPtr quest = MakeQuest(">x.F");
    quest->GetRequirements().Add<QuestRequirementSolutionUsedBlocks>(Rate::TwoStars, *quest,
                                                                     SolutionBlockType::AnyLoops, 1);
    quest->GetRequirements().Add<QuestRequirementSolutionLength>(Rate::ThreeStars, *quest, 5);
    return quest;
}

/// Each row of a window in words, with * for a star and + or - for its mark.
Lines ReadRows(SceneObject& window) {
    Lines rows;
    // Parts are taken in the order of the subtree and belong to the last Row met before them. A
    // Row has to come before the first label, mark or counted star, as back() on an empty list is
    // undefined.
    for (SceneObject* part : window.Child("Requirements")->Subtree()) {
        if (part->name == "Row") rows.emplace_back();
        if (const auto* label = part->TryGet<ui::Label>()) rows.back() += label->GetText() + ' ';
        if (part->name == "Star" && part->Parent()->name != "Header") rows.back() += '*';
        if (part->name == "Passed" || part->name == "Failed") rows.back() += part->name == "Passed" ? '+' : '-';
    }
    return rows;
}

Lines ReadCounts(const std::string& path) {
    Lines counts;
    if (const Ref<SceneObject> panel = Scenes::Find(path)) {
        for (const NumberView* number : panel->FindAllInChildren<NumberView>()) counts.push_back(number->Text);
    }
    return counts;
}

TEST(QuestScene, SumsUpARunInStarsAndRows) {
    // The first program stops one cell short of the finish. It has its loop and is short enough,
    // yet it gets no star, because a higher rate does not make up for a missed lower one. Its row
    // for two stars still shows a plus, since that row looks at the rate's own demands. The third
    // program has four rows, six with BEGIN and END, and misses the limit of five; the fourth has
    // five in all.
    const std::tuple<const char*, int, const char*> runs[] = {
        {"REPEAT 2; STEP 1; END_IF_REPEAT", 0, "-+-+++"},
        {"STEP 3", 1, "+++--+"},
        {"STEP 1; REPEAT 2; STEP 1; END_IF_REPEAT", 2, "+++++-"},
        {"REPEAT 3; STEP 1; END_IF_REPEAT", 3, "++++++"},
    };
    QuestPlayer game;
    for (const auto& [program, stars, marks] : runs) {
        SCOPED_TRACE(program);
        game.Open(MakeRatedQuest());
        const Outcome outcome = game.Play(program);
        EXPECT_EQ(outcome.stars, stars);
        EXPECT_EQ(outcome.kind, stars > 0 ? Outcome::Won : Outcome::Lost);
        Lines expected{"End the program at ", "Visit 1 x 1 / 1 ",     "Do everything for *",
                       "Use 1 x ANY LOOP ",   "Do everything for **", "Use fewer than 6 lines "};
        for (size_t row = 0; row < expected.size(); ++row) expected[row] += marks[row];
        EXPECT_EQ(ReadRows(game->Find("SummaryWindow")), expected);
    }
}

TEST(QuestScene, PlaysAQuestThatAsksForWhatThisGameCannotGive) {
    const QuestPtr quest = MakeQuest(">x.F");
    QuestRequirements& requirements = quest->GetRequirements();
    // Type 9 is beyond what the game can name, while type 0 is shown as different variables.
    // Values given with AsStored arrive unchanged, as the 200 and the 201 in the rows below show.
    for (const auto& [type, count] : {std::pair(9, 3), {0, 200}}) {
        requirements.AddRequirement(Rate::TwoStars, std::make_shared<QuestRequirementSolutionUsedBlocks>(
                                                        *quest, SolutionBlockType(type), count, AsStored{}));
    }
    requirements.AddRequirement(Rate::ThreeStars,
                                std::make_shared<QuestRequirementSolutionLength>(*quest, 200, AsStored{}));
    requirements.Add<QuestRequirementObjectCompletion>(
        Rate::ThreeStars, *quest,
        QuestMapObjectType(ElementClass::Checkpoint, SlotValue::Stored(ElementClass::Checkpoint, 6)), 2);
    QuestPlayer game;
    game.Open(quest);
    const Outcome outcome = game.Play("STEP 3");
    EXPECT_EQ(outcome.stars, 1);
    EXPECT_EQ(ReadRows(game->Find("SummaryWindow")),
              (Lines{"End the program at +", "Visit 1 x 1 / 1 +", "Do everything for *+",
                     "Use 3 x BLOCKS THAT THIS GAME DOES NOT KNOW -", "Use 200 x DIFFERENT VARIABLES -",
                     "Do everything for **-", "Use fewer than 201 lines +"}))
        << "a kind that no object has asks for nothing, and is not shown";
}

TEST(QuestScene, ASummaryWithManyRowsFitsWithoutScrollingInEveryLanguage) {
    // Five rows for one star, and three for each of the others with the row that asks for the stars before.
    const auto manyRows = [] {
        QuestPtr quest = MakeQuest(">xsLpu.F");
        QuestRequirements& requirements = quest->GetRequirements();
        requirements.Add<QuestRequirementSolutionUsedBlocks>(Rate::TwoStars, *quest, SolutionBlockType::AnyLoops, 1);
        requirements.Add<QuestRequirementSolutionUsedBlocks>(Rate::TwoStars, *quest, SolutionBlockType::IfCondition, 1);
        requirements.Add<QuestRequirementSolutionLength>(Rate::ThreeStars, *quest, 5);
        requirements.Add<QuestRequirementSolutionUsedBlocks>(Rate::ThreeStars, *quest, SolutionBlockType::RepeatLoop,
                                                             2);
        return quest;
    };
    for (const Vector2Int& size : {Vector2Int(1280, 800), Vector2Int(1600, 900), Vector2Int(1024, 768)}) {
        QuestPlayer game(size);
        for (const std::string& language : Localization::Languages()) {
            Localization::SetLanguage(language);
            // Opened after the change of language, so that the texts are made in the new one, and
            // with a fresh quest each time.
            game.Open(manyRows());
            game.Play("STEP 1");
            game->Run(1);
            SceneObject& summary = game->Find("SummaryWindow");
            // Two added demands and the row for the stars before make three rows for each higher
            // rate: 5 + 3 + 3 = 11. The count guards the checks of the fit, which would be easier
            // to meet with rows missing.
            EXPECT_EQ(ReadRows(summary).size(), 11u);
            EXPECT_FALSE(summary.FindInChildren<ui::ScrollView>(Search::All));
            const Rect screen = Rect::FromSize({}, Vector2(size));
            for (const char* group : {"Rate1", "Rate2", "Rate3"}) {
                const Rect place = game->Find(std::string("SummaryWindow/Requirements/") + group).transform.WorldRect();
                EXPECT_EQ(place.Intersection(screen), place) << group << " at " << size.x << " in " << language;
            }
            EXPECT_EQ(game->LayoutFaults(), Lines()) << size.x << " in " << language;
            game->Screenshot(Text::Format("quest-summary-{0}-{1}", Localization::CodeOf(), size.x));
        }
    }
}

TEST(QuestScene, TheSummaryKeepsClearOfTheHeroWhereItCan) {
    // The hero stops in the middle of a large board, where a window in the middle of the screen would hide him.
    const std::string middle = ".....>x...../";
    const std::string rows =
        "............/............/............/" + middle + "............/............/............";
    for (const Vector2Int& size : {Vector2Int(1024, 768), Vector2Int(1280, 800), Vector2Int(1920, 1080)}) {
        QuestPlayer game(size);
        for (const std::string program : {"STEP 1", "TURN_LEFT"}) {
            SCOPED_TRACE(program + " at " + std::to_string(size.x));
            game.Open(MakeQuest(rows));
            game.Play(program);
            game->Run(1);
            const Camera& camera = *Camera::Main();
            const Vector2 feet = Vorrin::Find()->Position();
            const Rect screen = camera.ScreenRect();
            // The hero as a box on the screen: one cell wide, from half a cell below his feet to
            // 1.2 cells above them. The corners are converted because his position is in the world
            // and the window's rectangle is not.
            const Rect hero{screen.At(camera.WorldToViewport(feet - Vector2(0.5f, 0.5f))),
                            screen.At(camera.WorldToViewport(feet + Vector2(0.5f, 1.2f)))};
            EXPECT_FALSE(game->Find("SummaryWindow").transform.WorldRect().Overlaps(hero));
            EXPECT_EQ(game->LayoutFaults(), Lines());
            game->Screenshot(Text::Format("quest-summary-aside-{0}-{1}", program.substr(0, 4), size.x));
        }
    }
}

TEST(QuestScene, CountsAFunctionThatCallsItselfOnceOnEachChain) {
    QuestPlayer game;
    for (const int conditions : {1, 2}) {
        const QuestPtr quest = MakeQuest(">..O");
        quest->GetRequirements().Add<QuestRequirementSolutionUsedBlocks>(Rate::TwoStars, *quest,
                                                                         SolutionBlockType::IfCondition, conditions);
        game.Open(quest);
        // The hero has two free cells before the obstacle. The function calls itself after each
        // step, so it is entered three times, and the third time its condition is false.
        const Outcome outcome = game.Play("CALL_FUNCTION FUNCTION_A",
                                          "DEFINE_FUNCTION FUNCTION_A; IF IN_FRONT EMPTY_SQUARE; STEP 1;"
                                          "CALL_FUNCTION FUNCTION_A; END_IF_REPEAT; END_FUNCTION");
        // The condition counts once however often it is reached, so a demand for one is met and a
        // demand for two is not. Nothing is asked for one star, and the two-star demand moves up
        // to three, so the result is 3 or 0 and not 2.
        EXPECT_EQ(outcome.stars, conditions == 1 ? 3 : 0) << outcome.Describe();
        EXPECT_EQ(game.HeroCell(), Vector2Int(2, 0));
    }
}

TEST(QuestScene, MovesRequirementsUpToTheHighestRates) {
    // The most lines that each rate asks for, where 0 asks for nothing.
    const std::pair<std::array<int, 3>, std::array<int, 3>> cases[] = {
        {{9, 0, 0}, {0, 0, 9}}, {{9, 0, 7}, {0, 9, 7}}, {{9, 8, 0}, {9, 0, 8}}, {{0, 0, 0}, {0, 0, 0}}};
    // Gaps are filled from the top. In the second case the 9 moves from one star to two. In the
    // third the 8 moves up to three and the 9 stays, although two stars is then empty.
    for (const auto& [before, after] : cases) {
        Quest quest(2, 2);
        QuestRequirements& requirements = quest.GetRequirements();
        for (int i = 0; i < 3; ++i) requirements.Add<QuestRequirementSolutionLength>(Rate(i + 1), quest, before[i]);
        QuestSceneLoader::SortOutRequirements(requirements);
        for (int i = 0; i < 3; ++i) {
            const auto left = requirements.FindRequirementsByType<QuestRequirementSolutionLength>(Rate(i + 1));
            // The size is compared with a truth value: one demand where a number is expected, none
            // where it is 0. Demands for 0 lines were added too, so this also proves that they are
            // dropped.
            ASSERT_EQ(left.size(), after[i] > 0);
            EXPECT_TRUE(left.empty() || left.front()->GetMaxNumberOfCodeLines() == after[i]);
        }
    }
}

TEST(QuestScene, ItsPanelsFollowTheRun) {
    QuestPlayer game;
    game.Open(MakeQuest(">xs~.uux", "pp="));
    EXPECT_EQ(ReadCounts("RequirementsPanel"), (Lines{"0/2", "0/1"}));
    EXPECT_EQ(ReadCounts("InventoryPanel"), (Lines{"2", "1"}));
    // The steps pass the first x and end on the s, which PICK_UP takes. PLACE IN_FRONT then lays
    // the = over the water in cell 3, and a kind that is used up loses its number instead of
    // showing 0.
    game.Play("STEP 2; PICK_UP; PLACE IN_FRONT");
    EXPECT_EQ(ReadCounts("RequirementsPanel"), (Lines{"1/2", "1/1"}));
    EXPECT_EQ(ReadCounts("InventoryPanel"), Lines{"2"});

    game.Open(MakeQuest(">."));
    EXPECT_FALSE(game->IsShown("RequirementsPanel") || game->IsShown("InventoryPanel"));
    EXPECT_FALSE(game->Find("RequirementsButton").Get<ui::Button>().IsInteractable());
}

TEST(QuestScene, ReplaysRestartsAndLeaves) {
    QuestPlayer game;
    const QuestPtr quest = MakeRatedQuest();
    // Taken before the first run and compared at the end: playing works on a copy, and no replay,
    // restart or loss may reach the quest that was handed in.
    const std::string stored = Describe(*quest);
    game.Open(quest);
    game.Play("STEP 1; REPEAT 2; STEP 1; END_IF_REPEAT");
    const Lines summary = ReadRows(game->Find("SummaryWindow"));

    game->Tap("SummaryWindow/Buttons/ReplayProgram");
    game.FinishLoading();
    // The replay begins with the hero back in his first cell and runs the last program by itself:
    // the test starts nothing by hand before the summary opens again with the same rows.
    EXPECT_EQ(game.HeroCell(), Vector2Int(0, 0));
    game->Run(1);
    game->Screenshot("quest-replay");
    game->WaitFor("SummaryWindow");
    game->Run(1);
    EXPECT_EQ(ReadRows(game->Find("SummaryWindow")), summary);

    game->Tap("SummaryWindow/Buttons/RestartMap");
    game.FinishLoading();
    // Restarting does not run the program, so after a while the hero still stands at the start,
    // and the count is back to 0/1.
    game->Run(3);
    EXPECT_EQ(game.HeroCell(), Vector2Int(0, 0));
    EXPECT_EQ(ReadCounts("RequirementsPanel"), Lines{"0/1"});

    game->Tap("MenuButton");
    game->Run(1);
    game->Tap("LeaveLevelButton");
    game->WaitForScene("MainMenu");

    // An empty scene takes the editor's name, so that there is something to load and to return to.
    Scenes::Register("QuestEditor", [](Scene&) {});
    game.FinishLoading();
    LoadingSceneManager::instance()->LoadQuestEditor(quest);
    game.Open(quest);
    // Four steps from cell 0 go past the finish in cell 3 and off the map, which opens the
    // LoseWindow and not the summary that a program gets when it ends too early.
    game.Play("STEP 4");
    game->Run(1);
    game->Tap("LoseWindow/Buttons/BackToMainMenu");
    game->WaitForScene("QuestEditor");
    EXPECT_EQ(LoadingSceneManager::currentQuest, quest);
    EXPECT_EQ(Describe(*quest), stored);
}

TEST(QuestScene, KeepsTheBlocksOfASavedQuest) {
    QuestPlayer game;
    const QuestPtr quest = MakeQuest(">.F");
    Library().Save(*quest, "Two steps");
    game.Open(quest);
    BlockTable(*game).Build({"BEGIN", "STEP 2", "END"});

    game.Restart();
    // With no current quest, the library's first is played.
    game.Open(nullptr);
    EXPECT_EQ(game->TextOf("TaskInfo"), "Two steps");
    // Nothing has been built since the restart, so a win can come only from the blocks that were
    // stored with the quest.
    BlockTable(*game).Run();
    game->WaitFor("SummaryWindow/Top/WinHeader");
}

// A quest keeps only the rows of its program, so another try lays the stacks anew. However wide a function is, every
// stack comes back wholly in view, clear of the board's picture, of the drawers and of each other.
TEST(QuestScene, AnotherTryLaysEveryStackInViewInEveryLanguage) {
    QuestPlayer game;
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        game.Open(MakeQuest(">..F"));
        BlockTable table(*game);
        BuildFunctionCalledTwice(table, {"STEP VARIABLE_X PLUS 2 MINUS VARIABLE_Y PLUS 3", "TURN_LEFT"}, {-6, 5},
                                 {-6, -1});
        const BlockTable again = TryAgainAfterALoss(game, table);
        const Rect screen{{0, 0}, Vector2(game->engine.screenSize)};
        const Rect preview = game->Find("BlueprintWindow/Frame").transform.WorldRect();
        const Rect drawers = game->Find("BlueprintWindow/Palette").transform.WorldRect();
        std::vector<Rect> stacks;
        for (Block3D* block : Scenes::FindAll<Block3D>()) {
            // Only the first block of a stack goes on. A block held from above or from the left is
            // covered by the group of the one that holds it.
            if (block->TopConnection || block->LeftConnection) continue;
            Rect outline = ScreenBody(again, *block);
            for (const Block3D* member : block->Group()) outline = outline.Union(ScreenBody(again, *member));
            stacks.push_back(outline);
        }
        ASSERT_EQ(stacks.size(), 2u) << language;
        for (size_t i = 0; i < stacks.size(); ++i) {
            const Rect& stack = stacks[i];
            EXPECT_TRUE(screen.Contains(stack.min) && screen.Contains(stack.max)) << language << " stack " << i;
            EXPECT_GT(GapBetween(stack, preview), 0) << language << " stack " << i << " under the board's picture";
            EXPECT_GT(GapBetween(stack, drawers), 0) << language << " stack " << i << " under the drawers";
            if (i > 0) {
                EXPECT_GT(GapBetween(stack, stacks[0]), 0) << language << " the stacks overlap";
            }
        }
        game->Screenshot("quest-retry-" + Localization::CodeOf());
    }
}

TEST(QuestScene, TurnsBackFromWhatCannotBePlayed) {
    // The empty text stands for no quest at all, which needs an empty library, because
    // Open(nullptr) would otherwise play its first. The second board has no hero, and the third
    // has a single t.
    for (const char* board : {"", "..F", ">t."}) {
        SCOPED_TRACE(board);
        QuestPlayer game;
        game.Open(*board ? MakeQuest(board) : nullptr);
        game->WaitForScene("MainMenu");
        game->Run(1);
        EXPECT_TRUE(Text::Contains(game->TextOf("ErrorBox/Message"), *board ? "cannot be played" : "no quest"));
        game->Tap("ErrorBox/Buttons/OKButton");
    }
}

TEST(QuestScene, FitsEveryLanguageAndScreen) {
    for (const std::string language : {"English", "Polish", "Arabic (U.A.E.)"}) {
        for (const Vector2Int& size : {Vector2Int(1024, 768), Vector2Int(1920, 1080)}) {
            QuestPlayer game(size, language);
            const auto look = [&](const char* name) {
                game->Screenshot(Text::Format("quest-{0}-{1}-{2}", name, Localization::CodeOf(), size.x));
                EXPECT_EQ(game->LayoutFaults(), Lines()) << name << ' ' << language;
            };
            const QuestPtr quest = MakeQuest("O.HH.~.L / .sXH.~.. / >x...=.F / l.c..R.u / O.p.~~uO", "p=");
            QuestRequirements& requirements = quest->GetRequirements();
            requirements.Add<QuestRequirementSolutionUsedBlocks>(Rate::TwoStars, *quest, SolutionBlockType::AnyLoops,
                                                                 1);
            requirements.Add<QuestRequirementSolutionUsedBlocks>(Rate::TwoStars, *quest,
                                                                 SolutionBlockType::DifferentVariables, 2);
            requirements.AddRequirement(Rate::TwoStars, std::make_shared<QuestRequirementSolutionUsedBlocks>(
                                                            *quest, SolutionBlockType(9), 1, AsStored{}));
            requirements.Add<QuestRequirementSolutionLength>(Rate::ThreeStars, *quest, 10);
            game.Open(quest);
            look("board");
            game->Tap("RequirementsButton");
            look("requirements");
            game->Tap("RequirementsWindow/CloseButton");
            game.Play("STEP 7");
            look("lost");
            game.Open(MakeRatedQuest());
            game.Play("STEP 1; REPEAT 2; STEP 1; END_IF_REPEAT");
            look("won");
            game.Open(MakeFullQuest());
            look("full");
        }
    }
}

}  // namespace
