/*
 * Builds a quest's scene under a temporary root, puts a camera over the middle of the map and
 * renders that root into a bitmap. One scale, in pixels per tile, ties the scene's units to the
 * picture's, so the border and margin are divided by it wherever the scene needs them.
 */
#include "sharing/thumbnails/QuestThumbnailGenerator.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Renderers.h"
#include "quest/play/scene/QuestEnvironment.h"
#include "quest/play/scene/QuestSceneBuilder.h"

using namespace QuestModel;

namespace {

/// Destroys its object however the picture turns out.
struct Studio {
    SceneObject& root = Instantiate(nullptr, "QuestThumbnail");

    ~Studio() { root.DestroyNow(); }
};

void CreateBackgroundFrame(SceneObject& parent, Vector2 sizeInCameraUnits, Color color, int sortingOrder) {
    parent.AddChild("Frame").Add<BoxRenderer>(sizeInCameraUnits, color,
                                              Sorting{SortingLayer::Background, sortingOrder});
}

}  // namespace

Bitmap QuestThumbnailGenerator::GenerateThumbnailTexture(const Quest& quest, int maxInnerWidth, int maxInnerHeight,
                                                         int maxPixelsPerTile, int borderSize, int outerMarginSize) {
    const Vector2 cells(quest.GetQuestMap().GetCols(), quest.GetQuestMap().GetRows());
    // The tightest limit wins. A map of 20 by 10 tiles within 800 by 600 pixels, at most 64 a
    // tile, gets min(64, 40, 60) = 40, so the map takes 800 by 400.
    const float pixelsPerTile =
        std::min({float(maxPixelsPerTile), float(maxInnerWidth) / cells.x, float(maxInnerHeight) / cells.y});
    const int surround = borderSize + outerMarginSize;

    const Studio studio;
    auto& builder = QuestSceneBuilder::AddTo(studio.root, false);
    // The tiles listen to the quest, but change it only when they are played on.
    builder.SetQuest(const_cast<Quest&>(quest), false);
    builder.BuildAll();

    SceneObject& eye = studio.root.AddChild("Camera");
    // Tile centres lie on whole numbers from 0, so 20 columns have their middle at 9.5.
    eye.transform.SetLocalPosition((cells - 1.0f) / 2.0f);
    // Lies beneath the coloured frame and sticks out by the border on each side; the margin beyond
    // it stays uncovered.
    if (borderSize > 0) CreateBackgroundFrame(eye, cells + 2 * float(borderSize) / pixelsPerTile, kWhite, 0);
    CreateBackgroundFrame(eye, cells, quest.GetQuestEnvironment().screenBackgroundColor, 1);

    Camera& camera = eye.Add<Camera>();
    camera.SetEnabled(false);
    // This is half the visible height. With 10 rows, 40 pixels a tile and a surround of 20 it is 5
    // + 0.5, so 11 units fill the 440 pixels of the picture.
    camera.orthographicSize = cells.y / 2 + float(surround) / pixelsPerTile;
    return camera.Render(Vector2Int(cells * pixelsPerTile) + 2 * surround, &studio.root);
}
