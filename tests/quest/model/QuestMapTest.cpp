/*
 * Checks the rules of the quest map: where objects may stand, turn, grow and move, in what order
 * they are listed, and which events a change raises. The fixture writes the map's events into a
 * diary in the order they come, and Take returns them as one line and empties it, so a test can
 * also show that a refused or needless change raised nothing. Further tests follow objects into
 * the bag and the backpack, and after the end of their quest.
 */
#include "quest/model/QuestTesting.h"
#include "quest/model/map/Utilities.h"

namespace QuestModel {

class QuestMapTest : public testing::Test {
protected:
    // A change raises its own event first and onChange after it, so one step reads as a pair such
    // as "added change".
    QuestMapTest() {
        diary.Watch(map.onTerrainTileChanged, "terrain");
        diary.Watch(map.onObjectAdded, "added");
        diary.Watch(map.onObjectRemoved, "removed");
        diary.Watch(map.onObjectPositionChanged, "moved");
        diary.Watch(map.onObjectRotationChanged, "turned");
        diary.Watch(map.onObjectSizeChanged, "resized");
        diary.Watch(map.onObjectStateChanged, "state");
        diary.Watch(map.onChange, "change");
    }

    // Stays ahead of map and backpack, because members are initialized in the order of declaration
    // and both refer into the quest.
    Quest quest{8, 8};
    QuestMap& map = quest.GetQuestMap();
    QuestInventory& backpack = quest.GetInventory();
    Diary diary;
};

// Rows come first in the constructor and are checked first: (0, 15) is wrong in both, and the
// complaint is about the rows. The fixture's map is 8 by 8, so column 8 is the first one off it.
TEST_F(QuestMapTest, HasAtMostTenRowsAndFourteenColumns) {
    EXPECT_REFUSED(QuestMap(10, 14), "accepted");
    EXPECT_REFUSED(QuestMap(0, 15), "Invalid rows value");
    EXPECT_REFUSED(QuestMap(11, 1), "Invalid rows value");
    EXPECT_REFUSED(QuestMap(10, 15), "Invalid cols value");
    EXPECT_REFUSED(map.GetTerrainTileAt({8, 0}), "Invalid tile position");
    EXPECT_REFUSED(map.FindOneAtPosition({0, -1}), "Invalid position");
}

TEST_F(QuestMapTest, TerrainChangesOnlyWhileEveryObjectCanStay) {
    // The cell already has this terrain, so nothing is raised. Another slot of the same class does
    // count as a change.
    map.SetTerrainTile({0, 0}, QuestMapTerrainPlain());
    EXPECT_EQ(diary.Take(), "");
    map.SetTerrainTile({0, 0}, QuestMapTerrainPlain(PlainSlot::Path));
    EXPECT_EQ(diary.Take(), "terrain change");

    map.Add<QuestMapObstacle>({2, 3}, ObstacleSlot::A);
    // Negative sizes reach back from the corner: this is column 2, rows 2 to 4, with the obstacle
    // in the middle.
    const RectInt backwards(3, 5, -1, -3);
    EXPECT_TRUE(map.CanFillTerrainArea(backwards, QuestMapTerrainHill()));
    EXPECT_FALSE(map.CanFillTerrainArea(backwards, QuestMapTerrainWater()));
    EXPECT_REFUSED(map.FillTerrainArea(backwards, QuestMapTerrainWater()),
                   "Cannot set terrain QuestMapTerrainWater at position: (2, 3)");
    // The fill goes cell by cell and stops at the first that refuses. Cell (2, 2) came before the
    // obstacle and keeps its water, so a caller who wants all or nothing has to ask
    // CanFillTerrainArea first.
    EXPECT_EQ(map.GetTerrainTileAt({2, 2}).GetLevel(), TerrainLevel::Water);
    EXPECT_EQ(map.GetTerrainTileAt({2, 3}).GetLevel(), TerrainLevel::Plain);

    // The island is forced onto plain ground, where it may not be. From then on even a distant
    // cell cannot change, since the check asks whether every object on the map can stay, not only
    // those in the cell.
    map.AddObject({7, 7}, std::make_shared<QuestMapIsland>(IslandSlot::A), /*force=*/true);
    EXPECT_FALSE(map.CanSetTerrainTile({0, 0}, QuestMapTerrainHill()));
}

TEST_F(QuestMapTest, ListsLeversFirstAndFindsByClassSlotAndCapability) {
    const auto checkpoint = map.Add<QuestMapCheckpoint>({0, 0}, CheckpointSlot::X);
    const auto hero = map.Add<QuestMapCharacter>({0, 0}, CharacterSlot::Main, North);
    const auto first = map.Add<QuestMapActivator>({1, 0}, ActivatorSlot::A);
    const auto second = map.Add<QuestMapActivator>({2, 0}, ActivatorSlot::B);

    // A lever goes to the front of the list and anything else to the end, so the lever added last
    // comes first. Searches go through this order: at (0, 0) the checkpoint is found before the
    // hero, unless the type asked for rules it out.
    EXPECT_EQ(map.GetAllObjects(), (ObjectList{second, first, checkpoint, hero}));
    EXPECT_EQ(map.FindOneAtPosition({0, 0}), checkpoint);
    EXPECT_EQ(map.FindOneAtPosition<RotateableQuestMapObject>({0, 0}), hero);
    // The terrain comes after the two objects in the cell.
    EXPECT_EQ(map.GetElementsAt({0, 0}).at(2)->GetClass(), ElementClass::TerrainPlain);
    EXPECT_EQ(map.FindObjectsOfClass(ElementClass::Activator, ActivatorSlot::A), ObjectList{first});
    // A slot is matched along with its class, so the A of teleports finds no lever.
    EXPECT_EQ(map.FindObjectsOfClass(ElementClass::Activator, TeleportSlot::A), ObjectList{});

    // Force sets aside the rules of placement, but not the rule that an object is on the map only
    // once.
    EXPECT_REFUSED(map.AddObject({5, 5}, hero, true), "QuestMap already contains this object.");
    EXPECT_REFUSED(hero->MoveBy({1, 0}), "Cannot move object to new position.");
    map.RemoveObject(map.GetAllObjects().back());
    EXPECT_REFUSED(map.RemoveObject(hero), "QuestMap doesn't contain this object.");
}

// A rectangle is x, y, width and height, with y growing to the North. A bridge is 3 cells long
// with its position in the middle. A conveyor and a track start at their position and run in their
// direction, and the lanes of a track are added on its right-hand side: going East from (5, 5), 3
// lanes fill rows 3 to 5.
TEST_F(QuestMapTest, FootprintsFollowTheDirection) {
    const struct {
        Utils::Direction direction;
        RectInt bridge, conveyor, track;
        int angle;
    } cases[] = {
        {North, {5, 4, 1, 3}, {5, 5, 1, 4}, {5, 5, 3, 4}, 90},
        {East, {4, 5, 3, 1}, {5, 5, 4, 1}, {5, 3, 4, 3}, 0},
        {South, {5, 4, 1, 3}, {5, 2, 1, 4}, {3, 2, 3, 4}, 270},
        {West, {4, 5, 3, 1}, {2, 5, 4, 1}, {2, 5, 4, 3}, 180},
    };
    for (const auto& [direction, bridge, conveyor, track, angle] : cases) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(QuestMapBridge(BridgeSlot::A, direction).GetBoundariesRelativeTo({5, 5}), bridge);
        EXPECT_EQ(QuestMapConveyor(ConveyorSlot::A, direction, 4).GetBoundariesRelativeTo({5, 5}), conveyor);
        EXPECT_EQ(QuestMapTrack(TrackSlot::A, direction, 3, 4).GetBoundariesRelativeTo({5, 5}), track);
        EXPECT_EQ(Utilities::GetAngle(direction), angle);
        // The vector's length must not matter, only where it points.
        EXPECT_EQ(Utilities::Vec2Dir(Utilities::Dir2Vec(direction) * 3), direction);
    }
}

TEST_F(QuestMapTest, TurningAndResizingAreBlockedByOthersButNotByTheOldFootprint) {
    const auto bridge = map.Add<QuestMapBridge>({6, 6}, BridgeSlot::A, North);
    const auto track = map.Add<QuestMapTrack>({0, 0}, TrackSlot::A, North, 1, 2);
    const auto conveyor = map.Add<QuestMapConveyor>({4, 0}, ConveyorSlot::A, East, 2);
    diary.Take();
    // The bridge turns from column 6, rows 5 to 7, to row 6, columns 5 to 7. It keeps its middle
    // cell, so its own old footprint must not count as an obstacle.
    bridge->RotateRight();
    EXPECT_EQ(diary.Take(), "turned change resized change");
    // The length is 2 already, so this raises nothing, and the three calls leave only two pairs in
    // the diary. The conveyor turns and grows in one step and reports only the new size.
    track->SetLength(2);
    track->SetTrackCount(2);
    conveyor->UpdatePositions({4, 0}, {4, 3});
    EXPECT_EQ(diary.Take(), "resized change resized change");
    EXPECT_EQ(conveyor->GetEndPosition(), Vector2Int(4, 3));

    map.Add<QuestMapObstacle>({6, 7}, ObstacleSlot::A);
    // Cell (2, 1) is where a third lane would go, while (6, 7) is the bridge's upper end when it
    // points North again. A length of 9 fails on the map's 8 rows.
    map.Add<QuestMapObstacle>({2, 1}, ObstacleSlot::A);
    EXPECT_REFUSED(bridge->RotateLeft(), "Cannot rotate object to the left");
    EXPECT_REFUSED(track->SetTrackCount(3), "Cannot change number of tracks");
    EXPECT_REFUSED(track->SetLength(9), "Cannot change length of track");
    // The ends fail for different reasons: no length at all, a slanting line, and a run to the
    // West that meets the track's second lane at (1, 0).
    for (Vector2Int end : {Vector2Int(4, 0), {5, 1}, {1, 0}}) EXPECT_FALSE(conveyor->CanUpdatePositions({4, 0}, end));
    EXPECT_REFUSED(conveyor->UpdatePositions({4, 0}, {4, 1}), "Cannot update points");
}

TEST_F(QuestMapTest, TheHeroStandsOnTheHighestThingInHisCell) {
    map.SetTerrainTile({0, 0}, QuestMapTerrainHill());
    map.SetTerrainTile({2, 0}, QuestMapTerrainHill());
    map.FillTerrainArea({0, 2, 2, 1}, QuestMapTerrainWater());
    // Its ends rest on the hills at (0, 0) and (2, 0). The one at (5, 5) lies on flat ground and
    // does not count as a bridge.
    EXPECT_TRUE(map.Add<QuestMapBridge>({1, 0}, BridgeSlot::A, West)->IsActualBridge());
    EXPECT_FALSE(map.Add<QuestMapBridge>({5, 5}, BridgeSlot::A, West)->IsActualBridge());
    map.Add<QuestMapIsland>({0, 2}, IslandSlot::A);
    map.Add<QuestMapCharacter>({1, 2}, CharacterSlot::A, North);
    const auto hero = map.Add<QuestMapCharacter>({7, 7}, CharacterSlot::Main, North);
    // The cell is taken by the first hero, so the second has to be forced in. He must not raise
    // the first, who stays at Plain.
    map.AddObject({7, 7}, std::make_shared<QuestMapCharacter>(CharacterSlot::Main, North), /*force=*/true);

    using enum TerrainLevel;
    // The bridge lifts the hero to the hills' level and an island leaves him at that of the water,
    // while another character in the water carries him up to Plain.
    for (const auto& [cell, level] :
         {std::pair<Vector2Int, TerrainLevel>{{1, 0}, Hill}, {{0, 2}, Water}, {{1, 2}, Plain}, {{7, 7}, Plain}}) {
        hero->ForceMoveTo(cell);
        EXPECT_EQ(hero->GetTerrainLevel(), level) << cell.x << "," << cell.y;
    }
}

TEST_F(QuestMapTest, AConveyorLetsGoOfALeverThatLeavesTheMap) {
    const auto former = map.Add<QuestMapActivator>({0, 0}, ActivatorSlot::A);
    const auto lever = map.Add<QuestMapActivator>({1, 0}, ActivatorSlot::B);
    const auto conveyor = map.Add<QuestMapConveyor>({0, 1}, ConveyorSlot::A, East, 2, former);
    // This conveyor leaves the map while it is linked to the lever, so the lever's removal further
    // down also has to cope with a conveyor that is gone.
    map.RemoveObject(map.Add<QuestMapConveyor>({0, 2}, ConveyorSlot::A, East, 2, lever));
    conveyor->SetActivator(lever);

    // The conveyor has changed levers since. The departure of the old one must not cost it the new
    // one.
    map.RemoveObject(former);
    EXPECT_EQ(conveyor->GetActivator(), lever);
    diary.Take();
    map.RemoveObject(lever);
    EXPECT_FALSE(conveyor->HasActivator());
    // Losing the lever is no event of its own: only the removal is reported.
    EXPECT_EQ(diary.Take(), "removed change");
}

TEST_F(QuestMapTest, ACollectibleReportsFromInsideTheBag) {
    const auto collectible = map.Add<QuestMapCollectible>({0, 0}, CollectibleSlot::A);
    diary.Watch(quest.GetCollectableBag().onChange, "bag");
    collectible->Collect(quest.GetCollectableBag());

    // The state changes last, when the collectible has already left the map for the bag, and the
    // map still has to report it.
    EXPECT_EQ(diary.Take(), "added change removed change bag state change");
    EXPECT_EQ(quest.FindAllRequiredObjects(), ObjectList{collectible});
    EXPECT_TRUE(collectible->IsRequirementCompleted());
}

TEST_F(QuestMapTest, WhatCannotBePutDownStaysInTheBackpack) {
    const auto pickable = map.Add<QuestMapPickable>({0, 0}, PickableSlot::A);
    const auto bridge = map.Add<QuestMapBridge>({1, 7}, BridgeSlot::A, East);
    map.Add<QuestMapDropZone>({1, 0}, PickableSlot::A);
    const auto intruder = map.Add<QuestMapObstacle>({2, 0}, ObstacleSlot::A);
    // Puts the obstacle on the drop zone, so the zone is there but blocked.
    intruder->ForceMoveTo({1, 0});
    pickable->Pick(backpack);
    bridge->Pick(backpack);

    diary.Take();
    EXPECT_REFUSED(backpack.AddItem(bridge), "Inventory already contains this item.");
    EXPECT_REFUSED(pickable->Leave(backpack, map, {0, 0}), "Cannot leave pickable on position without dropzone");
    EXPECT_REFUSED(pickable->Leave(backpack, map, {1, 0}), "Object cannot be placed at this position");
    // Pointing North from (5, 7), the bridge would need row 8, which the map does not have.
    EXPECT_REFUSED(bridge->Leave(backpack, map, {5, 7}, North), "Object cannot be placed at this position");
    // A refused Leave changes neither the backpack, its order included, nor the map.
    EXPECT_EQ(backpack.GetAllItems(), (ObjectList{pickable, bridge}));
    EXPECT_EQ(diary.Take(), "");

    map.RemoveObject(intruder);
    pickable->Leave(backpack, map, {1, 0});
    bridge->Leave(backpack, map, {7, 5}, North);
    // The drop zone is no longer listed: it goes when its pickable is put down on it.
    EXPECT_EQ(map.GetAllObjects(), (ObjectList{pickable, bridge}));
    EXPECT_TRUE(pickable->IsCompleted());
    EXPECT_FALSE(backpack.HasAnyItem());
}

// Shared pointers keep the hero and the requirement alive after the quest is gone. What needs no
// map still works, such as turning, and what does need the map or the quest must throw and not
// reach into freed memory.
TEST(QuestLifetime, ObjectsAndRequirementsMayOutliveTheirQuest) {
    QuestPtr quest = MakeQuestWithEveryClass();
    const auto hero = quest->GetQuestMap().FindOneAtPosition<QuestMapCharacter>({0, 1});
    const auto requirement = quest->GetRequirements().GetRequirements(OneStar).front();
    quest.reset();

    hero->RotateLeft();
    EXPECT_REFUSED(hero->CanMoveTo({0, 0}), "Object is not bound to any questMap");
    EXPECT_THROW(requirement->IsPassed(), std::exception);
}

}  // namespace QuestModel
