/*
 * Passes each new camera frame through the board scanner and redraws what it found. OnFirstFrame
 * opens the camera and then makes the reader; OnFrame does nothing until both are there and a new
 * frame has come in. The outlines are thrown away and drawn afresh for each scanned frame, while
 * the squares of the board are kept and reused. BuildScannerDebugScene must supply `outlines` and
 * `gridFieldPrefab` before the first frame, since the component does not make them itself.
 */
#include "selftest/debug/VazaruRarurevTest.h"

#include "base/Log.h"
#include "base/Text.h"
#include "editor/scan/BasicMapScannerConfigurator.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderers.h"
#include "engine/draw/Screen.h"
#include "markers/BoardGeometry.h"
#include "selftest/debug/ChangeDetectorSettings.h"

using namespace Orvani::Markers;

namespace {

constexpr float kPixelsPerUnit = 100;
constexpr Vector2 kFirstCell{20, 7};
constexpr Color kEdgeColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, kWhite};

// Rows count downwards while y grows upwards, so cell (2, 3) lands at (22, 4). Squares are reused,
// so whatever the last token left behind has to be reset here: the scale before ToWorld is used,
// and the picture before the return for an empty cell.
void Place(SceneObject& square, const BasicToken& token) {
    Transform& place = square.transform;
    place.scale = {1, 1};
    place.localPosition = {kFirstCell.x + float(token.Position.x), kFirstCell.y - float(token.Position.y), 0};
    place.rotation = float(token.Orientation * 90);
    Sprite& picture = square.Get<SpriteRenderer>().sprite;
    picture = {};
    if (token.Type == BasicTokenType::None) return;

    const BoardGeometry::Token& card = BoardGeometry::TokenOf(token.Type);
    picture = card.art;
    // Moves the centre so that the card's first column and top row stay on the token's cell. A
    // card of 2 columns and 1 row shifts by (0.5, 0) along its own turned axes. The final scale
    // comes afterwards, as it would otherwise stretch this shift.
    place.SetPosition(place.ToWorld()(Vector2(card.columns - 1, 1 - card.rows) / 2.0f));
    place.scale = Vector2(card.columns, card.rows);
}

}  // namespace

void VazaruRarurevTest::OnFirstFrame() {
    Log::Info("Starting...");
    const std::vector<CameraInfo> cameras = CameraFeed::Cameras();
    // With no camera at all, index 0 is already too high and throws as well.
    if (camidx >= std::ssize(cameras)) throw std::runtime_error(Text::Format("There is no camera {0}", camidx));
    wctex.emplace(cameras[size_t(camidx)].name, Vector2Int(1280, 720)).Play();
    BasicMapScannerConfigurator::Configure(reader.emplace().scanner);
    Log::Info("Started");
}

void VazaruRarurevTest::OnFrame() {
    // The reader is made after the camera, so a reader that exists means that `wctex` may be used.
    if (!reader || !wctex->HasNewFrame()) return;
    const Bitmap& frame = *wctex->Frame();
    object.Get<SpriteRenderer>().sprite = wctex->Frame();
    // For a frame of 1280 by 720 this is (-640, -360), which puts the pixel (1280, 720) at (6.4,
    // 3.6) units.
    offset = Vector2(-(frame.width / 2), -(frame.height / 2));

    // The names are bound by position, so they must follow the order of the fields in Reader.
    auto& [scanner, tokens, markers, map, buffer] = *reader;
    scanner.Scan(buffer.Fill({frame.rgba, frame.width, frame.height}), LineOrder::BottomTop, tokens, markers, map);
    outlines->DestroyChildren();
    for (const Marker& marker : markers.Markers()) Outline(marker.Vertices, {0.3f, 0.3f});
    for (const BasicToken& token : tokens.BasicTokens()) {
        if (token.Vertices) Outline(*token.Vertices, {0.2f, 0.1f});
    }
    ShowMap(map.BasicTokens());
}

void VazaruRarurevTest::OnDestroy() {
    Log::Info("Destroying...");
    wctex.reset();
    reader.reset();
    Log::Info("Destroyed");
}

void VazaruRarurevTest::Outline(const Quad& corners, Vector2 tick) {
    // The last edge wraps round to the first corner: (3 + 1) % 4 is 0. The colours go by index, so
    // the edge from corner 0 to corner 1 is red.
    for (size_t i = 0; i < corners.size(); ++i) DrawLine(corners[i], corners[(i + 1) % corners.size()], kEdgeColors[i]);
    DrawLine(Lerp(corners[0], corners[1], tick.x), Lerp(corners[0], corners[3], tick.y), kWhite);
}

void VazaruRarurevTest::DrawLine(Vector2 from, Vector2 to, Color color) {
    auto& renderer = outlines->AddChild("Line").Add<LineRenderer>();
    renderer.color = color;
    renderer.line = {.points = {(from + offset) / kPixelsPerUnit, (to + offset) / kPixelsPerUnit}, .width = 0.06f};
}

void VazaruRarurevTest::ShowMap(const std::vector<BasicToken>& board) {
    // Only the difference is destroyed or made: going from 5 tokens to 3 removes the last two
    // squares and keeps the rest.
    for (; gridFields.size() > board.size(); gridFields.pop_back()) gridFields.back()->Destroy();
    while (gridFields.size() < board.size()) gridFields.emplace_back(gridFieldPrefab.Instantiate());
    for (size_t i = 0; i < board.size(); ++i) Place(*gridFields[i], board[i]);
}

void BuildScannerDebugScene(Scene& scene) {
    auto& camera = scene.Add("Camera").Add<Camera>();
    camera.background = ui::theme::kSlate;
    camera.Frame({{-10.5f, -8}, {33, 10}}, {{}, Screen::Size()});

    SceneObject& picture = scene.Add("Picture");
    // The same scale as in DrawLine, without which the outlines would not lie over the picture.
    picture.Add<SpriteRenderer>().unitsPerTile = kPixelsPerUnit;
    auto& test = picture.Add<VazaruRarurevTest>();
    test.outlines = scene.Add("Outlines");
    test.outlines->transform.localPosition.z = -1;
    test.gridFieldPrefab = {"GridField", [](SceneObject& square) { square.Add<SpriteRenderer>().size = Vector2(1); }};

    BuildLineOrderButton(ui::AddCanvas(scene)).Anchor(ui::kTopLeft, Vector2(ui::theme::kMargin));
}
