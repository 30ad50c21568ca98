/*
 * Checks the byte form of a quest in both directions: what is written, bit for bit, and what the
 * reader accepts or refuses. Expected streams are text made of ones and zeros, with spaces between
 * the fields. Pack turns such text into signed bytes, so a test can damage a field by replacing
 * text and still get past the signature check. Several tests start from kEveryClassBits, the
 * stream of MakeQuestWithEveryClass, and whole quests are compared through Describe.
 */
#include "quest/model/storage/QuestByteSerializer.h"

#include <algorithm>
#include <functional>

#include "base/Settings.h"
#include "base/Text.h"
#include "quest/model/QuestTesting.h"

namespace QuestModel {
namespace {

// MakeQuestWithEveryClass, worked out by hand.
constexpr std::string_view kEveryClassBits =
    "00000001 00000011 0110 0100 "               // version, environment, columns, rows
    "00000000 00000000 00000000 00000000 "       // reserved
    "0000 0001 0000 0000  1000 0000 0000 0000 "  // columns 0 and 1
    "0000 0000 0000 0000  1001 0000 0000 0000 "  // columns 2 and 3
    "1001 0000 0000 0000  0010 0000 0000 0100 "  // columns 4 and 5
    "00010000 "                                  // 16 objects
    "00101 010 0010 0001 1 "                     // lever C, on
    "00111 000 0001 0000 01 "                    // bridge, East
    "00001 000 0011 0000 "                       // island
    "00010 010 0100 0000 11 "                    // beaver B, West
    "00010 000 0000 0001 01 "                    // hero, East
    "00011 010 0000 0001 1 "                     // road, built
    "00000 111 0101 0011 "                       // obstacle H
    "00100 000 0001 0001 1 "                     // lighthouse, lit
    "00110 001 0011 0001 0 "                     // collectible B
    "01000 000 0100 0001 0 "                     // pickable
    "01001 000 0101 0001 "                       // drop zone
    "01010 000 0010 0010 11 0011 0010 0001 1 "   // conveyor, West, 3 long, lever at (2, 1), running
    "01011 011 0000 0011 "                       // teleport D
    "01011 011 0001 0011 "                       // its partner
    "01100 010 0010 0011 "                       // finish
    "01101 000 0100 0011 10 01 0010 "            // track, South, 1 lane, 2 long
    "00000001 00111 000 0000 0000 00 "           // backpack: a bridge, North
    "0010 00000 00001 00110 001 00000001 "       // one star: destination, 1 collectible B
    "0001 00011 00000101 00000011 "              // two stars: 3 if blocks
    "0001 00010 00001100 ";                      // three stars: 12 lines

/// The signed form of a stream given as ones and zeros.
Bytes Pack(std::string_view bits) {
    Bytes bytes;
    int length = 0;
    for (char bit : bits) {
        if (bit == ' ') continue;
        // Every eighth bit starts a new byte, so the unused high bits of the last one stay zero.
        if (length % 8 == 0) bytes.push_back(0);
        // The text gives a field from its highest bit down, but a byte is filled from its lowest
        // bit up. The version, 00000001, thus becomes 0x80, and 0011 0010, three columns and two
        // rows, becomes 0x4c.
        if (bit == '1') bytes.back() |= 1 << length % 8;
        ++length;
    }
    return QuestByteSerializer().SignByteArray(bytes);
}

// Leaves out the signature, the last four bytes, so that the expected text depends on the data
// alone and not on the salt.
std::string DataAsHex(const Quest& quest) {
    const Bytes bytes = QuestByteSerializer().Serialize(quest);
    return ToHex(ByteView(bytes).first(bytes.size() - 4));
}

// Strikes one random place. Half of the draws, 4 to 7, flip a single bit, which keeps most of the
// structure and gets deeper into the reader than coarser damage does. The data must not be empty,
// or there would be no place to draw.
void Damage(Bytes& data, Random& random) {
    const auto anyByte = [&] { return static_cast<std::uint8_t>(random.Next()); };
    const auto somewhere = data.begin() + random.Int(0, static_cast<int>(data.size()) - 1);
    switch (random.Int(0, 7)) {
        case 0: *somewhere = anyByte(); break;
        case 1: data.insert(somewhere, anyByte()); break;
        // The byte at the chosen place stays, so at least one is left for the next blow to hit.
        case 2: data.erase(somewhere + 1, data.end()); break;
        case 3: std::generate(somewhere, data.end(), anyByte); break;
        default: *somewhere ^= 1 << random.Int(0, 7);
    }
}

// The three readers below return the numbers a requirement holds in one common shape, so that a
// table can name them as functions. The cast to a reference throws std::bad_cast if the stream
// gave a requirement of another class.
std::pair<int, int> UsedBlocks(const QuestRequirement& requirement) {
    const auto& blocks = dynamic_cast<const QuestRequirementSolutionUsedBlocks&>(requirement);
    return {int(blocks.GetBlockType()), blocks.GetNumberOfRequiredBlocks()};
}

std::pair<int, int> ObjectsToComplete(const QuestRequirement& requirement) {
    const auto& objects = dynamic_cast<const QuestRequirementObjectCompletion&>(requirement);
    // Takes the number as it was stored. The slot has to be set, as it is for a requirement that
    // was read from a stream with a slot field.
    return {objects.GetObjectType().objectSlot->GetNumber(), objects.GetStoredRequired()};
}

std::pair<int, int> LineLimit(const QuestRequirement& requirement) {
    // There is only one number here, so the second is a fixed 0 to fit the common shape.
    return {dynamic_cast<const QuestRequirementSolutionLength&>(requirement).GetMaxNumberOfCodeLines(), 0};
}

}  // namespace

// The first quest has 108 bits: 24 of header, 32 reserved, 6 cells of 4, two counts of 8 and three
// of 4. That makes 14 bytes.
TEST(QuestBytes, SmallQuestsComeOutBitForBit) {
    Quest quest(2, 3);
    EXPECT_EQ(DataAsHex(quest), "80004c0000000000000000000000");
    // The first star's count is at bits 96 to 99, and a 1 there sets bit 3 of byte 12, hence the
    // 08. The destination adds only its class number, 5 zeros, and the 113 bits now need a 15th
    // byte.
    const auto destination = quest.GetRequirements().Add<QuestRequirementDestination>(OneStar, quest);
    EXPECT_EQ(DataAsHex(quest), "80004c000000000000000000080000");

    quest.GetRequirements().RemoveRequirement(OneStar, destination);
    quest.GetQuestMap().Add<QuestMapCharacter>({1, 0}, CharacterSlot::Main, East);
    quest.GetQuestMap().Add<QuestMapConveyor>({0, 1}, ConveyorSlot::A, East, 2);
    // The conveyor has no lever, which is written as 1111 for both coordinates. The zeros at the
    // end are the backpack's count and those of the three stars.
    EXPECT_EQ(QuestByteSerializer().Serialize(quest),
              Pack("00000001 00000000 0011 0010" + std::string(32 + 6 * 4, '0') + "00000010" +
                   "00010 000 0001 0000 01" + "01010 000 0000 0001 01 0010 1111 1111 0" + std::string(8 + 3 * 4, '0')));
}

TEST(QuestBytes, EveryClassComesOutBitForBit) {
    const QuestPtr quest = MakeQuestWithEveryClass();
    EXPECT_EQ(QuestByteSerializer().Serialize(*quest), Pack(kEveryClassBits));

    // With the default salt: posters that hang in classrooms must stay readable.
    const QuestPtr read = QuestByteSerializer().DeserializeFromBase64(
        "gMAmAAAAAIAAAQAAAAkACQAEIAhUhDkQhGBAEhgBUCzA4MoEiBkZCQiSUFQgmglrA2sjGxFbCCcBcgBAADICIgYFRgQDJeSknQ==");
    EXPECT_EQ(Describe(*read), Describe(*quest));

    // The lever must be linked as an object of the quest that was read, not just remembered as a
    // position: once it is taken off this map, the conveyor has to lose it.
    QuestMap& map = read->GetQuestMap();
    map.RemoveObject(map.FindOneAtPosition({2, 1}));
    EXPECT_FALSE(map.FindOneAtPosition<QuestMapConveyor>({2, 2})->HasActivator());
}

TEST(QuestBytes, RandomQuestsSurviveWritingAndReading) {
    const QuestByteSerializer serializer;
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        const QuestPtr quest = round == 0 ? MakeFullQuest() : MakeRandomQuest(random);
        ASSERT_EQ(Describe(*serializer.DeserializeFromBase64(serializer.SerializeToBase64(*quest))), Describe(*quest));
    }
}

TEST(QuestBytes, AnEnvironmentThatIsNotInstalledIsWrittenAsTheDefault) {
    struct OnlyOne : IQuestEnvironments {
        int ResolveId(int) const override { return 1; }
        const QuestEnvironment& Resolve(int) const override { throw std::logic_error("not needed for writing"); }
    } environments;
    IQuestEnvironments::shared = environments;
    EXPECT_TRUE(DataAsHex(Quest(2, 3, 77)).starts_with("80804c"));
}

TEST(QuestBytes, TheSignatureCoversEveryBitAndTheSalt) {
    const Bytes bytes = Pack(kEveryClassBits);
    // Runs over the whole array, including the four signature bytes at its end, so damage to the
    // signature itself is refused too.
    for (std::size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        Bytes flipped = bytes;
        flipped[bit / 8] ^= 1 << bit % 8;
        EXPECT_REFUSED(QuestByteSerializer().Deserialize(flipped), "Byte array signature validation failed.");
    }
    EXPECT_REFUSED(QuestByteSerializer().Deserialize(ByteView(bytes).first(15)), "Too short byte array");
    // The same bytes are refused once the salt differs, so the salt is part of what gets signed.
    Settings::Set("questSalt", "else");
    EXPECT_REFUSED(QuestByteSerializer().Deserialize(bytes), "Byte array signature validation failed.");
}

TEST(QuestBytes, TheReaderSaysWhatIsWrong) {
    // Each case swaps one piece of kEveryClassBits and names the reader's complaint. The sound
    // text must match the stream's spacing exactly, because the swap happens before Pack drops the
    // spaces. For example, the conveyor starts at (2, 2) and runs West over 3 cells; a length of
    // 0100 would take it to x = -1, off the map. A lever at 1111 0001 is refused as well, since
    // only 1111 in both coordinates means that there is none.
    const struct {
        std::string_view sound, damaged, message;
    } cases[] = {
        {"00000011 0110 0100", "00000011 0110 1011", "Invalid rows value"},
        {"00000011 0110 0100", "00000011 1111 0100", "Invalid cols value"},
        {"0000 0000 0000 0000  1001", "0000 0000 0000 0000  1101", "Invalid quest: unknown terrain class 3."},
        {"0000 0000 0000 0000  1001", "0000 0000 0000 0000  1010", "Invalid quest: unknown terrain slot 2."},
        {"00001 000 0011 0000", "01110 000 0011 0000", "Invalid quest: unknown object class 14."},
        {"00001 000 0011 0000", "00001 001 0011 0000", "Invalid quest: unknown object slot 1."},
        {"00001 000 0011 0000", "00001 000 0110 0000", "Invalid quest: an object lies off the map."},
        {"00001 000 0011 0000", "00001 000 0011 0010", "Invalid quest"},
        {"11 0011 0010 0001", "11 0001 0010 0001", "Length of conveyor has to be at least 2"},
        {"11 0011 0010 0001", "11 0100 0010 0001", "Invalid quest: an object lies off the map."},
        {"11 0011 0010 0001", "11 0011 0001 0001",
         "Invalid quest: a conveyor is linked to something that is no lever."},
        {"11 0011 0010 0001", "11 0011 1111 0001",
         "Invalid quest: a conveyor is linked to something that is no lever."},
        {"10 01 0010", "10 00 0010", "Number of tracks has to be between 1 and 3"},
        {"10 01 0010", "10 01 0001", "Length of track has to be at least 2"},
        {"00000001 00111", "00000001 00010", "Inventory cannot hold a QuestMapCharacter."},
        {"00010 00001100", "00100 00001100", "Invalid quest: unknown requirement class 4."},
        {"00010 00001100", "00010", "Invalid quest: the data ends before its required count."},
    };
    for (const auto& [sound, damaged, message] : cases) {
        const Bytes bytes = Pack(Text::Replace(kEveryClassBits, sound, damaged));
        EXPECT_REFUSED(QuestByteSerializer().Deserialize(bytes), message) << damaged;
    }
}

// Other devices write what this game would never set, and their quests must still open and play.
TEST(QuestBytes, EveryNumberThatFitsARequirementsFieldIsReadAsItStands) {
    // A solution with 60 lines, and 2 blocks of each type from 0 to 7. Types from 8 on count as
    // none, so a type the game does not know fails if it asks for any block and passes if it asks
    // for 0.
    struct Program : IQuestSolution {
        int GetNumberOfCodeLines() const override { return 60; }
        int GetNumberOfBlocks(SolutionBlockType type) const override { return int(type) < 8 ? 2 : 0; }
    };
    // The numbers lie outside or at the edge of what the game itself would set. The object case
    // asks for three roads of slot 7, while the map has one road, of slot 2, and still has to
    // pass.
    const struct {
        std::string_view stored;
        std::function<std::pair<int, int>(const QuestRequirement&)> value;
        std::pair<int, int> expected;
        bool isPassed;
    } cases[] = {
        {"0001 00011 00001000 00000011", UsedBlocks, {8, 3}, false},
        {"0001 00011 11111111 00000000", UsedBlocks, {255, 0}, true},
        {"0001 00011 00000000 11001000", UsedBlocks, {0, 200}, false},
        {"0001 00011 00000111 00000010", UsedBlocks, {7, 2}, true},
        {"0001 00010 11001000", LineLimit, {200, 0}, true},
        {"0001 00001 00011 111 00000011", ObjectsToComplete, {7, 3}, true},
        {"0001 00010 00110011", LineLimit, {51, 0}, false},
    };
    const std::string_view twoStars = "0001 00011 00000101 00000011 ";
    // The requirement replaces the only one for two stars, so it is found at index 0 there. The
    // space added at the end keeps the text in the form of the stream.
    for (const auto& [stored, value, expected, isPassed] : cases) {
        const Bytes bytes = Pack(Text::Replace(kEveryClassBits, twoStars, std::string(stored) + " "));
        const QuestPtr quest = QuestByteSerializer().Deserialize(bytes);
        const RequirementPtr requirement = quest->GetRequirements().GetRequirements(TwoStars).at(0);
        EXPECT_EQ(value(*requirement), expected) << stored;
        // The program has to be processed before IsPassed is asked.
        requirement->Process(Program());
        EXPECT_EQ(requirement->IsPassed(), isPassed) << stored;
        // Writing must give back the very bytes that were read, so a number may not be clamped or
        // corrected on the way in.
        EXPECT_EQ(QuestByteSerializer().Serialize(*quest), bytes) << stored;
    }
}

TEST(QuestBytes, TheWriterRefusesWhatCouldNotBeReadBack) {
    // The counts are the first that do not fit their fields: 256 for eight bits and 16 for four.
    // The last two cases have nothing to write, as one kind has no slot and one lever has no
    // position on the map.
    const struct {
        void (*spoil)(Quest&);
        std::string_view complaint;
    } cases[] = {
        {[](Quest& quest) {
             quest.GetQuestMap().Add<QuestMapTeleport>({0, 0}, TeleportSlot::A);
         },
         "has to be valid"},
        {[](Quest& quest) { quest.SetQuestEnvironment(256); }, "environment id, 256,"},
        {[](Quest& quest) {
             for (int i = 0; i < 256; ++i)
                 quest.GetInventory().AddItem(std::make_shared<QuestMapBridge>(BridgeSlot::A, East));
         },
         "backpack count, 256,"},
        {[](Quest& quest) {
             for (int i = 0; i < 16; ++i) quest.GetRequirements().Add<QuestRequirementDestination>(TwoStars, quest);
         },
         "requirement count, 16,"},
        {[](Quest& quest) {
             const QuestMapObjectType kind(ElementClass::Pickable, PickableSlot::A);
             quest.GetRequirements().Add<QuestRequirementObjectCompletion>(OneStar, quest, kind, -1);
         },
         "required count, -1,"},
        {[](Quest& quest) {
             quest.GetRequirements().Add<QuestRequirementObjectCompletion>(OneStar, quest, ElementClass::Pickable, 1);
         },
         "no slot of QuestMapPickable"},
        {[](Quest& quest) {
             const auto lever = std::make_shared<QuestMapActivator>(ActivatorSlot::A);
             quest.GetQuestMap().Add<QuestMapConveyor>({0, 0}, ConveyorSlot::A, East, 2, lever);
         },
         "lever that is not on the map"},
    };
    for (const auto& [spoil, complaint] : cases) {
        // One row of two cells is just big enough to be read back, so each refusal comes from what
        // the case spoiled and not from the size.
        Quest quest(1, 2);
        spoil(quest);
        const std::string refusal = RefusalOf([&] { QuestByteSerializer().Serialize(quest); });
        EXPECT_TRUE(Text::Contains(refusal, complaint)) << refusal;
    }
    // An empty quest of one cell takes 88 bits, 11 bytes, and 15 with the signature, which the
    // reader calls too short. A second cell brings it to 92 bits, 12 bytes, and 16 in all.
    // EXPECT_REFUSED gives "accepted" when nothing is thrown.
    EXPECT_REFUSED(QuestByteSerializer().Serialize(Quest(1, 1)),
                   "Cannot write the quest: it is too small to be read back.");
    EXPECT_REFUSED(QuestByteSerializer().Deserialize(QuestByteSerializer().Serialize(Quest(1, 2))), "accepted");
}

// The salt is no secret, and anybody can print a QR code.
TEST(QuestBytes, DamagedDataWithAGoodSignatureGivesAValidQuestOrAnException) {
    const QuestByteSerializer serializer;
    Random random(2);
    int accepted = 0;
    int refused = 0;
    for (int round = 0; round < 100; ++round) {
        const Bytes sound = serializer.Serialize(round % 2 ? *MakeRandomQuest(random) : *MakeQuestWithEveryClass());
        for (int attempt = 0; attempt < 100; ++attempt) {
            // The old signature is cut off before the blows and a new one is made afterwards.
            // Otherwise nearly all damage would stop at the signature check and never reach the
            // code that reads the fields.
            Bytes data(sound.begin(), sound.end() - 4);
            for (int blows = random.Int(1, 3); blows > 0; --blows) Damage(data, random);

            QuestPtr quest;
            try {
                quest = serializer.Deserialize(serializer.SignByteArray(data));
            } catch (const QuestException&) {
                ++refused;
                continue;
            }
            ++accepted;
            // Whatever the reader accepts must obey the map's rules, even if it is no longer the
            // quest that was written.
            ASSERT_TRUE(quest->GetQuestMap().IsValid()) << ToHex(data);
            // Play starts from a copy through the byte form, which only a quest of one cell can be too small for.
            if (quest->GetQuestMap().GetArea().Cells().size() == 1) continue;
            ASSERT_EQ(Describe(*serializer.Deserialize(serializer.Serialize(*quest))), Describe(*quest)) << ToHex(data);
        }
    }
    // Of the 10,000 attempts, a fair number must end each way. If nearly all were refused, or
    // nearly all accepted, the checks above would prove little.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace QuestModel
