/*
 * Turns a test's short commands into taps, drags and waits on the running game, and describes the
 * outcome as text. Place and Draw follow one path: Choose takes an entry from the panel, the
 * pointer acts on the board, and PutAway ends what is still in hand.
 */
#include "Teacher.h"

#include "base/Text.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "shell/LoadingSceneManager.h"

using namespace QuestModel;

void Teacher::Open(QuestPtr quest) {
    LoadingSceneManager::instance()->LoadQuestEditor(std::move(quest));
    AwaitEditor();
}

// Also needed when the editor reloads by other means than Open, such as confirming a new quest or
// coming back from play.
void Teacher::AwaitEditor() {
    game.FinishLoading();
    game->WaitForScene("QuestEditor");
    game->Step(2);
}

void Teacher::Choose(const std::string& entry) {
    for (const UIQuestMapItemGroupPtr& group : Editor().QuestMapItemObjects) {
        if (std::ranges::count(group->ChildrenUIQuestMapItems, entry, &UIQuestMapItem::Text) == 0) continue;
        const std::string shown = group->SelectedUIQuestMapItem.Get()->Text;
        if (shown == entry) return game->Tap("UIQuestObjectsList/Viewport/Content/" + entry);
        // If the group shows TeleportA and TeleportC is wanted, TeleportA is unfolded and
        // TeleportC tapped among its variants.
        Unfold(shown);
        return game->Tap("ChildsElementsView/" + entry);
    }
    throw std::runtime_error("The catalogue has no " + entry);
}

void Teacher::Unfold(const std::string& shown) {
    game->Tap(shown + "/ChildsElementsViewButton");
    // The variants need this time to appear; a tap on the board before then calls them off.
    game->Run(0.5f);
}

void Teacher::PutAway() {
    // Both steps are conditional, so the call changes nothing when the editor has already left
    // placement, as after a second teleport.
    if (Editor().DeleteModeIsActivated) game->Tap("DeleteButton");
    if (game->IsShown("StatusLine/CancelButton")) game->Tap("StatusLine/CancelButton");
}

void Teacher::Place(const std::string& entry, std::initializer_list<Vector2> cells) {
    Choose(entry);
    for (Vector2 cell : cells) Tap(cell);
    PutAway();
}

void Teacher::Draw(const std::string& entry, Vector2 from, Vector2 to) {
    Choose(entry);
    Drag(from, to);
    PutAway();
}

void Teacher::Command(Vector2 cell, const std::string& button) {
    // Cell centres lie on whole numbers, so x = -0.58 is just off the board's left edge. The tap
    // there clears the old selection first.
    if (Editor().CurrentQuestMapObject.Get()) Tap({-0.58f, 0});
    Tap(cell);
    game->Tap("ItemContextMenu/" + button);
}

std::string Teacher::Describe(Vector2Int cell) const {
    const ObjectPtr object = Map().FindOneAtPosition(cell);
    if (!object) return "";
    // The position is the object's own, not the cell asked for: (10, 1) can give "Track 11,3 2x4
    // South".
    std::string text = Text::Format("{0} {1},{2}", Text::Replace(GetClassName(object->GetClass()), "QuestMap", ""),
                                    object->GetPosition().x, object->GetPosition().y);
    const auto addShape = [&](const auto* turned) {
        // The order must match the integer values of the direction, which serve as the index.
        constexpr const char* kDirections[] = {"North", "East", "South", "West"};
        if (!turned) return;
        const RectInt area = object->GetBoundaries();
        text += Text::Format(" {0}x{1} {2}", area.Width(), area.Height(), kDirections[int(turned->GetDirection())]);
    };
    addShape(object->As<QuestMapConveyor>());
    addShape(object->As<QuestMapTrack>());
    addShape(object->As<QuestMapBridge>());
    return text;
}

bool Teacher::IsDimmed(Vector2Int cell) const {
    for (SceneObject* tile : Editor().object.Get<QuestSceneBuilder>().tilesContainer->Children()) {
        if (Vector2(tile->transform.localPosition) == Vector2(cell)) return tile->Get<SpriteRenderer>().color != kWhite;
    }
    throw std::runtime_error("The cell has no tile");
}

QuestPtr MakePlain(int columns, int rows) {
    // Quest takes rows before columns, the reverse of this function.
    auto quest = std::make_shared<QuestModel::Quest>(rows, columns);
    quest->GetQuestMap().Add<QuestMapCharacter>({0, 0}, CharacterSlot::Main, Utils::Direction::East);
    return quest;
}
