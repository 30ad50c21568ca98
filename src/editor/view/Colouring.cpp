/*
 * Colours the pieces on the board to suit the editor's mode. ColorBoard chooses between showing
 * where things can go and clearing those colours, and tints the selected piece while it is dragged
 * or linked. Tints are written into the sprite renderers, whereas SeeThrough scales opacity as a
 * piece is drawn, so a new tint does not undo the fading.
 */
#include "editor/view/VEXOEdytorView.h"
#include "quest/play/scene/QuestSceneBuilder.h"

namespace LumaroEditor {

namespace {

constexpr Color kUnavailable{0.75f, 0.75f, 0.75f, 1};
constexpr Color DragColor{0.9f, 0.9f, 0.9f, 1};
constexpr Color kBeingLinked{1, 1, 1, 0.5f};

/// Fades a character that stands on something else, which would otherwise hide it whole.
class SeeThrough : public Modifier {
public:
    void Modify(DrawState& state) const override { state.opacity *= isFaded ? 0.45f : 1; }

    bool isFaded = false;
};

}  // namespace

void VEXOEdytorView::ColorBoard() {
    if (currentEditorMode == EditorMode::Drag) {
        ColorPosibleItemMove();
        // Tinted last, so that the colouring of possible moves cannot overwrite it.
        return TintSelected(DragColor);
    }
    if (IsLayingBigObject()) return ColorCrossPosibleItemPlacement();
    // Where a conveyor or a track can go is shown once it has a start.
    if (currentEditorMode == EditorMode::Place && (isDropping || !EditHelper::IsBigObject(CurrentEntry->Type))) {
        return ColorPosibleItemPlacement();
    }
    ClearColorPosibleItemPlacement();
    if (currentEditorMode == EditorMode::ConnectActivables) TintSelected(kBeingLinked);
}

void VEXOEdytorView::DimAllBut(const Cells& bright) {
    // Cells are numbered row by row: with 12 columns, (3, 2) gives 27. The cells in bright are not
    // checked, so they must lie on the map.
    const auto indexOf = [columns = Map().GetCols()](Vector2Int cell) { return size_t(cell.y * columns + cell.x); };
    std::vector<bool> gridCheck(size_t(Map().GetCols() * Map().GetRows()));
    for (Vector2Int cell : bright) gridCheck[indexOf(cell)] = true;

    for (const Ref<SceneObject>& container : {sceneBuilder->tilesContainer, sceneBuilder->objectsContainer}) {
        for (SceneObject* piece : container->Children()) {
            const Vector2Int cell = EditHelper::GetGridCoordinates(piece->transform.localPosition);
            // The position is checked before it is used as an index; a piece off the map is
            // dimmed.
            const Color tint = Map().CheckPosition(cell) && gridCheck[indexOf(cell)] ? kWhite : kUnavailable;
            for (SpriteRenderer* picture : piece->FindAllInChildren<SpriteRenderer>(Search::All)) {
                // Keeps each picture's own alpha, unlike TintSelected, which replaces it.
                picture->color = tint.WithAlpha(picture->color.a);
            }
        }
    }
}

void VEXOEdytorView::ShowWhatCharactersStandOn() {
    for (const QuestModel::ObjectPtr& mapObject : Map().GetAllObjects()) {
        if (!mapObject->IsInstanceOf(QuestModel::ElementClass::Character)) continue;
        // The character itself is among these objects, so only a count above 1 means that
        // something else is there.
        const bool standsOnSomething = Map().GetObjectsAt(mapObject->GetPosition()).size() > 1;
        for (const Ref<SceneObject>& piece : sceneBuilder->FindQuestMapObjectGOs(mapObject)) {
            auto* fade = piece->TryGet<SeeThrough>();
            // Added once and then reused, since a second one would multiply the opacity again,
            // 0.45 down to about 0.2.
            if (!fade) fade = &piece->Add<SeeThrough>();
            fade->isFaded = standsOnSomething;
        }
    }
}

void VEXOEdytorView::TintSelected(Color tint) {
    for (const Ref<SceneObject>& piece : sceneBuilder->FindQuestMapObjectGOs(CurrentQuestMapObject)) {
        for (SpriteRenderer* picture : piece->FindAllInChildren<SpriteRenderer>(Search::All)) picture->color = tint;
    }
}

}  // namespace LumaroEditor
