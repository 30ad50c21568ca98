/*
 * Changes the state of a board object when the hero meets or handles it, and passes the change on
 * as a picture, a count in the panel, a sound and events. An arrival first marks a checkpoint and
 * then may hand the hero to a mechanism, which holds him through `isInteracting` on his
 * OrderController. Picking and putting down take effect in two stages: the events go out at once,
 * but the object disappears or appears half a second later.
 */
#include "level/board/RaycastInteraction.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Renderers.h"
#include "level/board/Characters.h"
#include "level/board/Mechanisms.h"
#include "level/orders/Commander.h"
#include "level/orders/OrderController.h"
#include "level/screen/ObjectsPanel.h"
#include "shell/audio/Audio.h"
#include "terms/Popup.h"

namespace {

/// The middle of the hero's gesture.
constexpr float kHandOverSeconds = 0.5f;

}  // namespace

void RaycastInteraction::interact(Vorrin& character) {
    const bool isForDrawing = object.tag == "TileDraw";
    // The second condition makes a checkpoint count once, however often he comes back.
    if (isCheckpoint && !isCheckedOrPicked) {
        if (isForDrawing && !character.IsDrawing()) return;
        MarkVisited();
    }
    if (character.IsDrawing() && !isForDrawing) {
        Commander::Find()->ShowPopupError(ScriptLocalization::Popup_Lose::CannotDraw());
    }
    TakeOver(character);
}

void RaycastInteraction::MarkVisited() {
    SetCheckedOrPicked(true);
    object.Get<SpriteRenderer>().sprite = ActivatedTexture;
    CountInPanel();
    GeneralAudio::instance()->PlayObjectPick();
    onChecked.Raise();
}

void RaycastInteraction::TakeOver(Vorrin& character) {
    // A reference to the hero's own flag. It has to be set before a mechanism starts, because a
    // teleport without a destination clears it within the call, and setting it afterwards would
    // hold him for good.
    bool& isHeld = character.object.Get<OrderController>().isInteracting;
    const auto refuse = [](Orders order) { Commander::Find()->ShowPopupErrorCantExecuteOrder(order); };
    if (isConveyor && object.Get<Conveyor>().isEnabled) {
        isHeld = true;
        Conveyor& conveyor = object.Get<Conveyor>();
        // The question comes first for more than its answer: it also stores the landing that the
        // move then uses.
        conveyor.CanMoveCharacter(character) ? conveyor.MoveCharacter() : refuse(Orders::FORWARD);
    }
    if (isTrampoline) {
        isHeld = true;
        Trampoline& trampoline = object.Get<Trampoline>();
        trampoline.CanJumpCharacter(character) ? trampoline.JumpCharacter() : refuse(Orders::JUMP);
    }
    if (isTeleport) {
        isHeld = true;
        object.Get<Teleport>().TeleportCharacter(character);
    }
    if (isExit) {
        isHeld = true;
        Commander::Find()->EndProgram();
    }
}

void RaycastInteraction::SetCheckedOrPicked(bool newState) {
    isCheckedOrPicked = newState;
    onStateChanged.Raise();
}

void RaycastInteraction::CountInPanel() {
    const Ref<ObjectsPanel> panel = ObjectsPanel::Find();
    // The flag decides whether the object is added or taken away, so callers must change the flag
    // before they call this. A scene without a panel counts nothing.
    if (panel) isCheckedOrPicked ? panel->collectObject(object) : panel->decollectObject(object);
}

void RaycastInteraction::Pick() {
    if (!isPickable) return Log::Error("Cannot pick non-pickable object!");
    CallAfter(kHandOverSeconds, [this] { DisableObject(); });
    // A seedling counts once it is planted.
    if (object.tag != "ObjectSeedling") {
        SetCheckedOrPicked(true);
        CountInPanel();
    }
    onPicked.Raise();
    GeneralAudio::instance()->PlayObjectPick();
}

void RaycastInteraction::Use() {
    if (!isActionable) return;
    if (object.tag == "ObjectLighthouse") {
        Switch();
        ShowLighthouse();
        CountInPanel();
    } else if (object.tag == "ObjectLever") {
        Switch();
        object.Get<Animator>().SetBool("IsOn", isCheckedOrPicked);
        // A lever without a link still flips and shows its new state, but switches nothing else.
        if (auto* link = object.TryGet<Observable>()) link->SwitchLever();
    }
    GeneralAudio::instance()->PlayObjectUse();
}

void RaycastInteraction::Switch() {
    // Flips the flag before raising an event, so that listeners already read the new state.
    SetCheckedOrPicked(!isCheckedOrPicked);
    (isCheckedOrPicked ? onActivated : onDeactivated).Raise();
}

void RaycastInteraction::ShowLighthouse() {
    const auto show = [this](const Ref<SceneObject>& child, const Sprite& sprite) {
        if (child) {
            child->Get<SpriteRenderer>().sprite = sprite;
        } else {
            const Vector3 at = transform.Position();
            Log::Warning(Text::Format("Cannot find child on lighthouse {0} at ({1}, {2})", object.name, at.x, at.y));
        }
    };
    const Ref<SceneObject> base = object.Child(0);
    if (isCheckedOrPicked) {
        show(base, ActivatedTexture);
        show(base ? base->Child(0) : nullptr, ActivatedLighthouseTopTexture);
    } else {
        show(base, DeactivatedTexture);
        show(object.Child(1), DeactivatedLighthouseTopTexture);
    }
}

void RaycastInteraction::Leave(Vorrin& character, std::optional<Orders> parameter) {
    const Utils::Direction direction = Board::Towards(character.direction, parameter);
    const Vector2 tile = Board::TileOf(character.Position()) + Board::StepTowards(character.direction, parameter);
    // A log lies along the way it was put down: a step with an x part gives 0 degrees, a step
    // north or south gives 270.
    if (object.tag == "ObjectWoodenLog") transform.rotation = Utils::StepOf(direction).x != 0 ? 0 : 270;
    // The object is moved while it is still hidden, so it appears in its new place when
    // `EnableObject` runs.
    transform.SetPosition(Vector3(tile, character.transform.Position().z));
    CallAfter(kHandOverSeconds, [this] { EnableObject(); });
    onLeaved.Raise(Vector2Int(tile), direction);
}

void RaycastInteraction::DisableObject() {
    object.SetActive(false);
}

void RaycastInteraction::EnableObject() {
    object.SetActive(true);
    // Planting waits until the seedling is shown, half a second after `onLeaved`.
    if (object.tag == "ObjectSeedling") Plant();
}

void RaycastInteraction::Plant() {
    SetCheckedOrPicked(true);
    object.Get<SpriteRenderer>().sprite = ActivatedTexture;
    const Board::Hits here(transform.Position());
    for (const auto& hit : here.objects) {
        if (hit->object.tag == "TileMold" || hit->object.tag == "TileActivation") hit->object.SetActive(false);
    }
    // From here on `Pick` refuses the seedling, so a planted one stays planted and its count
    // stands.
    isPickable = false;
    onChecked.Raise();
    CountInPanel();
}
