/*
 * Centres the camera on the board and picks a view size from its rows and proportions, then has
 * AvoidInterface reframe the board where it would reach under the interface. This is repeated when
 * the screen size changes.
 */
#include "level/board/CameraPosition.h"

#include "base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Theme.h"
#include "level/board/MapCollider.h"

namespace {

constexpr float kDistance = 100;
constexpr float kSizePerFurtherRow = 0.6f;
/// How far the frame, the front side and tall things reach beyond the tiles.
constexpr Vector2 kOverhang{0.12f, 0.4f};

}  // namespace

void CameraPosition::SetCameraPositionAndSize() {
    // Noted even if no tiles are found, so that OnLateFrame does not try again and warn on each
    // frame.
    framedFor = Screen::Size();
    const Ref<SceneObject> tiles = Scenes::FindWithTag("MapTiles");
    if (!tiles) return Log::Warning("Cannot find Tiles container gameobject!");

    const Vector2 board = BoardSize(*tiles);
    // Without a row, listedRows - 1 below would wrap around.
    if (board.y < 1) return;
    transform.SetPosition(Vector3((board - 1.0f) / 2.0f + Vector2(0, cameraYAxisOffset), -kDistance));

    const size_t listedRows = std::min(size_t(board.y), cameraSizesPerMapHeight.size());
    // With the 9 default sizes, 11 rows give 5.9 + 2 * 0.6 = 7.1.
    const float byRows = cameraSizesPerMapHeight[listedRows - 1] + (board.y - float(listedRows)) * kSizePerFurtherRow;
    const float excessWidth = std::max(board.x / board.y - framedFor.x / framedFor.y, 0.0f);
    object.Get<Camera>().orthographicSize = byRows + excessWidth * mapAspectRationModifier;
    if (keepClear != Insets()) AvoidInterface(board);
}

void CameraPosition::AvoidInterface(Vector2 board) {
    const Vector2 ratio = framedFor / ui::theme::kReferenceSize;
    const float scale = std::min(ratio.x, ratio.y);
    const Rect units = keepClear.Shrink({{}, framedFor / scale});
    const Rect room{units.min * scale, units.max * scale};

    Camera& camera = object.Get<Camera>();
    const Rect area{-0.5f - kOverhang, board - 0.5f + kOverhang};
    const Rect shown{camera.WorldToScreen(area.min), camera.WorldToScreen(area.max)};
    if (room.Contains(shown.min) && room.Contains(shown.max)) return;
    // Keeps the present size and moves it to the centre of the room; the intersection shrinks it
    // only where it is larger.
    camera.Frame(area, Rect::Around(room.Centre(), shown.Size()).Intersection(room));
}

void CameraPosition::OnLateFrame() {
    if (Screen::Size() != framedFor) SetCameraPositionAndSize();
}
