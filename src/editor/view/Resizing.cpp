/*
 * Resizes the selected object by dragging one of its two handles while the opposite corner stays
 * put. The object and position from the beginning are kept until the drag ends, both as the basis
 * for each step and for putting things back if the drag is abandoned.
 */
#include "base/Log.h"
#include "base/Text.h"
#include "editor/view/VEXOEdytorView.h"
#include "quest/model/objects/QuestMapTrack.h"

using namespace QuestModel;

namespace LumaroEditor {

void VEXOEdytorView::ResizeElementBeginDrag(bool isStartHandle) {
    const ObjectPtr& resized = CurrentQuestMapObject;
    const Vector2Int fixedCorner = isStartHandle ? EditHelper::GetObjectEndCorner(*resized) : resized->GetPosition();
    resizing = Resizing{{resized, resized->GetPosition()}, fixedCorner, isStartHandle, {}};
    Log::Debug("DRAG BEGIN -> START " + ToString(resized->GetPosition()) + " END " +
               ToString(EditHelper::GetObjectEndCorner(*resized)));
    SetEditorMode(EditorMode::Resize);
}

void VEXOEdytorView::ResizeElementDrag(const PointerEvent& event) {
    const Vector2Int cell = GetClampGridPosition(event.position);
    // Work is done once per cell entered, not per pointer event; lastCell starts empty, so the
    // first event always passes.
    if (std::exchange(resizing->lastCell, cell) == cell) return;
    // Measured from the original object, not from the previous step, so going back and forth does
    // not add up.
    ReplaceSelected(EditHelper::Resize(*resizing->before.object, resizing->fixedCorner, cell, resizing->pullsStart));
    if (const auto* track = SelectedAs<QuestMapTrack>()) {
        Log::Debug(Text::Format("DIR {0} trkCount {1} trkLen {2} POS {3} END ", int(track->GetDirection()),
                                track->GetTrackCount(), track->GetLength(), ToString(track->GetPosition())));
    }
}

void VEXOEdytorView::ResizeElementEndDrag(const PointerEvent& event) {
    if (IsAbandoned(event)) ReplaceSelected(resizing->before);
    resizing.reset();
    SetEditorMode(EditorMode::Normal);
}

}  // namespace LumaroEditor
