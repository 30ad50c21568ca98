/*
 * Lays out tiles, objects and requirements bit by bit, guided by tables whose rows tie a class id
 * to a class and, for objects and requirements, its fields. Writing finds the row by class and
 * stores its id, then the fields; reading finds the row by id and passes the fields to the
 * constructor. One row serves both directions, so they stay in step. Ids, field order and widths
 * make up the stored format: changing them in a row changes the meaning of data that already
 * exists.
 */
#include "quest/model/storage/SerializationDefinitions.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "base/Text.h"
#include "quest/model/QuestException.h"
#include "quest/model/QuestMapObjects.h"

namespace QuestModel {
namespace {

// Two bits leave room for ids 0 to 3. A wider field would shift all that follows it in the stream.
constexpr BitField kTerrainClass{"terrain class", 2};
constexpr BitField kTerrainSlot{"terrain slot", 2};
constexpr BitField kObjectClass{"object class", 5};
// Three bits allow slot numbers up to 7; a higher one makes the writer throw.
constexpr BitField kObjectSlot{"object slot", 3};
constexpr BitField kRequirementClass{"requirement class", 5};
constexpr BitField kCoordinate{"position", 4};
// Stands for "no lever" in a conveyor's link. 15 is the highest number that a 4-bit coordinate can
// hold.
constexpr Vector2Int kNoActivator{15, 15};

[[noreturn]] void ThrowUnknown(BitField field, int number) {
    throw QuestException(Text::Format("Invalid quest: unknown {0} {1}.", field.name, number));
}

// The class must be known first, since a slot number has a meaning only within its class. A number
// that the class does not have is refused.
SlotValue ReadSlot(BitReader& in, BitField field, ElementClass elementClass) {
    const int number = in.Read(field);
    const auto slot = SlotValue::Find(elementClass, number);
    if (!slot) ThrowUnknown(field, number);
    return *slot;
}

void WritePosition(BitWriter& out, Vector2Int cell) {
    out.Write(kCoordinate, cell.x);
    out.Write(kCoordinate, cell.y);
}

Vector2Int ReadPosition(BitReader& in) {
    const int x = in.Read(kCoordinate);
    return {x, in.Read(kCoordinate)};
}

// The kinds of field. Each writes and reads one value; `context` is the map for an object, the quest for a requirement.

/// A number, a flag or an enumeration. Every value that fits the field is read as it stands.
template <class Value>
struct Number {
    BitField field;

    void Write(BitWriter& out, Value value, const auto& /*context*/) const {
        // The range is left to the writer, which throws for a negative or too large number: a
        // length of 16 does not fit in 4 bits.
        out.Write(field, static_cast<int>(value));
    }
    Value Read(BitReader& in, const auto& /*context*/) const { return static_cast<Value>(in.Read(field)); }
};

/// The cell of a lever on the map.
struct ActivatorLink {
    void Write(BitWriter& out, const std::shared_ptr<QuestMapActivator>& lever, const QuestMap& map) const {
        // Only the cell is stored, so a lever that is not on the map could not be found again by
        // it. A conveyor without a lever is fine and gets the marker cell.
        if (lever && !map.Contains(*lever)) {
            throw QuestException("Cannot write the quest: a conveyor is linked to a lever that is not on the map.");
        }
        WritePosition(out, lever ? lever->GetPosition() : kNoActivator);
    }
    std::shared_ptr<QuestMapActivator> Read(BitReader& in, const QuestMap& map) const {
        const Vector2Int cell = ReadPosition(in);
        if (cell == kNoActivator) return nullptr;
        // The cell comes from the stream and may lie outside a smaller map, such as column 12 on a
        // map of 10, so it is checked before the map is searched.
        const auto lever = map.CheckPosition(cell) ? map.FindOneAtPosition<QuestMapActivator>(cell) : nullptr;
        if (!lever) throw QuestException("Invalid quest: a conveyor is linked to something that is no lever.");
        return lever;
    }
};

/// An object's class and slot.
struct ObjectKind {
    void Write(BitWriter& out, const QuestMapObjectType& type, const Quest& quest) const;
    QuestMapObjectType Read(BitReader& in, const Quest& quest) const;
};

constexpr Number<bool> kFlag{{"flag", 1}};
constexpr Number<Utils::Direction> kDirection{{"direction", 2}};
constexpr Number<int> kLength{{"length", 4}};
constexpr Number<int> kLanes{{"lane count", 2}};
constexpr Number<int> kCount{{"required count", 8}};
// Other devices may know more types of block than this game does.
constexpr Number<SolutionBlockType> kBlockType{{"block type", 8}};

/// One stored field of a class: how to get it, and its kind.
template <class Getter, class Kind>
struct FieldSD {
    // Whatever `std::invoke` can call on the object; the tables use pointers to member functions.
    Getter get;
    Kind kind;
};

/// One class of the family `Base`. Its fields are stored in the order in which its constructor takes them, after
/// `Head`.
template <class Base, class Head, class Context>
struct ClassSD {
    int classId;
    // The key by which `WriteRequirement` finds its row. Objects are looked up by `objectClass`
    // instead.
    std::type_index classType;
    std::function<void(BitWriter&, const Base&, const Context&)> writeFields;
    // Gets the head, which has been read or supplied already, and builds the finished object from
    // it and the remaining fields.
    std::function<std::shared_ptr<Base>(BitReader&, const Head&, const Context&)> readFields;

    /// `firstArgument` turns the head into what the constructor starts with.
    template <class T, class... Fields>
    static ClassSD Of(int classId, auto firstArgument, Fields... fields) {
        // The fields are captured by value, as the function outlives this call inside a table. The
        // cast to `T` relies on the caller having picked the row by the object's own class. The
        // fold writes the fields from left to right, the order in which they are read.
        const auto write = [=]([[maybe_unused]] BitWriter& out, [[maybe_unused]] const Base& object,
                               [[maybe_unused]] const Context& context) {
            (fields.kind.Write(out, std::invoke(fields.get, static_cast<const T&>(object)), context), ...);
        };
        const auto read = [=]([[maybe_unused]] BitReader& in, const Head& head,
                              [[maybe_unused]] const Context& context) {
            // Receives the head's argument and the field values in table order, so a row must list
            // its fields just as the constructor takes them.
            const auto make = [&](auto... values) {
                // What the stream holds is kept as it stands, also where this game could not set it so.
                if constexpr (std::is_constructible_v<T, decltype(firstArgument(head)), decltype(values)...,
                                                      AsStored>) {
                    // Decided for each class at compile time: a constructor that accepts a
                    // trailing `AsStored` gets it, and other classes are built from the values
                    // alone.
                    return std::make_shared<T>(firstArgument(head), values..., AsStored{});
                } else {
                    return std::make_shared<T>(firstArgument(head), values...);
                }
            };
            // The braces make the reads run from left to right.
            return std::apply(make,
                              std::tuple<decltype(fields.kind.Read(in, context))...>{fields.kind.Read(in, context)...});
        };
        return {classId, typeid(T), write, read};
    }
};

// For objects the head is the slot, and the map is the context in which levers are looked up.
struct ObjectSD : ClassSD<QuestMapObject, SlotValue, QuestMap> {
    ElementClass objectClass;
};
using RequirementSD = ClassSD<QuestRequirement, Quest, Quest>;

// The constructor wants the slot in the class's own type. `ReadObject` has already looked the
// number up in the class of the same row, so the conversion gets a slot that belongs to it.
template <class T>
ObjectSD Object(int classId, auto... fields) {
    return {ObjectSD::Of<T>(
                classId, [](SlotValue slot) { return slot.As<typename T::Slot>(); }, fields...),
            T::kClass};
}

// The quest is passed on through `std::cref`, because a lambda that returned it plainly would
// return a copy, and the requirement would be built on that copy.
template <class T>
RequirementSD Requirement(int classId, auto... fields) {
    return RequirementSD::Of<T>(
        classId, [](const Quest& quest) { return std::cref(quest); }, fields...);
}

// Tiles have no fields beyond class and slot, so a row needs no functions to write or read them.
struct TerrainSD {
    int classId;
    ElementClass terrainClass;
};

// Every tile is stored as class and slot.
constexpr TerrainSD kQuestMapTerrainSDs[] = {
    {0, ElementClass::TerrainPlain},
    {1, ElementClass::TerrainHill},
    {2, ElementClass::TerrainWater},
};

// Every object starts with class, slot and position.
// clang-format off
const ObjectSD kQuestMapObjectSDs[] = {
    Object<QuestMapObstacle>(0),
    Object<QuestMapIsland>(1),
    Object<QuestMapCharacter>(2,           FieldSD{&QuestMapCharacter::GetDirection, kDirection}),
    Object<QuestMapCheckpoint>(3,          FieldSD{&QuestMapCheckpoint::IsInitiallyCompleted, kFlag}),
    Object<QuestMapActivableCheckpoint>(4, FieldSD{&QuestMapActivableCheckpoint::IsActivated, kFlag}),
    Object<QuestMapActivator>(5,           FieldSD{&QuestMapActivator::IsActivated, kFlag}),
    Object<QuestMapCollectible>(6,         FieldSD{&QuestMapCollectible::IsCollected, kFlag}),
    Object<QuestMapBridge>(7,              FieldSD{&QuestMapBridge::GetDirection, kDirection}),
    Object<QuestMapPickable>(8,            FieldSD{&QuestMapPickable::IsInitiallyCompleted, kFlag}),
    Object<QuestMapDropZone>(9),
    Object<QuestMapConveyor>(10,           FieldSD{&QuestMapConveyor::GetDirection, kDirection},
                                           FieldSD{&QuestMapConveyor::GetLength, kLength},
                                           FieldSD{&QuestMapConveyor::GetActivator, ActivatorLink{}},
                                           FieldSD{&QuestMapConveyor::IsInitiallyActivated, kFlag}),
    Object<QuestMapTeleport>(11),
    Object<QuestMapSpecial>(12),
    Object<QuestMapTrack>(13,              FieldSD{&QuestMapTrack::GetDirection, kDirection},
                                           FieldSD{&QuestMapTrack::GetTrackCount, kLanes},
                                           FieldSD{&QuestMapTrack::GetLength, kLength}),
};

// A requirement starts with its class alone, without slot or position. A solution length takes 5 +
// 8 = 13 bits, an object completion 5 + 5 + 3 + 8 = 21.
const RequirementSD kQuestRequirementSDs[] = {
    Requirement<QuestRequirementDestination>(0),
    Requirement<QuestRequirementObjectCompletion>(1,
        FieldSD{&QuestRequirementObjectCompletion::GetObjectType, ObjectKind{}},
        FieldSD{&QuestRequirementObjectCompletion::GetStoredRequired, kCount}),
    Requirement<QuestRequirementSolutionLength>(2,
        FieldSD{&QuestRequirementSolutionLength::GetMaxNumberOfCodeLines, kCount}),
    Requirement<QuestRequirementSolutionUsedBlocks>(3,
        FieldSD{&QuestRequirementSolutionUsedBlocks::GetBlockType, kBlockType},
        FieldSD{&QuestRequirementSolutionUsedBlocks::GetNumberOfRequiredBlocks, kCount}),
};
// clang-format on

/// Writes the id of the row that has `key` in `column`, and returns the row.
template <class Row, std::size_t N>
const Row& WriteClass(BitWriter& out, BitField field, const Row (&table)[N], auto column, auto key) {
    // `column` is the member to compare with `key`, which lets one search serve tables that are
    // keyed by element class and by C++ type.
    const Row* row = std::ranges::find(table, key, column);
    if (row == std::end(table)) {
        throw QuestException(Text::Format("Cannot write the quest: it has a {0} that is never stored.", field.name));
    }
    out.Write(field, row->classId);
    return *row;
}

template <class Row, std::size_t N>
const Row& ReadClass(BitReader& in, BitField field, const Row (&table)[N]) {
    // The id comes from outside and may match no row, so it is searched for and not used as an
    // index. The returned row lives in the table and stays good after the call.
    const int classId = in.Read(field);
    const Row* row = std::ranges::find(table, classId, &Row::classId);
    if (row == std::end(table)) ThrowUnknown(field, classId);
    return *row;
}

const ObjectSD& WriteObjectType(BitWriter& out, const QuestMapObjectType& type) {
    // The number must lead back to this very slot in its class. Otherwise the reader would refuse
    // it or come up with a different slot.
    if (!type.objectSlot || SlotValue::Find(type.objectClass, type.objectSlot->GetNumber()) != type.objectSlot) {
        throw QuestException("Cannot write the quest: it names no slot of " + GetClassName(type.objectClass) + ".");
    }
    // The class goes before the slot, because the reader needs it to make sense of the slot
    // number.
    const ObjectSD& row = WriteClass(out, kObjectClass, kQuestMapObjectSDs, &ObjectSD::objectClass, type.objectClass);
    out.Write(kObjectSlot, type.objectSlot->GetNumber());
    return row;
}

// A requirement may name a slot that another device knows and this game does not; it goes back as it came.
void ObjectKind::Write(BitWriter& out, const QuestMapObjectType& type, const Quest&) const {
    if (!type.objectSlot) {
        throw QuestException("Cannot write the quest: it names no slot of " + GetClassName(type.objectClass) + ".");
    }
    WriteClass(out, kObjectClass, kQuestMapObjectSDs, &ObjectSD::objectClass, type.objectClass);
    out.Write(kObjectSlot, type.objectSlot->GetNumber());
}

QuestMapObjectType ObjectKind::Read(BitReader& in, const Quest&) const {
    const ElementClass objectClass = ReadClass(in, kObjectClass, kQuestMapObjectSDs).objectClass;
    // Takes the number as it stands. `ReadSlot` would throw for a slot unknown to this game and so
    // refuse the whole quest.
    return {objectClass, SlotValue::Stored(objectClass, std::uint8_t(in.Read(kObjectSlot)))};
}

}  // namespace

void WriteTerrainTile(BitWriter& out, const QuestMapTerrainTile& tile) {
    // A tile takes 2 + 2 = 4 bits, so the terrain of a map of 10 by 10 fills 50 bytes.
    WriteClass(out, kTerrainClass, kQuestMapTerrainSDs, &TerrainSD::terrainClass, tile.GetClass());
    out.Write(kTerrainSlot, tile.GetSlot().GetNumber());
}

QuestMapTerrainTile ReadTerrainTile(BitReader& in) {
    const ElementClass terrainClass = ReadClass(in, kTerrainClass, kQuestMapTerrainSDs).terrainClass;
    return {terrainClass, ReadSlot(in, kTerrainSlot, terrainClass)};
}

// Class, slot and position take 5 + 3 + 8 = 16 bits. An obstacle ends there, while a conveyor adds
// 2 + 4 + 8 + 1 for direction, length, lever and flag, 31 in all.
void WriteObject(BitWriter& out, const QuestMapObject& object, const QuestMap& map) {
    const ObjectSD& row = WriteObjectType(out, object.GetObjectType());
    WritePosition(out, object.GetPosition());
    row.writeFields(out, object, map);
}

StoredObject ReadObject(BitReader& in, const QuestMap& map) {
    const ObjectSD& row = ReadClass(in, kObjectClass, kQuestMapObjectSDs);
    const SlotValue slot = ReadSlot(in, kObjectSlot, row.objectClass);
    const Vector2Int position = ReadPosition(in);
    // The object is not placed here. Its position is returned beside it, since the caller may put
    // it on the map or into the backpack.
    return {row.readFields(in, slot, map), position};
}

void WriteRequirement(BitWriter& out, const QuestRequirement& requirement, const Quest& quest) {
    // Gives the actual class behind the base reference. The match is exact, so a class derived
    // from a listed one needs a row of its own.
    const std::type_index type = typeid(requirement);
    WriteClass(out, kRequirementClass, kQuestRequirementSDs, &RequirementSD::classType, type)
        .writeFields(out, requirement, quest);
}

RequirementPtr ReadRequirement(BitReader& in, const Quest& quest) {
    // The quest is passed twice: as the head it becomes the constructor's first argument, as the
    // context it is handed to the fields.
    return ReadClass(in, kRequirementClass, kQuestRequirementSDs).readFields(in, quest, quest);
}

}  // namespace QuestModel
