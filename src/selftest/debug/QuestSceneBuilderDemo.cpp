/*
 * Puts together one fixed quest and lets button presses change it while it is on show. OnCreate
 * first makes the quest, then hands it to the scene builder and the requirements panel, so every
 * later handler can rely on `quest`, `moveableObject` and `testConveyor` being set. The handlers
 * for the lake, the checkpoint, the character and the conveyor change only the quest's map and
 * start no build themselves; SwitchEnvironment alone builds the whole scene again. A change to the
 * lake, the character or the conveyor is first put to the model as a question, and a refusal is
 * logged and leaves things as they were.
 */
#include "selftest/debug/QuestSceneBuilderDemo.h"

#include "base/Log.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "quest/play/screen/QuestPanels.h"

using namespace QuestModel;
using enum Utils::Direction;

namespace {

// Covers x 1 to 3 and y 7 to 8. LayTerrain leaves these cells alone, and its strip of water at y 9
// borders them.
const RectInt kLake{1, 7, 3, 2};
// AddCheckpoints puts a Road checkpoint on this cell too, so the first DeleteXCheckpoint or
// AddXCheckpoint takes that one away, and nothing here brings it back.
constexpr Vector2Int kCross{4, 7};

void LayTerrain(QuestMap& map) {
    const QuestMapTerrainWater water;
    // No two of these areas overlap, so their order does not matter. An area that covered another
    // would have to come after it.
    const std::pair<RectInt, QuestMapTerrainTile> areas[] = {
        {{1, 5, 1, 1}, water},
        {{6, 1, 2, 2}, water},
        {{9, 1, 2, 2}, QuestMapTerrainWater(WaterSlot::Secondary)},
        {{1, 9, 3, 1}, water},
        {{5, 8, 2, 1}, QuestMapTerrainHill()},
        {{1, 3, 10, 1}, QuestMapTerrainPlain(PlainSlot::Path)},
        {{6, 0, 2, 1}, QuestMapTerrainPlain(PlainSlot::Jetty)},
    };
    for (const auto& [area, tile] : areas) map.FillTerrainArea(area, tile);
}

void AddCheckpoints(QuestMap& map) {
    map.Add<QuestMapCheckpoint>({10, 7}, CheckpointSlot::Path, true);
    // A block of three by three cells, next to the checkpoint at (10, 7).
    for (int y = 7; y <= 9; ++y) {
        for (int x = 11; x <= 13; ++x) map.Add<QuestMapCheckpoint>({x, y}, CheckpointSlot::Path);
    }
    for (Vector2Int cell : {Vector2Int(3, 6), {4, 6}, {4, 7}, {5, 7}, {6, 7}}) {
        map.Add<QuestMapCheckpoint>(cell, CheckpointSlot::Road);
    }
}

void FillLake(QuestMap& map, QuestMapTerrainTile tile) {
    map.CanFillTerrainArea(kLake, tile) ? map.FillTerrainArea(kLake, tile) : Log::Info("Cannot change terrain");
}

}  // namespace

// BuildQuest raises `onBuilt` before the requirements panel has its quest, so a listener must not
// count on the panel during this first build.
void QuestSceneBuilderDemo::OnCreate() {
    CreateQuest();
    questSceneBuilder->SetQuest(*quest, true);
    BuildQuest();
    questRequirementsPanel->SetQuest(*quest);
}

void QuestSceneBuilderDemo::CreateQuest() {
    // The cells used below go up to x 13 and y 9, which fits 10 rows and 14 columns, in that
    // order.
    quest = std::make_shared<Quest>(10, 14);
    // From the start, so that the objects below become requirements.
    questRequirementsBuilder.SetQuest(*quest);
    QuestMap& map = quest->GetQuestMap();
    LayTerrain(map);
    map.Add<QuestMapIsland>({7, 1}, IslandSlot::A);
    map.Add<QuestMapIsland>({10, 1}, IslandSlot::A);
    map.Add<QuestMapObstacle>({4, 1}, ObstacleSlot::A);
    map.Add<QuestMapObstacle>({4, 5}, ObstacleSlot::B);
    AddCheckpoints(map);
    map.Add<QuestMapCharacter>({6, 2}, CharacterSlot::A, East);
    moveableObject = map.Add<QuestMapCharacter>({4, 3}, CharacterSlot::Main, East);
    map.Add<QuestMapTrack>({11, 0}, TrackSlot::A, North, 3, 5);
    // Made ahead of the conveyor, which takes it as an argument. The same object is then placed on
    // the map, so both refer to one lever.
    const auto lever = std::make_shared<QuestMapActivator>(ActivatorSlot::A);
    map.Add<QuestMapConveyor>({0, 0}, ConveyorSlot::A, North, 3);
    testConveyor = map.Add<QuestMapConveyor>({11, 6}, ConveyorSlot::A, East, 3, lever, true);
    map.AddObject({3, 3}, lever);
    map.Add<QuestMapBridge>({2, 4}, BridgeSlot::A, North);
    map.Add<QuestMapPickable>({8, 2}, PickableSlot::A);
    map.Add<QuestMapDropZone>({9, 4}, PickableSlot::A);
    map.Add<QuestMapDropZone>({10, 4}, PickableSlot::A);
    quest->GetInventory().AddItem(std::make_shared<QuestMapBridge>(BridgeSlot::A, North));
    // Together with the one on the map this makes two pickables for the two drop zones.
    quest->GetInventory().AddItem(std::make_shared<QuestMapPickable>(PickableSlot::A));
}

void QuestSceneBuilderDemo::BuildQuest() {
    questSceneBuilder->BuildAll();
    onBuilt.Raise();
}

void QuestSceneBuilderDemo::SwitchEnvironment() {
    const auto& environments = QuestEnvironmentRepository::GetInstance()->GetAll();
    // Steps to the entry after the current one and wraps round: with three environments, the third
    // is followed by the first.
    const auto next = std::ranges::find(environments, quest->GetQuestEnvironmentId(), &QuestEnvironment::id) + 1;
    quest->SetQuestEnvironment(next == environments.end() ? environments.front().id : next->id);
    BuildQuest();
}

void QuestSceneBuilderDemo::CreateLake() {
    FillLake(quest->GetQuestMap(), QuestMapTerrainWater());
}

void QuestSceneBuilderDemo::DeleteLake() {
    FillLake(quest->GetQuestMap(), QuestMapTerrainPlain());
}

void QuestSceneBuilderDemo::AddXCheckpoint() {
    // Clears the cell first, so that pressing the button twice still leaves a single checkpoint
    // there.
    DeleteXCheckpoint();
    quest->GetQuestMap().Add<QuestMapCheckpoint>(kCross, CheckpointSlot::X);
}

void QuestSceneBuilderDemo::DeleteXCheckpoint() {
    QuestMap& map = quest->GetQuestMap();
    // Each search yields one checkpoint, so it is repeated until it yields null. That also covers
    // a cell that holds several, or none.
    while (const ObjectPtr checkpoint = map.FindOneAtPosition(kCross, ElementClass::Checkpoint))
        map.RemoveObject(checkpoint);
}

void QuestSceneBuilderDemo::Move(Vector2Int offset) {
    moveableObject->CanMoveBy(offset) ? moveableObject->MoveBy(offset) : Log::Info("Cannot move object");
}

void QuestSceneBuilderDemo::RotateRight() {
    moveableObject->CanRotateRight() ? moveableObject->RotateRight() : Log::Info("Cannot rotate object");
}

void QuestSceneBuilderDemo::RotateLeft() {
    moveableObject->CanRotateLeft() ? moveableObject->RotateLeft() : Log::Info("Cannot rotate object");
}

void QuestSceneBuilderDemo::RotateConveyor() {
    const Vector2Int start = testConveyor->GetPosition();
    // The start stays where it is and the end swings round it by one turn: at a length of 3, the
    // new end lies three steps from the start in the turned direction.
    const Vector2Int end =
        start + Utils::StepOf(Utils::Turned(testConveyor->GetDirection(), 1)) * testConveyor->GetLength();
    testConveyor->CanUpdatePositions(start, end) ? testConveyor->UpdatePositions(start, end)
                                                 : Log::Info("Cannot rotate conveyor");
}
