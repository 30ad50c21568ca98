/*
 * Ties each kind of map object to its instance on the board, in both directions. When bound, a
 * tile subscribes to the model's events to redraw itself, and to the events of the instance's
 * sheet to pass on to the model what play has done. Follow also runs the refresh at once, so the
 * instance matches the model from the start. The collectable bag and the inventory belong to the
 * quest, so the tiles share them.
 */
#include "quest/play/tiles/ObjectTiles.h"

#include "engine/animation/Animator.h"
#include "level/board/Characters.h"
#include "level/board/RaycastInteraction.h"
#include "level/orders/OrderController.h"
#include "quest/play/tiles/RuleSpriteTile.h"

using namespace QuestModel;

void QuestMapCharacterTile::OnQuestMapObjectBound() {
    Follow(Model().onRotationChanged, &QuestMapCharacterTile::Refresh);
    Follow(questMap->onChange, &QuestMapCharacterTile::RefreshSinkOrRise);
    // Play moves and turns the instance, not the model, so the model catches up after each order,
    // and also when the board itself moves the character.
    AfterEachOrder([this] { SyncQuestModel(); });
    object.Get<Character>().onMovedByBoard.Add(this, &QuestMapCharacterTile::SyncQuestModel);
}

void QuestMapCharacterTile::Refresh() {
    Character& character = object.Get<Character>();
    // Set first, so that it is not shown as a turn.
    character.direction = Model().GetDirection();
    character.Face(character.direction);
}

void QuestMapCharacterTile::RefreshSinkOrRise() {
    // Only a side character sinks, namely while the main character stands on the same cell. This
    // runs at every change of the map, so he rises again once the main one has left.
    if (!questMap || !Model().IsSideCharacter()) return;
    const ObjectPtr rider =
        questMap->FindOneAtPosition(Model().GetPosition(), ElementClass::Character, CharacterSlot::Main);
    object.Get<Animator>().SetBool("sunk", rider != nullptr);
}

void QuestMapCharacterTile::SyncQuestModel() {
    // A move of the model makes GenericQuestMapObjectTile snap the transform to the cell, so the
    // exact place is kept here to be put back during an interaction.
    const Vector3 position = transform.localPosition;
    CopyPositionToModel();
    // A conveyor may have him between two cells.
    if (object.Get<OrderController>().isInteracting) transform.localPosition = position;

    const Utils::Direction direction = object.Get<Character>().direction;
    // The model's rotation event leads back to Refresh, which finds the character already facing
    // this way, so the exchange ends there.
    if (direction != Model().GetDirection()) Model().SetDirection(direction);
}

void QuestMapCheckpointTile::OnQuestMapObjectBound() {
    Follow(Model().onStateChanged, &QuestMapCheckpointTile::Refresh);
    Properties().onChecked.Add(*this, [this] { Model().MarkAsChecked(); });
}

void QuestMapCheckpointTile::Refresh() {
    Properties().SetCheckedOrPicked(Model().IsChecked());
}

void QuestMapCollectibleTile::OnQuestMapObjectBound() {
    Properties().onPicked.Add(*this, [this] { Model().Collect(quest->GetCollectableBag()); });
}

void QuestMapPickableTile::OnQuestMapObjectBound() {
    Follow(Model().onStateChanged, &QuestMapPickableTile::Refresh);
    Properties().onPicked.Add(*this, [this] { Model().Pick(quest->GetInventory()); });
    Properties().onLeaved.Add(*this, [this](Vector2Int cell, std::optional<Utils::Direction>) {
        Model().Leave(quest->GetInventory(), *questMap, cell);
    });
}

void QuestMapPickableTile::Refresh() {
    RaycastInteraction& sheet = Properties();
    sheet.isCheckedOrPicked = Model().IsCompleted();
    sheet.isPickable = !Model().IsCompleted();
    object.Get<SpriteRenderer>().sprite = Model().IsCompleted() ? sheet.ActivatedTexture : sheet.DeactivatedTexture;
}

void QuestMapBridgeTile::OnQuestMapObjectBound() {
    Follow(Model().onRotationChanged, &QuestMapBridgeTile::Refresh);
    Properties().onPicked.Add(*this, [this] { Model().Pick(quest->GetInventory()); });
    Properties().onLeaved.Add(this, &QuestMapBridgeTile::Leave);
}

void QuestMapBridgeTile::Refresh() {
    // A bridge has only two distinct turns: lying along north gives 90, and any other direction 0.
    transform.rotation = Model().IsParallel(Utils::Direction::North) ? 90 : 0;
}

void QuestMapBridgeTile::Leave(Vector2Int cell, std::optional<Utils::Direction> direction) {
    // The order is allowed when the bridge fits in either turn, and has left it in one that does.
    const bool fitsAsPut = direction && questMap->CanBePlacedAt(cell, QuestMapBridge(BridgeSlot::A, *direction));
    // Without a direction, or with one in which the bridge does not fit, the direction that the
    // model already has is used.
    Model().Leave(quest->GetInventory(), *questMap, cell, fitsAsPut ? *direction : Model().GetDirection());
    // Sets the rotation from the model, whatever turn the instance was left in.
    Refresh();
}

Vector2Int QuestMapTrackTile::GetTilePositionRelativeToTrack() const {
    // The dot product with a unit step gives how far the offset reaches in that direction. With
    // (0, 1) along the track and (1, 0) across it, the offset (2, 5) gives lane 2 and distance 5.
    const auto along = [offset = GetTileOffset()](Utils::Direction direction) {
        const Vector2Int step = Utils::StepOf(direction);
        return offset.x * step.x + offset.y * step.y;
    };
    return {along(Utils::Turned(Model().GetDirection(), 1)), along(Model().GetDirection())};
}

void QuestMapTrackTile::OnQuestMapObjectBound() {
    const Vector2Int place = GetTilePositionRelativeToTrack();
    // Cells at distance 0 take the starting line's picture for their lane, which must have an
    // entry in the list. For the others `trackSprites` needs at least two entries, because one
    // less than its size is the divisor in VariantAt.
    object.Get<SpriteRenderer>().sprite = place.y == 0
                                              ? startingLinePositionSprite.at(size_t(place.x))
                                              : trackSprites.at(VariantAt(GetTilePosition(), trackSprites.size() - 1));
    // The pictures are drawn for a track at 90 degrees, which therefore gets no rotation.
    transform.rotation = float(Utils::AngleOf(Model().GetDirection()) - 90);
}
