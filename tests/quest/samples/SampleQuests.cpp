/*
 * Builds quests by hand, by filling the largest map and by chance, and writes a quest out as text
 * that can be compared. A random quest is painted with terrain, strewn with objects, trimmed until
 * validation reports no errors, and then given its block and line requirements. The draws come
 * from a Random handed from function to function, so their order is part of the result: an added
 * or moved draw changes what a seed gives.
 */
#include "quest/samples/SampleQuests.h"

#include <algorithm>

#include "base/Text.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/model/requirements/QuestRequirementsBuilder.h"

namespace QuestModel {
namespace {

using enum Utils::Direction;
using enum QuestRequirements::Rate;

// The slot is drawn from those of T's own class, so that it converts to T::Slot. Arguments left
// out fall to the defaults of T's constructor.
template <class T, class... Args>
ObjectPtr MakeWithRandomSlot(Random& random, Args... args) {
    const SlotValue slot = random.Pick(SlotValue::AllOf(T::kClass));
    return std::make_shared<T>(slot.As<typename T::Slot>(), args...);
}

ObjectPtr MakeRandomObject(Random& random, const QuestMap& map) {
    const auto direction = static_cast<Utils::Direction>(random.Int(0, 3));
    const bool flag = random.Chance(0.5f);
    // The inner draw comes first: four times in five the length is at most 4, otherwise it may
    // reach MAX_COLS. It is drawn even for kinds that have no length.
    const int length = random.Int(2, random.Chance(0.8f) ? 4 : QuestMap::MAX_COLS);
    auto levers = map.FindObjectsOfClass<QuestMapActivator>();
    // The null stands for a conveyor without a lever, and keeps the list from being empty while
    // the map has no levers yet.
    levers.push_back(nullptr);

    switch (random.Int(0, 13)) {
        case 0: return MakeWithRandomSlot<QuestMapObstacle>(random);
        case 1: return MakeWithRandomSlot<QuestMapIsland>(random);
        case 2: return MakeWithRandomSlot<QuestMapCharacter>(random, direction);
        case 3: return MakeWithRandomSlot<QuestMapCheckpoint>(random, flag);
        case 4: return MakeWithRandomSlot<QuestMapActivableCheckpoint>(random, flag);
        case 5: return MakeWithRandomSlot<QuestMapActivator>(random, flag);
        case 6: return MakeWithRandomSlot<QuestMapCollectible>(random);
        case 7: return MakeWithRandomSlot<QuestMapBridge>(random, direction);
        case 8: return MakeWithRandomSlot<QuestMapPickable>(random, flag);
        case 9: return MakeWithRandomSlot<QuestMapDropZone>(random);
        case 10: return MakeWithRandomSlot<QuestMapConveyor>(random, direction, length, random.Pick(levers), flag);
        case 11: return MakeWithRandomSlot<QuestMapTeleport>(random);
        case 12: return MakeWithRandomSlot<QuestMapSpecial>(random);
        default: return MakeWithRandomSlot<QuestMapTrack>(random, direction, random.Int(1, 3), length);
    }
}

void PaintRandomTerrain(Random& random, QuestMap& map) {
    for (Vector2Int cell : map.GetArea().Cells()) {
        // Drawn even when the cell turns out plain. Water and hill share the quarter that is not
        // plain, so each gets about one cell in eight.
        const auto rare = random.Chance(0.5f) ? ElementClass::TerrainWater : ElementClass::TerrainHill;
        const auto terrain = random.Chance(0.75f) ? ElementClass::TerrainPlain : rare;
        const auto slots = SlotValue::AllOf(terrain);
        map.SetTerrainTile(cell, {terrain, random.Pick(slots)});
    }
}

// Makes at most one try per cell of the map. A cell can be drawn twice, so each try asks the map
// as it is by then. What does not fit is dropped, except that about three in ten of the
// inventoriable objects go to the backpack.
void ScatterObjects(Random& random, Quest& quest) {
    QuestMap& map = quest.GetQuestMap();
    const auto cells = map.GetArea().Cells();
    for (int tries = random.Int(0, static_cast<int>(cells.size())); tries > 0; --tries) {
        const ObjectPtr object = MakeRandomObject(random, map);
        const Vector2Int cell = random.Pick(cells);
        if (map.CanBePlacedAt(cell, *object)) {
            map.AddObject(cell, object);
        } else if (object->As<InventoriableQuestMapObject>() && random.Chance(0.3f)) {
            quest.GetInventory().AddItem(object);
        }
    }
}

/// Takes away what the validator complains of: lone teleports, and pickables beyond the drop zones.
void TrimUntilValid(Quest& quest) {
    // The errors are asked for anew after each removal, as the old list describes a quest that has
    // changed. Each pass takes one object away and adds none.
    for (auto errors = quest.GetValidationErrors(); !errors.empty(); errors = quest.GetValidationErrors()) {
        const QuestMapObjectType& kind = errors.front()->GetQuestMapObjectType();
        // An error about a drop zone costs a pickable, since removing the zone would leave even
        // fewer places for them. Any other error costs the first object on the map of the same
        // class and slot. front() needs such an object to exist.
        const ObjectPtr surplus =
            kind.objectClass == ElementClass::DropZone
                ? quest.FindAllRequiredObjects(ElementClass::Pickable).front()
                : quest.GetQuestMap().FindObjectsOfClass(kind.objectClass, kind.objectSlot).front();
        // A pickable found above may lie in the backpack. It then has no map, which tells where to
        // remove it from.
        if (surplus->GetQuestMap()) {
            quest.GetQuestMap().RemoveObject(surplus);
        } else {
            quest.GetInventory().RemoveItem(surplus);
        }
    }
}

void AskForRandomBlocks(Random& random, Quest& quest) {
    for (int type = 0; type < kSolutionBlockTypeCount; ++type) {
        // Skips before the count is drawn. About three types in ten get a requirement, and the
        // count may be 0.
        if (random.Chance(0.7f)) continue;
        const auto blockType = static_cast<SolutionBlockType>(type);
        const int count = random.Int(0, QuestRequirementSolutionUsedBlocks::GetMaxNumberOfRequired(blockType));
        quest.GetRequirements().Add<QuestRequirementSolutionUsedBlocks>(TwoStars, quest, blockType, count);
    }
}

std::string Describe(const QuestMapObjectType& type) {
    return GetClassName(type.objectClass) + " " + type.GetSlotName();
}

// The checks are independent, as one object can match several, and each match adds its part. A
// property without a line here is not compared, so a new one has to be added.
std::string Describe(const QuestMapObject& object) {
    const RectInt area = object.GetBoundaries();
    std::string text = Text::Format("{0} at {1},{2} size {3}x{4}", Describe(object.GetObjectType()),
                                    object.GetPosition().x, object.GetPosition().y, area.Width(), area.Height());
    const auto add = [&](const char* label, auto value) { text += Text::Format(" {0} {1}", label, int(value)); };
    if (auto* it = object.As<QuestMapCharacter>()) add("facing", it->GetDirection());
    if (auto* it = object.As<QuestMapBridge>()) add("facing", it->GetDirection());
    if (auto* it = object.As<QuestMapConveyor>()) add("facing", it->GetDirection());
    if (auto* it = object.As<QuestMapTrack>()) add("facing", it->GetDirection());
    if (auto* it = object.As<RequireableQuestMapObject>()) add("completed", it->IsRequirementCompleted());
    if (auto* it = object.As<InitiallyCompletableQuestMapObject>()) add("from the start", it->IsInitiallyCompleted());
    if (auto* it = object.As<InitiallyActivableQuestMapObject>()) add("on", it->IsInitiallyActivated());
    if (auto* it = object.As<ActivatorAwareQuestMapObject>(); it && it->HasActivator()) {
        text += " lever " + it->GetActivator()->GetSlotName();
    }
    return text;
}

// Tries the classes in turn. What matches none is written as the destination, so a new class of
// requirement needs a branch before the last line.
std::string Describe(const QuestRequirement& requirement) {
    if (auto* it = dynamic_cast<const QuestRequirementObjectCompletion*>(&requirement)) {
        return Text::Format("{0} x {1}", it->GetStoredRequired(), Describe(it->GetObjectType()));
    }
    if (auto* it = dynamic_cast<const QuestRequirementSolutionLength*>(&requirement)) {
        return Text::Format("{0} lines", it->GetMaxNumberOfCodeLines());
    }
    if (auto* it = dynamic_cast<const QuestRequirementSolutionUsedBlocks*>(&requirement)) {
        return Text::Format("{0} x {1}", it->GetNumberOfRequiredBlocks(), GetName(it->GetBlockType()));
    }
    return "destination";
}

}  // namespace

QuestPtr MakeQuestWithEveryClass() {
    auto quest = std::make_shared<Quest>(4, 6, 3);
    QuestMap& map = quest->GetQuestMap();
    map.SetTerrainTile({0, 1}, QuestMapTerrainPlain(PlainSlot::Path));
    map.SetTerrainTile({1, 0}, QuestMapTerrainWater(WaterSlot::Primary));
    // The numbers are x, y, width and height, so this covers the cells {3, 0} and {4, 0}.
    map.FillTerrainArea({3, 0, 2, 1}, QuestMapTerrainWater(WaterSlot::Secondary));
    map.SetTerrainTile({5, 0}, QuestMapTerrainPlain(PlainSlot::Jetty));
    map.SetTerrainTile({5, 3}, QuestMapTerrainHill());

    map.Add<QuestMapBridge>({1, 0}, BridgeSlot::A, East);
    map.Add<QuestMapIsland>({3, 0}, IslandSlot::A);
    map.Add<QuestMapCharacter>({4, 0}, CharacterSlot::B, West);
    map.Add<QuestMapCharacter>({0, 1}, CharacterSlot::Main, East);
    map.Add<QuestMapCheckpoint>({0, 1}, CheckpointSlot::Road, true);
    map.Add<QuestMapObstacle>({5, 3}, ObstacleSlot::H);
    map.Add<QuestMapActivableCheckpoint>({1, 1}, ActivableCheckpointSlot::A, true);
    // Kept for the conveyor below, which takes it as its lever, so it is made first.
    const auto lever = map.Add<QuestMapActivator>({2, 1}, ActivatorSlot::C, true);
    const auto collectible = map.Add<QuestMapCollectible>({3, 1}, CollectibleSlot::B);
    map.Add<QuestMapPickable>({4, 1}, PickableSlot::A);
    // The one pickable has a zone of its own slot, and the teleports below come as a pair, since a
    // surplus pickable or a lone teleport is a validation error.
    map.Add<QuestMapDropZone>({5, 1}, PickableSlot::A);
    map.Add<QuestMapConveyor>({2, 2}, ConveyorSlot::A, West, 3, lever, true);
    map.Add<QuestMapTeleport>({0, 3}, TeleportSlot::D);
    map.Add<QuestMapTeleport>({1, 3}, TeleportSlot::D);
    map.Add<QuestMapSpecial>({2, 3}, SpecialSlot::Finish);
    map.Add<QuestMapTrack>({4, 3}, TrackSlot::A, South, 1, 2);
    quest->GetInventory().AddItem(std::make_shared<QuestMapBridge>(BridgeSlot::A, North));

    QuestRequirements& requirements = quest->GetRequirements();
    requirements.Add<QuestRequirementDestination>(OneStar, *quest);
    requirements.Add<QuestRequirementObjectCompletion>(OneStar, *quest, collectible->GetObjectType(), 1);
    requirements.Add<QuestRequirementSolutionUsedBlocks>(TwoStars, *quest, SolutionBlockType::IfCondition, 3);
    requirements.Add<QuestRequirementSolutionLength>(ThreeStars, *quest, 12);
    return quest;
}

QuestPtr MakeFullQuest(int variant) {
    auto quest = std::make_shared<Quest>(QuestMap::MAX_ROWS, QuestMap::MAX_COLS);
    QuestRequirementsBuilder builder;
    builder.SetQuest(*quest);
    QuestMap& map = quest->GetQuestMap();
    // Rows 8 and 9 are the ground for the obstacles and islands that objectForRow puts there.
    map.FillTerrainArea({0, 8, QuestMap::MAX_COLS, 1}, QuestMapTerrainHill());
    map.FillTerrainArea({0, 9, QuestMap::MAX_COLS, 1}, QuestMapTerrainWater());

    Random random(static_cast<std::uint64_t>(variant));
    // Rows 0, 4 and 5 fall to the default and get checkpoints. Pickables and drop zones fill one
    // row each, so their numbers are equal.
    const auto objectForRow = [&](int row) {
        switch (row) {
            case 1: return MakeWithRandomSlot<QuestMapCollectible>(random);
            case 2: return MakeWithRandomSlot<QuestMapPickable>(random);
            case 3: return MakeWithRandomSlot<QuestMapDropZone>(random);
            case 6: return MakeWithRandomSlot<QuestMapActivableCheckpoint>(random);
            case 7: return MakeWithRandomSlot<QuestMapSpecial>(random);
            case 8: return MakeWithRandomSlot<QuestMapObstacle>(random);
            case 9: return MakeWithRandomSlot<QuestMapIsland>(random);
            default: return MakeWithRandomSlot<QuestMapCheckpoint>(random);
        }
    };
    for (Vector2Int cell : map.GetArea().Cells()) map.AddObject(cell, objectForRow(cell.y));
    map.Add<QuestMapCharacter>({0, 0}, CharacterSlot::Main, East);

    quest->GetInventory().AddItem(std::make_shared<QuestMapBridge>(BridgeSlot::A, North));
    quest->GetRequirements().Add<QuestRequirementSolutionUsedBlocks>(TwoStars, *quest, SolutionBlockType::AnyLoops, 2);
    quest->GetRequirements().Add<QuestRequirementSolutionLength>(ThreeStars, *quest, 30);
    return quest;
}

QuestPtr MakeRandomQuest(Random& random) {
    const int rows = random.Int(1, QuestMap::MAX_ROWS);
    // A single row gets at least two columns, so the smallest maps are 1 x 2 and 2 x 1.
    const int cols = random.Int(rows == 1 ? 2 : 1, QuestMap::MAX_COLS);
    auto quest = std::make_shared<Quest>(rows, cols, random.Int(0, 255));
    QuestRequirementsBuilder builder;
    builder.SetQuest(*quest);

    PaintRandomTerrain(random, quest->GetQuestMap());
    ScatterObjects(random, *quest);
    // Trimming answers each error by removing an object, so it runs once all objects are in and
    // before the block and line requirements exist.
    TrimUntilValid(*quest);
    AskForRandomBlocks(random, *quest);
    const int lines = random.Int(0, QuestRequirementSolutionLength::MaxNumberOfCodeLines);
    quest->GetRequirements().Add<QuestRequirementSolutionLength>(ThreeStars, *quest, lines);
    return quest;
}

std::string Describe(const Quest& quest) {
    const QuestMap& map = quest.GetQuestMap();
    // Columns come first here, while the Quest constructor takes rows first: Quest(4, 6, 3) gives
    // "6x4 in 3".
    std::string text = Text::Format("{0}x{1} in {2}\n", map.GetCols(), map.GetRows(), quest.GetQuestEnvironmentId());
    for (Vector2Int cell : map.GetArea().Cells()) {
        const QuestMapTerrainTile& tile = map.GetTerrainTileAt(cell);
        text += Text::Format("{0}{1} ", int(tile.GetLevel()), tile.GetSlotName());
    }

    ObjectList objects = map.GetAllObjects();
    // Only the levers are sorted, which relies on GetAllObjects listing them first. The order of
    // all other objects counts in a comparison. Without levers the range is empty and nothing
    // moves.
    const auto leverCount = std::ssize(map.FindObjectsOfClass(ElementClass::Activator));
    std::ranges::sort(objects.begin(), objects.begin() + leverCount, {}, &QuestMapObject::GetSlotName);
    for (const ObjectPtr& object : objects) text += "\n" + Describe(*object);
    for (const ObjectPtr& item : quest.GetInventory().GetAllItems()) text += "\nbackpack: " + Describe(*item);

    for (auto rate : QuestRequirements::kRates) {
        for (const RequirementPtr& requirement : quest.GetRequirements().GetRequirements(rate)) {
            text += Text::Format("\n{0} stars: {1}", int(rate), Describe(*requirement));
        }
    }
    return text;
}

}  // namespace QuestModel
