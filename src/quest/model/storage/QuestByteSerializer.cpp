/*
 * Turns a quest into signed bytes and back. Header, terrain, map objects, backpack and
 * requirements go through one bit stream, and nothing in it marks where a section starts, so both
 * directions must handle the sections in the same order. Later sections also lean on earlier ones:
 * the size in the header tells how many tiles follow, and objects and requirements are read
 * against the quest built so far. Both directions refuse a quest that is not valid.
 */
#include "quest/model/storage/QuestByteSerializer.h"

#include <algorithm>

#include "base/Crypto.h"
#include "base/Settings.h"
#include "quest/model/QuestException.h"
#include "quest/model/storage/SerializationDefinitions.h"

namespace QuestModel {
namespace {

constexpr int kFormatVersion = 1;
constexpr std::size_t kSaltLength = 4;
constexpr std::size_t kSignatureLength = 4;
// Counts the signature too, so the data alone has at least 12 bytes. The header takes 7 of them.
constexpr std::size_t kShortestSignedForm = 16;

constexpr BitField kVersion{"version", 8};
constexpr BitField kEnvironment{"environment id", 8};
// Four bits hold at most 15, so a map with 16 columns or rows makes the writer throw.
constexpr BitField kSize{"size", 4};
constexpr BitField kReservedHalf{"reserved bits", 16};
constexpr BitField kObjectCount{"object count", 8};
constexpr BitField kItemCount{"backpack count", 8};
constexpr BitField kRequirementCount{"requirement count", 4};

void SerializeHeader(BitWriter& out, const Quest& quest) {
    out.Write(kVersion, kFormatVersion);
    out.Write(kEnvironment, quest.GetQuestEnvironmentId());
    out.Write(kSize, quest.GetQuestMap().GetCols());
    out.Write(kSize, quest.GetQuestMap().GetRows());
    // The 32 reserved bits go as two halves, since one read takes at most 31 bits.
    out.Write(kReservedHalf, 0);
    out.Write(kReservedHalf, 0);
}

QuestPtr DeserializeHeader(BitReader& in) {
    in.Read(kVersion);
    const int environmentId = in.Read(kEnvironment);
    const int cols = in.Read(kSize);
    const int rows = in.Read(kSize);
    in.Read(kReservedHalf);
    in.Read(kReservedHalf);
    // The stream has the columns first, the constructor takes the rows first.
    return std::make_shared<Quest>(rows, cols, environmentId);
}

void SerializeTerrain(BitWriter& out, const QuestMap& map) {
    // Tiles are stored without coordinates. Their place follows from the order of `Cells`, which
    // the reader walks in the same way.
    for (Vector2Int cell : map.GetArea().Cells()) WriteTerrainTile(out, map.GetTerrainTileAt(cell));
}

void DeserializeTerrain(BitReader& in, QuestMap& map) {
    for (Vector2Int cell : map.GetArea().Cells()) map.SetTerrainTile(cell, ReadTerrainTile(in));
}

void SerializeQuestMap(BitWriter& out, const QuestMap& map) {
    out.Write(kObjectCount, std::ssize(map.GetAllObjects()));
    for (const ObjectPtr& object : map.GetAllObjects()) WriteObject(out, *object, map);
}

void DeserializeQuestMap(BitReader& in, QuestMap& map) {
    // Objects join the map one at a time, so `ReadObject` sees just those read earlier. A
    // conveyor's lever has to be among them.
    for (int left = in.Read(kObjectCount); left > 0; --left) {
        const auto [object, position] = ReadObject(in, map);
        // The object has not been placed yet, so its boundaries are worked out for the position
        // that was read.
        if (!map.CheckBoundaries(object->GetBoundariesRelativeTo(position))) {
            throw QuestException("Invalid quest: an object lies off the map.");
        }
        // Forced, as an object may rest on one that is yet to be read: the hero on his beaver, say.
        map.AddObject(position, object, /*force=*/true);
    }
}

void SerializeInventory(BitWriter& out, const Quest& quest) {
    const ObjectList& items = quest.GetInventory().GetAllItems();
    out.Write(kItemCount, std::ssize(items));
    for (const ObjectPtr& item : items) WriteObject(out, *item, quest.GetQuestMap());
}

void DeserializeInventory(BitReader& in, Quest& quest) {
    for (int left = in.Read(kItemCount); left > 0; --left) {
        const auto [item, position] = ReadObject(in, quest.GetQuestMap());
        // Items are stored in the same form as map objects, position included. It is set directly,
        // because the item goes into the backpack and not onto the map.
        item->ForceMoveTo(position);
        quest.GetInventory().AddItem(item);
    }
}

void SerializeQuestRequirements(BitWriter& out, const Quest& quest) {
    // A count is written for each rate, also when it is 0, and the rate itself is not. Reordering
    // `kRates` would therefore move stored requirements to another rate.
    for (auto rate : QuestRequirements::kRates) {
        const RequirementList& requirements = quest.GetRequirements().GetRequirements(rate);
        out.Write(kRequirementCount, std::ssize(requirements));
        for (const RequirementPtr& requirement : requirements) WriteRequirement(out, *requirement, quest);
    }
}

void DeserializeQuestRequirements(BitReader& in, Quest& quest) {
    for (auto rate : QuestRequirements::kRates) {
        for (int left = in.Read(kRequirementCount); left > 0; --left) {
            quest.GetRequirements().AddRequirement(rate, ReadRequirement(in, quest));
        }
    }
}

}  // namespace

QuestByteSerializer::QuestByteSerializer() : hashSalt(Settings::Get("questSalt")) {
    if (hashSalt.size() != kSaltLength) throw QuestException("The setting \"questSalt\" must be 4 bytes long.");
}

Bytes QuestByteSerializer::Serialize(const Quest& quest) const {
    if (!quest.IsValid()) throw QuestException("Serialized quest has to be valid.");

    BitWriter out;
    SerializeHeader(out, quest);
    SerializeTerrain(out, quest.GetQuestMap());
    SerializeQuestMap(out, quest.GetQuestMap());
    SerializeInventory(out, quest);
    SerializeQuestRequirements(out, quest);

    Bytes bytes = SignByteArray(out.GetBytes());
    // A valid quest can still come out shorter than `Deserialize` accepts. Refusing it here keeps
    // it from being stored in a form that cannot be loaded.
    if (bytes.size() < kShortestSignedForm)
        throw QuestException("Cannot write the quest: it is too small to be read back.");
    return bytes;
}

std::string QuestByteSerializer::SerializeToBase64(const Quest& quest) const {
    return ToBase64(Serialize(quest));
}

QuestPtr QuestByteSerializer::Deserialize(ByteView bytes) const {
    // Has to come before the subtraction below, which would wrap round for fewer than 4 bytes.
    if (bytes.size() < kShortestSignedForm) throw QuestException("Too short byte array");
    const ByteView data = bytes.first(bytes.size() - kSignatureLength);
    // Signs the data part anew and compares the whole result, so a change in either the data or
    // the signature is noticed.
    if (!std::ranges::equal(bytes, SignByteArray(data)))
        throw QuestException("Byte array signature validation failed.");

    BitReader in(data);
    QuestPtr quest = DeserializeHeader(in);
    DeserializeTerrain(in, quest->GetQuestMap());
    DeserializeQuestMap(in, quest->GetQuestMap());
    DeserializeInventory(in, *quest);
    DeserializeQuestRequirements(in, *quest);

    // Objects were forced onto the map, so the quest can only be judged as a whole here, when
    // everything has been read.
    if (!quest->IsValid()) throw QuestException("Invalid quest");
    return quest;
}

QuestPtr QuestByteSerializer::DeserializeFromBase64(std::string_view text) const {
    return Deserialize(FromBase64(text));
}

Bytes QuestByteSerializer::SignByteArray(ByteView data) const {
    std::string bytes(AsText(data));
    // The salt goes into the digest but not into the result: 12 bytes of data give 16, the last 4
    // being the start of the digest.
    const Bytes digest = Md5(AsBytes(bytes + hashSalt));
    bytes += AsText(digest).substr(0, kSignatureLength);
    return {bytes.begin(), bytes.end()};
}

}  // namespace QuestModel
