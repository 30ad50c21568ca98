#pragma once

#include "capture/markers/BasicMapScanner.h"
#include "engine/media/CameraFeed.h"
#include "engine/scene/Scene.h"

/// Shows a camera in its object's sprite, at 100 pixels to the unit, with the outlines of the markers and tokens that
/// the board scanner finds in it, and beside it the board that has been gathered.
class VazaruRarurevTest : public Component {
public:
    /// Makes `gridFields` stand for these tokens.
    void ShowMap(const std::vector<Orvani::Markers::BasicToken>& board);

    int camidx = 0;
    Template gridFieldPrefab;
    std::vector<Ref<SceneObject>> gridFields;
    /// Holds the lines of one frame.
    Ref<SceneObject> outlines;

private:
    struct Reader {
        Orvani::Markers::BasicMapScanner scanner{64, 0.7f};
        Orvani::Markers::BasicTokensList tokens;
        Orvani::Markers::MarkersList markers;
        Orvani::Markers::BasicTokensList map;
        Orvani::Markers::BottomUpBuffer buffer;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// A tick from one edge to the other marks the first corner; `tick` says how far along each.
    void Outline(const Orvani::Markers::Quad& corners, Vector2 tick);
    void DrawLine(Vector2 from, Vector2 to, Color color);

    std::optional<CameraFeed> wctex;
    std::optional<Reader> reader;
    /// From the camera's pixels to pixels from the middle of its picture.
    Vector2 offset;
};

void BuildScannerDebugScene(Scene& scene);
