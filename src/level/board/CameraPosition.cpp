#include "level/board/CameraPosition.h"

#include "base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"
#include "level/board/MapCollider.h"

namespace {

constexpr float kDistance = 100;
constexpr float kSizePerFurtherRow = 0.6f;

}  // namespace

void CameraPosition::SetCameraPositionAndSize() {
    framedFor = Screen::Size();
    const Ref<SceneObject> tiles = Scenes::FindWithTag("MapTiles");
    if (!tiles) return Log::Warning("Cannot find Tiles container gameobject!");

    const Vector2 board = BoardSize(*tiles);
    if (board.y < 1) return;
    transform.SetPosition(Vector3((board - 1.0f) / 2.0f + Vector2(0, cameraYAxisOffset), -kDistance));

    const size_t listedRows = std::min(size_t(board.y), cameraSizesPerMapHeight.size());
    const float byRows = cameraSizesPerMapHeight[listedRows - 1] + (board.y - float(listedRows)) * kSizePerFurtherRow;
    const float excessWidth = std::max(board.x / board.y - framedFor.x / framedFor.y, 0.0f);
    object.Get<Camera>().orthographicSize = byRows + excessWidth * mapAspectRationModifier;
}

void CameraPosition::OnLateFrame() {
    if (Screen::Size() != framedFor) SetCameraPositionAndSize();
}
