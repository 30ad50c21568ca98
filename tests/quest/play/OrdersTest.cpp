/*
 * Plays orders in a running game and checks that the quest model and the scene stay in agreement.
 * The first test runs a table of small boards, each with a program, the hero's final cell and the
 * order refused, if any. The random test works in two passes: it gives orders directly to
 * characters and records the equivalent program rows and the resulting positions, then reopens the
 * quest and runs those rows through the commander. `OrderWatch` holds the commander back in both
 * passes, so that the state can be checked between orders.
 */
#include "QuestPlaying.h"
#include "base/Text.h"
#include "level/orders/Commander.h"
#include "level/orders/OrderController.h"
#include "quest/play/orders/QuestObjectOrders.h"
#include "quest/samples/SampleQuests.h"

using namespace QuestModel;

namespace {

// A board is read by `MakeQuest`: slashes separate its rows, and the last one is y = 0. In `... /
// >|. / ...` the hero therefore starts at {0, 1}.
struct Rule {
    const char* title;
    const char* board;
    const char* program;
    /// Where the hero ends, and the order that is refused there, if any. Otherwise every goal must be met.
    Vector2Int cell;
    // Naming an order here means that the run has to be lost; leaving it out means that it has to
    // be won.
    const char* refused = "";
    // Signs of the objects that the hero carries from the start, one character each.
    const char* backpack = "";
};

// Example: on `>c.xF` the first step enters the belt at x = 1, which is two cells long and sets
// the hero down at x = 3; the second step reaches the finish at x = 4. On `>c.X` the cell behind
// the belt is a hill, so he stops at x = 2 and the step is refused.
const Rule kRules[] = {
    {"the edge stops a step", ">.", "STEP 2", {1, 0}, "Step"},
    {"and a jump", ".>", "JUMP", {1, 0}, "Jump"},
    {"a step back", "x>", "STEP MINUS 1", {0, 0}},
    {"an obstacle", ">O", "JUMP", {0, 0}, "Jump"},
    {"a lighthouse", ">L", "STEP 1", {0, 0}, "Step"},
    {"a lever", ">l", "STEP 1", {0, 0}, "Step"},
    {"no step up a hill", ">H", "STEP 1", {0, 0}, "Step"},
    {"jump up, walk along and down", ">HXF", "JUMP; STEP 2", {3, 0}},
    {"a line is drawn on a hill too", "A^^-", "DRAW; STEP 3", {3, 0}},
    {"no step into water", ">~", "STEP 1", {0, 0}, "Step"},
    {"no jump into water", "A~", "JUMP", {0, 0}, "Jump"},
    {"along a bridge", ">.=.F", "STEP 4", {4, 0}},
    {"a bridge from hill to hill", "AH#HF", "STEP 4", {4, 0}},
    {"no step onto its side", "... / >|. / ...", "STEP 1", {0, 1}, "Step"},
    {"no step off its side", "... / >|. / ...", "JUMP; STEP 1", {1, 1}, "Step"},
    {"jumps on and off its side", "... / >|F / ...", "JUMP; JUMP", {2, 1}},
    {"but not off into water", "... / >|~ / ...", "JUMP; JUMP", {1, 1}, "Jump"},
    {"a bridge is lifted by its end", ">._.~F", "STEP 1; PICK_UP; STEP 2; PLACE IN_FRONT; STEP 1", {3, 0}, "Place"},
    {"and laid over water", ">._.~..", "STEP 1; PICK_UP; STEP 2; PLACE IN_FRONT; STEP 3", {6, 0}},
    {"not lifted by its span", ">.=.", "STEP 2; PICK_UP", {2, 0}, "Pick up"},
    {"laid to the side", ".. / ~~ / >.", "PLACE ON_THE_LEFT; TURN_LEFT; STEP 2", {0, 2}, "", "="},
    {"laid crosswise where only that fits",
     "... / >~~ / ...",
     "PLACE IN_FRONT; JUMP; TURN_LEFT; STEP 1",
     {1, 2},
     "",
     "="},
    {"nothing is put over the edge", ".>", "PLACE IN_FRONT", {1, 0}, "Place", "="},
    {"islands bounce", ">IIF", "JUMP", {3, 0}},
    {"once", ">I.", "JUMP; TURN_LEFT; TURN_LEFT; JUMP", {2, 0}, "Jump"},
    {"and are not stepped on", ">I.", "STEP 1", {0, 0}, "Step"},
    {"a beaver ferries", ">R~F", "STEP 1; SWITCH_TO_RED_BEAVER; STEP 1; SWITCH_TO_VORRIN; STEP 1", {3, 0}},
    {"and pushes an island", ">RI~F", "STEP 1; SWITCH_TO_RED_BEAVER; STEP 1; SWITCH_TO_VORRIN; JUMP", {4, 0}},
    {"collecting", ">s", "STEP 1; PICK_UP", {1, 0}},
    {"nothing to pick", ">s", "PICK_UP", {0, 0}, "Pick up"},
    {"a drop zone behind", "u>p", "STEP 1; PICK_UP; STEP MINUS 1; PLACE BEHIND", {1, 0}},
    {"one on the hero's hill", ">pU", "STEP 1; PICK_UP; JUMP; PLACE HERE", {2, 0}},
    {"but not on another level", ">U", "PLACE IN_FRONT", {0, 0}, "Place", "p"},
    {"a drop zone takes one", ">uu", "PLACE IN_FRONT; PLACE IN_FRONT", {0, 0}, "Place", "pp"},
    {"lighthouses on three sides", "L. / >L / L.", "ACTIVATE", {0, 1}},
    {"none behind", "L>", "ACTIVATE", {1, 0}, "Activate"},
    {"no lever on another level", ">M", "ACTIVATE", {0, 0}, "Activate"},
    {"a conveyor carries", ">c.xF", "STEP 1; STEP 1", {4, 0}},
    {"but not up a hill", ">c.X", "STEP 1", {2, 0}, "Step"},
    {"a lever starts the belt underfoot", ".l.. / >C.F", "STEP 1; ACTIVATE", {3, 0}},
    {"and stops one", "l... / >c..", "ACTIVATE; STEP 1", {1, 0}},
    {"teleports", ">t~tF", "STEP 2", {4, 0}},
};

TEST(QuestOrders, FollowTheRulesOfTheMap) {
    QuestPlayer game;
    // One game serves the whole table, so this setting holds for all the rules.
    game->frameSeconds = 0.1f;
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.title);
        game.Open(MakeQuest(rule.board, rule.backpack));
        const Outcome outcome = game.Play(rule.program);
        EXPECT_EQ(outcome.kind, *rule.refused ? Outcome::Lost : Outcome::Won) << outcome.Describe();
        EXPECT_TRUE(Text::Contains(outcome.message, rule.refused)) << outcome.message;
        EXPECT_EQ(game.HeroCell(), rule.cell);
        // Checked after refused orders too, since a refusal must not leave the scene and the model
        // apart.
        EXPECT_EQ(game.Disagreement(), "");
    }
}

TEST(QuestOrders, TheSecondUseOrderKnowsOnlyLighthouses) {
    QuestPlayer game;
    game.Open(MakeQuest("l. / >L"));
    SceneObject& hero = game->Find("Vorrin");
    // With this component gone, `ACTIVATE` has to be served by the hero's other use order. `Init`
    // comes after the removal so that the controller is set up without it.
    hero.Get<UseTestOrder>().DestroyComponent();
    hero.Get<OrderController>().Init();
    EXPECT_EQ(game.Play("ACTIVATE").stars, 3);
    // The lever lies right next to the hero, at his left, so it is within reach and still has to
    // stay untouched.
    EXPECT_FALSE(game.Played().GetQuestMap().FindOneAtPosition<QuestMapActivator>({0, 1})->IsActivated());
}

// Pairs a program row with the order and side that do the same when given directly. Both halves
// must match, or the replay drifts away from the walk.
struct Command {
    const char* row;
    Orders order;
    Orders side = Orders::HERE;
};

// Those listed twice are drawn more often.
const Command kCommands[] = {
    {"STEP 1", Orders::FORWARD},
    {"STEP 1", Orders::FORWARD},
    {"STEP MINUS 1", Orders::BACKWARD},
    {"JUMP", Orders::JUMP},
    {"JUMP", Orders::JUMP},
    {"TURN_LEFT", Orders::TURN_LEFT},
    {"TURN_RIGHT", Orders::TURN_RIGHT},
    {"PICK_UP", Orders::PICK},
    {"PICK_UP", Orders::PICK},
    {"ACTIVATE", Orders::USE},
    {"PLACE HERE", Orders::LEAVE},
    {"PLACE IN_FRONT", Orders::LEAVE, Orders::FRONT},
    {"PLACE BEHIND", Orders::LEAVE, Orders::BACK},
    {"PLACE ON_THE_LEFT", Orders::LEAVE, Orders::LEFT},
    {"PLACE ON_THE_RIGHT", Orders::LEAVE, Orders::RIGHT},
};

// Keyed by the names of the scene objects; a character without an entry here makes `at` throw.
const std::map<std::string, std::string> kSwitches = {{"Vorrin", "SWITCH_TO_VORRIN"},
                                                      {"Beaver1", "SWITCH_TO_RED_BEAVER"},
                                                      {"Beaver2", "SWITCH_TO_YELLOW_BEAVER"},
                                                      {"Beaver3", "SWITCH_TO_BLUE_BEAVER"}};

/// Gives the hero or a beaver a random order that it can carry out, and returns the rows that would do the same.
std::string GiveRandomOrder(Random& random) {
    const auto characters = Scenes::FindAll<OrderController>();
    // Draws again until an order can be carried out, so it relies on some character having one it
    // can execute.
    while (true) {
        // The hero is also among the characters of the second draw, so with one beaver on the
        // board he gets 0.7 + 0.3 / 2 = 85% of the draws.
        SceneObject& character = random.Chance(0.7f) ? *Scenes::FindWithTag("Vorrin") : random.Pick(characters)->object;
        const Command& command = random.Pick(kCommands);
        for (OrderComponent* component : character.GetAll<OrderComponent>()) {
            if (!component->CheckType(command.order) || !component->CanExecute(command.side)) continue;
            component->Execute(command.side);
            // The switch is written even if the character is already in control. That gives
            // exactly two rows for each order, which the replay counts on.
            return kSwitches.at(character.name) + "; " + command.row + "; ";
        }
    }
}

/// Takes the orders of the open quest one at a time.
class OrderWatch : public Tracked {
public:
    explicit OrderWatch(QuestPlayer& game) : game(game) {
        // A disabled commander starts no orders of its own; `Release` wakes it for a single frame.
        Commander::Find()->SetEnabled(false);
        Commander::Find()->onOrderExecution.Add(*this, [this] { isDone = true; });
    }

    /// False when a mechanism has lost the run, or carries the hero round and round.
    bool AwaitOrder() {
        const OrderController& hero = game->Find("Vorrin").Get<OrderController>();
        // An executed order is not enough: a belt or another mechanism may still be moving the
        // hero. The limit of 120 frames ends the wait if that never stops.
        for (int frame = 0; frame < 120 && (!isDone || hero.isInteracting); ++frame) game->Step();
        // Clears the flag even when the answer is false, so that an old signal cannot satisfy the
        // next wait.
        return std::exchange(isDone, false) && !hero.isInteracting;
    }

    /// Lets the commander start the program's next order.
    void Release() {
        Commander::Find()->SetEnabled(true);
        game->Step();
        Commander::Find()->SetEnabled(false);
    }

private:
    QuestPlayer& game;
    bool isDone = false;
};

// A program drawn blindly would end at its first refusal. So each is found by a random walk, and then compiled and run.
TEST(QuestOrders, KeepModelAndSceneInStepInRandomProgramsOnRandomQuests) {
    QuestPlayer game;
    game->frameSeconds = 0.26f;
    // The fixed seed makes each run of the test draw the same quests and orders.
    Random random(10);
    for (int round = 0; round < 40;) {
        const QuestPtr quest = MakeRandomQuest(random);
        // Quests without a hero are skipped before the round is counted, so 40 quests with one are
        // used.
        if (quest->GetQuestMap().FindObjectsOfClass(ElementClass::Character, CharacterSlot::Main).empty()) continue;
        ++round;
        const std::string stored = Describe(*quest);
        SCOPED_TRACE(stored);

        game.Open(quest);
        std::string program;
        std::vector<std::string> boards;
        for (OrderWatch walk(game); boards.size() < 30;) {
            const std::string rows = GiveRandomOrder(random);
            // Leaves before the rows are recorded, so the program holds only orders that came to
            // rest.
            if (!walk.AwaitOrder()) break;
            program += rows;
            boards.push_back(game.Whereabouts());
        }
        SCOPED_TRACE(program);
        if (boards.empty()) continue;

        // Brings back the starting position. The watch is made after this, since it needs the
        // commander of the newly opened scene, and before the start, so that no order slips past
        // it.
        game.Open(quest);
        OrderWatch run(game);
        LevelRun::Start(LevelRun::Split("BEGIN;" + program + "END"));
        // The start itself has to signal once before the first row is released.
        ASSERT_TRUE(run.AwaitOrder());
        for (const std::string& board : boards) {
            // The switch to the character, and then its order.
            for (int row = 0; row < 2; ++row) {
                run.Release();
                ASSERT_TRUE(run.AwaitOrder());
                ASSERT_EQ(game.Disagreement(), "");
            }
            // Compared only after both rows, because the walk recorded one board for each switch
            // and order together.
            ASSERT_EQ(game.Whereabouts(), board);
        }
        // Playing must not alter the quest that was handed in.
        ASSERT_EQ(Describe(*quest), stored);
    }
}

}  // namespace
