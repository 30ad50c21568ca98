/*
 * Checks where objects may be placed on a map and which validation errors a finished quest
 * reports. Boards are written as strings: `Make` turns a letter into an object and `Paint` turns
 * signs into terrain. The placement tests mostly ask `FitsInTheMiddle` about the centre of a
 * three-cell row, while the last test fills a longer row and a backpack and compares the text from
 * `DescribeErrors`. Objects are forced onto the map where a test needs a position that the rules
 * would refuse.
 */
#include "base/Text.h"
#include "quest/model/QuestTesting.h"

namespace QuestModel {
namespace {

/// One letter for each kind of object; the long ones lie from West to East.
ObjectPtr Make(char letter) {
    switch (letter) {
        case 'H': return std::make_shared<QuestMapCharacter>(CharacterSlot::Main, North);
        case 'A': return std::make_shared<QuestMapCharacter>(CharacterSlot::A, North);
        case 'B': return std::make_shared<QuestMapCharacter>(CharacterSlot::B, North);
        case 'C': return std::make_shared<QuestMapCharacter>(CharacterSlot::C, North);
        case 'o': return std::make_shared<QuestMapObstacle>(ObstacleSlot::C);
        case 'i': return std::make_shared<QuestMapIsland>(IslandSlot::A);
        case 'x': return std::make_shared<QuestMapCheckpoint>(CheckpointSlot::X);
        case 'L': return std::make_shared<QuestMapActivableCheckpoint>(ActivableCheckpointSlot::A);
        case 'l': return std::make_shared<QuestMapActivator>(ActivatorSlot::D);
        case 'c': return std::make_shared<QuestMapCollectible>(CollectibleSlot::A);
        case 'p': return std::make_shared<QuestMapPickable>(PickableSlot::A);
        // Pickables made with this flag need no drop zone: the row `pdP` with `p` in the backpack
        // asks for two zones, one for each plain `p`.
        case 'P': return std::make_shared<QuestMapPickable>(PickableSlot::A, true);
        case 'd': return std::make_shared<QuestMapDropZone>(PickableSlot::A);
        case 't': return std::make_shared<QuestMapTeleport>(TeleportSlot::B);
        case 'e': return std::make_shared<QuestMapSpecial>(SpecialSlot::EnvelopeA);
        case 'f': return std::make_shared<QuestMapSpecial>(SpecialSlot::Finish);
        case '=': return std::make_shared<QuestMapBridge>(BridgeSlot::A, East);
        case '>': return std::make_shared<QuestMapConveyor>(ConveyorSlot::A, East, 2);
        // Takes any letter not listed above; the tables write it as `T`.
        default: return std::make_shared<QuestMapTrack>(TrackSlot::A, East, 1, 2);
    }
}

/// Paints the map's only row: '.' is plain, '^' a hill and '~' water.
void Paint(QuestMap& map, std::string_view ground) {
    for (int x = 0; x < std::ssize(ground); ++x) {
        if (ground[x] == '^') map.SetTerrainTile({x, 0}, QuestMapTerrainHill());
        if (ground[x] == '~') map.SetTerrainTile({x, 0}, QuestMapTerrainWater(WaterSlot::Secondary));
    }
}

// Occupants are forced in, so pairs that the rules forbid can be set up too. The object asked
// about is never added to the map, so the answer is about a newcomer.
bool FitsInTheMiddle(char letter, std::string_view ground, std::string_view occupants) {
    QuestMap map(1, 3);
    Paint(map, ground);
    for (char occupant : occupants) map.AddObject({1, 0}, Make(occupant), /*force=*/true);
    return map.CanBePlacedAt({1, 0}, *Make(letter));
}

// Writes errors in the order reported, as the class name without its prefix and then the kind of
// error. `Character 2>1` means that two exist where at most one may, and `DropZone 1<2` that one
// exists where two are needed.
std::string DescribeErrors(const Quest& quest) {
    std::vector<std::string> lines;
    for (const auto& error : quest.GetValidationErrors()) {
        std::string text = GetClassName(error->GetQuestMapObjectType().objectClass);
        if (dynamic_cast<const QuestErrorObjectOutsideMap*>(error.get())) text += " outside";
        if (dynamic_cast<const QuestErrorObjectNotAllowedAtPosition*>(error.get())) text += " misplaced";
        if (auto* many = dynamic_cast<const QuestErrorTooManyObjectInstances*>(error.get())) {
            text += Text::Format(" {0}>{1}", many->GetExistingCount(), many->GetMaxRequired());
        }
        if (auto* few = dynamic_cast<const QuestErrorNotEnoughtObjectInstances*>(error.get())) {
            text += Text::Format(" {0}<{1}", few->GetExistingCount(), few->GetMinRequired());
        }
        lines.push_back(Text::Replace(text, "QuestMap", ""));
    }
    return Text::Join(lines, ", ");
}

}  // namespace

// For each ground, the lists name the kinds that fit on an empty cell, those the hero may be put
// on, and those that may be put where the hero stands. A pair without the hero never fits. On
// water the last two differ: the hero can stand on a bridge, but no bridge can be slid under him
// there, as its ends would be wet.
TEST(QuestRules, OnlyTheHeroSharesACell) {
    constexpr std::string_view kEveryKind = "HABCoixLlcpdtf=>T";
    const struct {
        const char* ground;
        std::string_view alone, carryingTheHero, joiningTheHero;
    } cases[] = {
        {"...", "HoxLlcpdtf=>T", "xcpd=T", "xcpd=T"},
        {"^^^", "HoxLlcpdtf=", "xcpd=", "xcpd="},
        {"~~~", "ABCi", "ABC=", "ABC"},
    };
    for (const auto& [ground, alone, carryingTheHero, joiningTheHero] : cases) {
        for (char letter : kEveryKind) {
            EXPECT_EQ(FitsInTheMiddle(letter, ground, ""), alone.find(letter) != alone.npos) << letter << ground;
            for (char other : kEveryKind) {
                const bool expected = (letter == 'H' && carryingTheHero.find(other) != alone.npos) ||
                                      (other == 'H' && joiningTheHero.find(letter) != alone.npos);
                EXPECT_EQ(FitsInTheMiddle(letter, ground, {&other, 1}), expected)
                    << letter << " on " << other << ground;
            }
        }
    }
    // A checkpoint may join the hero, but not once a collectible shares the cell with him.
    EXPECT_FALSE(FitsInTheMiddle('x', "...", "Hc"));
    // The conveyor is two cells long, so the hill under its far cell rules it out.
    EXPECT_FALSE(FitsInTheMiddle('>', "..^", ""));
}

TEST(QuestRules, ABridgeRestsOnTwoDryEndsOfOneLevel) {
    // The hero in the middle doesn't hinder a bridge, even over water; the last check shows that
    // another character does.
    for (const char* ground : {".~.", "^.^", "^~^"}) EXPECT_TRUE(FitsInTheMiddle('=', ground, "H")) << ground;
    // In turn: ends of unequal level twice, a wet end on the west, on the east and on both sides,
    // and a hill in the middle that rises above the ends.
    for (const char* ground : {".~^", "^..", "~..", "..~", "~.~", ".^."}) {
        EXPECT_FALSE(FitsInTheMiddle('=', ground, "")) << ground;
    }
    EXPECT_FALSE(FitsInTheMiddle('=', ".~.", "A"));
}

// One lever is the limit. A lever that moves is not counted against itself, and the last argument
// of `CanBePlacedAt` names an object that is left out of the count because the new one replaces
// it.
TEST(QuestRules, AKindAtItsLimitCanBeMovedOrReplacedButNotAdded) {
    QuestMap map(1, 3);
    const ObjectPtr lever = Make('l');
    map.AddObject({0, 0}, lever);
    EXPECT_TRUE(lever->CanMoveTo({1, 0}));
    EXPECT_TRUE(map.CanBePlacedAt({0, 0}, *Make('l'), lever.get()));
    EXPECT_FALSE(map.CanBePlacedAt({1, 0}, *Make('l')));
}

TEST(QuestRules, ErrorsComeInAFixedOrderAndDecideValidity) {
    // In the longest row the belt starts in the last of 8 columns and sticks out, the island lies
    // on dry ground, and the lone `p` has no drop zone. An empty error list doesn't make a quest
    // playable: `He` is valid, yet offers nothing to achieve.
    const struct {
        std::string_view row, backpack, errors;
        bool playable = false;
    } cases[] = {
        {"", "", ""},
        {"He", "=", ""},
        {"f", "", "", true},
        {"L", "", "", true},
        {"d", "p", "", true},
        {"ttP", "P", ""},
        {"HHf", "", "Character 2>1"},
        {"ttt", "", "Teleport 3>2"},
        {"pdP", "p", "DropZone 1<2"},
        {"plltiHH>", "",
         "Conveyor outside, Island misplaced, Character 2>1, Teleport 1<2, Activator 2>1, DropZone 0<1"},
    };
    for (const auto& [row, backpack, errors, playable] : cases) {
        SCOPED_TRACE(row);
        Quest quest(1, 8);
        for (int x = 0; x < std::ssize(row); ++x) quest.GetQuestMap().AddObject({x, 0}, Make(row[x]), /*force=*/true);
        // Backpack items count as well: in the `pdP` row the second `p` comes from here.
        for (char letter : backpack) quest.GetInventory().AddItem(Make(letter));

        EXPECT_EQ(DescribeErrors(quest), errors);
        EXPECT_EQ(quest.IsValid(), errors.empty());
        // A shortage of drop zones is an error of the quest but not of the map. It is listed last,
        // so text that starts with it holds no other error.
        EXPECT_EQ(quest.GetQuestMap().IsValid(), errors.empty() || errors.starts_with("DropZone"));
        EXPECT_EQ(quest.IsPlayable(), playable);
    }
}

}  // namespace QuestModel
