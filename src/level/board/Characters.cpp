/*
 * Gives the figures on the board a facing, an animation and a picture, and ties the hero to the
 * beaver he rides and the items he carries. Ride changes `beaver` and keeps the "sunk" flags of
 * the old and the new mount in step with it. Hero and beaver may start in either order, since both
 * set that flag for themselves.
 */
#include "level/board/Characters.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Renderers.h"
#include "engine/scene/Scene.h"
#include "level/board/RaycastInteraction.h"
#include "level/orders/Commander.h"
#include "level/orders/ObjectOrders.h"
#include "terms/Popup.h"

void Character::OnFirstFrame() {
    GetAnimator().Reset();
    GetAnimator().SetInteger("direction", int(direction));
}

Animator& Character::GetAnimator() const {
    return object.Get<Animator>();
}

void Character::Face(Utils::Direction facing) {
    // std::exchange returns the former direction, so the turn is triggered only by a change, while
    // the sprite is refreshed on every call.
    if (std::exchange(direction, facing) != facing) GetAnimator().SetTrigger("turn");
    GetAnimator().SetInteger("direction", int(direction));
    UpdateSprite();
}

void Character::UpdateSprite() {
    // Indexed by the enum's value, so the order has to match that of Utils::Direction.
    const Sprite* byDirection[] = {&BackTexture, &RightTexture, &FrontTexture, &LeftTexture};
    object.Child("Body")->Get<SpriteRenderer>().sprite = *byDirection[int(direction)];
    object.Child("Pointer")->transform.rotation = float(Utils::AngleOf(direction));
}

void Character::SetOpacity(float alpha) {
    for (auto* picture : object.FindAllInChildren<SpriteRenderer>(Search::All)) picture->color.a = alpha;
}

void Beaver::OnFirstFrame() {
    Character::OnFirstFrame();
    // The hero may have started first, and the reset would make it rise under him.
    const Ref<Vorrin> hero = Vorrin::Find();
    GetAnimator().SetBool("sunk", hero && hero->beaver == this);
}

Ref<Vorrin> Vorrin::Find() {
    const Ref<SceneObject> object = Scenes::FindWithTag("Vorrin");
    return object ? object->TryGet<Vorrin>() : nullptr;
}

void Vorrin::OnFirstFrame() {
    Character::OnFirstFrame();
    CheckIfStartingOnBeaver();
}

void Vorrin::CheckIfStartingOnBeaver() {
    const Board::Hits here(Position());
    for (const auto& hit : here.objects) {
        if (Beaver* mount = hit->object.TryGet<Beaver>()) return Ride(mount);
    }
}

void Vorrin::doInteractions(const Board::Hits& hits) {
    const bool hasLine = std::ranges::any_of(hits.objects, [](auto& hit) { return hit->object.tag == "TileDraw"; });
    // An interaction can destroy an object that comes later in the list, which is why each Ref is
    // tested before use.
    for (const auto& hit : hits.objects) {
        // The hill under a line is not drawn on.
        if (hit && !(hasLine && hit->isHill && !hit->isCheckpoint)) hit->interact(*this);
    }
    // IsEmpty counts colliders without properties as well, so only plain ground raises the error.
    if (hits.IsEmpty() && IsDrawing()) Commander::Find()->ShowPopupError(ScriptLocalization::Popup_Lose::CannotDraw());
}

void Vorrin::Ride(Ref<Beaver> mount) {
    // The old mount rises before the new one sinks, so riding the same beaver again leaves it
    // sunk. A null mount means getting off.
    if (beaver) beaver->GetAnimator().SetBool("sunk", false);
    beaver = std::move(mount);
    if (beaver) beaver->GetAnimator().SetBool("sunk", true);
}

bool Vorrin::IsDrawing() const {
    const Draw* pen = object.TryGet<Draw>();
    return pen && pen->isDrawing;
}

void Vorrin::PickUp(RaycastInteraction& item) {
    item.Pick();
    inventory.emplace_back(item.object);
}

void Vorrin::PutDown(RaycastInteraction& item, std::optional<Orders> parameter) {
    item.Leave(*this, parameter);
    // Drops each entry for this very object, and changes nothing if it is not carried.
    std::erase(inventory, &item.object);
}
