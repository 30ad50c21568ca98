#include "editor/view/VEXOEdytorView.h"

using namespace QuestModel;

namespace LumaroEditor {

void VEXOEdytorView::ResizeElementBeginDrag(bool isStartHandle) {
    const ObjectPtr& resized = CurrentQuestMapObject;
    const Vector2Int fixedCorner = isStartHandle ? EditHelper::GetObjectEndCorner(*resized) : resized->GetPosition();
    resizing = Resizing{{resized, resized->GetPosition()}, fixedCorner, isStartHandle, {}};
    SetEditorMode(EditorMode::Resize);
}

void VEXOEdytorView::ResizeElementDrag(const PointerEvent& event) {
    const Vector2Int cell = GetClampGridPosition(event.position);
    if (std::exchange(resizing->lastCell, cell) == cell) return;
    ReplaceSelected(EditHelper::Resize(*resizing->before.object, resizing->fixedCorner, cell, resizing->pullsStart));
}

void VEXOEdytorView::ResizeElementEndDrag(const PointerEvent& event) {
    if (IsAbandoned(event)) ReplaceSelected(resizing->before);
    resizing.reset();
    SetEditorMode(EditorMode::Normal);
}

}  // namespace LumaroEditor
