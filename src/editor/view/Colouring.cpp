#include "editor/view/VEXOEdytorView.h"
#include "quest/play/scene/QuestSceneBuilder.h"

namespace LumaroEditor {

namespace {

constexpr Color kUnavailable{0.75f, 0.75f, 0.75f, 1};

}  // namespace

void VEXOEdytorView::ColorBoard() {
    if (Mode == EditorMode::Drag) return ColorPosibleItemMove();
    if (Mode == EditorMode::Place) return ColorPosibleItemPlacement();
    if (IsLayingBigObject()) return ColorCrossPosibleItemPlacement();
    ClearColorPosibleItemPlacement();
}

void VEXOEdytorView::DimAllBut(const Cells& bright) {
    for (const Ref<SceneObject>& container : {sceneBuilder->tilesContainer, sceneBuilder->objectsContainer}) {
        for (SceneObject* piece : container->Children()) {
            const Vector2Int cell = EditHelper::GetGridCoordinates(piece->transform.localPosition);
            const Color tint = std::ranges::find(bright, cell) != bright.end() ? kWhite : kUnavailable;
            for (SpriteRenderer* picture : piece->FindAllInChildren<SpriteRenderer>(Search::All)) {
                picture->color = tint.WithAlpha(picture->color.a);
            }
        }
    }
}

}  // namespace LumaroEditor
