/*
 * Turns text boards into quests, plays programs on them in a running game, and compares the quest
 * model with the scene. `MakeQuest` lays the terrain first and then the objects, with a
 * requirements builder attached throughout. `Open` has to come before the other methods of
 * `QuestPlayer`, as they look up objects of the loaded scene. `Play` reports how a run ended,
 * while `Whereabouts` and `Disagreement` describe the state as text that tests can compare.
 */
#include "QuestPlaying.h"

#include "base/Text.h"
#include "level/board/Characters.h"
#include "level/board/RaycastInteraction.h"
#include "quest/model/requirements/QuestRequirementsBuilder.h"
#include "quest/play/QuestSceneLoader.h"
#include "quest/play/tiles/QuestMapObjectTile.h"
#include "shell/LoadingSceneManager.h"

using namespace QuestModel;
using enum Utils::Direction;

namespace {

// Returns null for signs that are only terrain. Signs that share a line give the same object and
// differ in the ground that `MakeQuest` puts under them, as with `u` on the plain and `U` on a
// hill.
ObjectPtr MakeObject(char sign, const std::shared_ptr<QuestMapActivator>& lever) {
    using std::make_shared;
    // clang-format off
    switch (sign) {
        case '>': case 'A': return make_shared<QuestMapCharacter>(CharacterSlot::Main, East);
        case 'R': return make_shared<QuestMapCharacter>(CharacterSlot::A, East);
        case 'O': return make_shared<QuestMapObstacle>(ObstacleSlot::A);
        case 'x': case 'X': return make_shared<QuestMapCheckpoint>(CheckpointSlot::X);
        case '-': case '^': return make_shared<QuestMapCheckpoint>(CheckpointSlot::Path);
        case 's': return make_shared<QuestMapCollectible>(CollectibleSlot::A);
        case 'I': return make_shared<QuestMapIsland>(IslandSlot::A);
        case 'p': return make_shared<QuestMapPickable>(PickableSlot::A);
        case 'u': case 'U': return make_shared<QuestMapDropZone>(PickableSlot::A);
        case 't': return make_shared<QuestMapTeleport>(TeleportSlot::A);
        case 'F': return make_shared<QuestMapSpecial>(SpecialSlot::Finish);
        case 'L': return make_shared<QuestMapActivableCheckpoint>(ActivableCheckpointSlot::A);
        case 'l': case 'M': return lever;
        case '=': case '#': case '_': return make_shared<QuestMapBridge>(BridgeSlot::A, East);
        case '|': return make_shared<QuestMapBridge>(BridgeSlot::A, North);
        // The small letter is a belt that runs from the start, the capital one that waits for the
        // lever. The lever is null on a board without one.
        case 'c': case 'C': return make_shared<QuestMapConveyor>(ConveyorSlot::A, East, 2, lever, sign == 'c');
        default: return nullptr;
    }
    // clang-format on
}

}  // namespace

QuestPtr MakeQuest(std::string_view rows, std::string_view backpack) {
    const std::vector<std::string> lines = Text::Split(Text::Replace(std::string(rows), " ", ""), '/');
    // Text runs from top to bottom but y from bottom to top, so y = 0 is the last row. A row
    // shorter than the first makes `at` throw.
    const auto signAt = [&](Vector2Int cell) { return lines.rbegin()[cell.y].at(size_t(cell.x)); };
    auto quest = std::make_shared<Quest>(int(lines.size()), int(lines.front().size()));
    QuestMap& map = quest->GetQuestMap();
    QuestRequirementsBuilder requirements;
    // Attached before any object is added, so that the requirements grow along with the map.
    requirements.SetQuest(*quest);

    // The terrain needs a pass of its own: whether a bridge fits depends on its neighbours, which
    // must have their final ground before objects are added without force.
    for (Vector2Int cell : map.GetArea().Cells()) {
        if (std::string_view("~RI=|").find(signAt(cell)) != rows.npos) map.SetTerrainTile(cell, QuestMapTerrainWater());
        if (std::string_view("HAUM^X").find(signAt(cell)) != rows.npos) map.SetTerrainTile(cell, QuestMapTerrainHill());
    }
    const bool hasLever = rows.find_first_of("lM") != rows.npos;
    // Made ahead of the objects, because a conveyor may come before the lever in the order of the
    // cells and both must share the same one.
    const auto lever = hasLever ? std::make_shared<QuestMapActivator>(ActivatorSlot::A) : nullptr;
    for (Vector2Int cell : map.GetArea().Cells()) {
        if (const ObjectPtr object = MakeObject(signAt(cell), lever)) map.AddObject(cell, object);
    }
    for (char sign : backpack) quest->GetInventory().AddItem(MakeObject(sign, nullptr));
    return quest;
}

QuestPlayer::QuestPlayer(Vector2Int screenSize, const std::string& language)
    : RunningGame({.edition = "vexo", .screenSize = screenSize, .language = language}) {}

void QuestPlayer::Open(QuestPtr quest) {
    // Lets a load that is still under way finish before the next is asked for; the second call
    // waits until the new quest is ready to play.
    FinishLoading();
    LoadingSceneManager::instance()->LoadQuest(std::move(quest));
    FinishLoading();
}

Outcome QuestPlayer::Play(const std::string& rows, const std::string& functions) {
    Outcome outcome = LevelRun::Play(*this, LevelRun::Split(functions + "; BEGIN;" + rows + "; END"));
    // A lost run, or one that brought up no summary, has no stars to count.
    if (outcome.kind == Outcome::Lost || !Scenes::Find("SummaryWindow")) return outcome;
    (*this)->Run(1);
    for (const SceneObject* star : (*this)->Find("SummaryWindow/Top/Rating/Stars").Children())
        outcome.stars += star->IsActive();
    // Reaching the summary is not yet a win; its header decides.
    outcome.kind = Scenes::Find("WinHeader") ? Outcome::Won : Outcome::Lost;
    return outcome;
}

Quest& QuestPlayer::Played() const {
    return *Scenes::Find<QuestSceneLoader>()->quest;
}

QuestSceneBuilder& QuestPlayer::Builder() const {
    return *Scenes::Find<QuestSceneBuilder>();
}

// Reads the model's cell, not the scene's. Without a hero on the map `at` throws.
Vector2Int QuestPlayer::HeroCell() const {
    return Builder()
        .GetQuestMap()
        .FindObjectsOfClass(ElementClass::Character, CharacterSlot::Main)
        .at(0)
        ->GetPosition();
}

// Two results compare equal only if the objects are listed in the same order, so it suits runs of
// the same quest.
std::string QuestPlayer::Whereabouts() const {
    std::string text;
    for (const ObjectPtr& object : Played().GetQuestMap().GetAllObjects()) {
        const Vector2Int cell = object->GetPosition();
        text += Text::Format("{0} {1} {2}\n", GetClassName(object->GetClass()), cell.x, cell.y);
    }
    return text;
}

// Names the first difference found, such as a class followed by `height`, or returns an empty text
// when model and scene agree.
std::string QuestPlayer::Disagreement() const {
    // Includes inactive tiles, or an object that is hidden while still on the map would go
    // unnoticed.
    for (const auto* tile : Builder().object.FindAllInChildren<GenericQuestMapObjectTile>(Search::All)) {
        const QuestMapObject& model = *tile->GetQuestMapObject();
        const SceneObject& instance = tile->object;
        const auto differs = [&](const char* what) { return GetClassName(model.GetClass()) + ": " + what; };
        if (instance.IsActive() != (model.GetQuestMap() != nullptr)) return differs("presence");
        // Absent from both sides, so there is no position or state to compare.
        if (!instance.IsActive()) continue;

        const Vector2 position = instance.transform.Position();
        if (Vector2Int(Board::TileOf(position)) != tile->GetTilePosition()) return differs("cell");
        // Anything more than 0.1 above the base of its tile counts as standing on a hill, which
        // leaves room for small offsets.
        const bool isLifted = position.y - Board::TileOf(position).y > 0.1f;
        if (isLifted != (model.GetTerrainLevel() == TerrainLevel::Hill)) return differs("height");
        const auto* character = model.As<QuestMapCharacter>();
        if (character && character->GetDirection() != instance.Get<Character>().direction) return differs("facing");
        const auto* bridge = model.As<QuestMapBridge>();
        // An instance without rotation is a bridge that lies along East, so the model must say the
        // same.
        if (bridge && bridge->IsParallel(East) != (instance.transform.rotation == 0)) return differs("turn");
        const auto* goal = model.As<RequireableQuestMapObject>();
        if (goal && goal->IsRequirementCompleted() != instance.Get<RaycastInteraction>().isCheckedOrPicked)
            return differs("state");
    }
    return "";
}
