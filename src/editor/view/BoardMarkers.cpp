/*
 * Draws the editor's marks as child objects above the board. One frame is made in the constructor,
 * then moved, resized and recoloured as needed, while badges are created anew in a container that
 * is emptied to remove them. ShowStart adds to the badges already there, ShowLinks replaces them,
 * and HideSelection clears them and hides the frame.
 */
#include "editor/view/BoardMarkers.h"

#include "editor/VEXOEditorConfiguration.h"
#include "engine/ui/Theme.h"
#include "quest/model/objects/Fixtures.h"

using namespace QuestModel;
using namespace ui::theme;

namespace {

constexpr float kHillLift = 0.2f;
constexpr float kFrameOverhang = 0.12f;
constexpr float kBadge = 0.72f;
constexpr Sorting kUnderAnObject{SortingLayer::BottomOfObstacles, 1000};
/// A bridge, a conveyor or a track would hide a frame that lay under it.
constexpr Sorting kOverALongObject{SortingLayer::Characters};

}  // namespace

// The map is held by reference and must outlive the markers.
BoardMarkers::BoardMarkers(const QuestMap& map, Color selectionColor)
    : map(map),
      selectionColor(selectionColor),
      frame(object.AddChild("Frame").Add<BoxRenderer>(Vector2(1), kClear, kUnderAnObject)),
      badges(object.AddChild("ActivationContainer")) {
    HideSelection();
}

Vector2 BoardMarkers::CentreOf(const RectInt& area) const {
    const Vector2Int corner{area.XMin(), area.YMin()};
    // Only the lowest corner cell decides the lift, and it is checked first because an area may
    // begin off the map.
    const bool isOnHill = map.CheckPosition(corner) && map.GetTerrainTileAt(corner).GetLevel() == TerrainLevel::Hill;
    // Whole coordinates are the middles of cells: an area 3 wide and 1 high from (2, 3) centres on
    // (3, 3), or on (3, 3.2) on a hill.
    return Vector2(corner) + Vector2(area.Width() - 1, area.Height() - 1) / 2.0f + Vector2(0, isOnHill ? kHillLift : 0);
}

void BoardMarkers::ShowFrame(const RectInt& area, bool fits) {
    frame.object.SetActive(true);
    frame.transform.SetLocalPosition(CentreOf(area));
    frame.sorting = area.Width() * area.Height() > 1 ? kOverALongObject : kUnderAnObject;
    // The overhang is shared by both sides, so a frame around one cell measures 1.12 and reaches
    // 0.06 past each edge.
    frame.size = Vector2(area.Width(), area.Height()) + kFrameOverhang;
    frame.shape = {0.2f, 0.08f, fits ? selectionColor : kRed};
    frame.color = fits ? selectionColor.WithAlpha(0.14f) : kRed.WithAlpha(0.35f);
}

void BoardMarkers::ShowStart(Vector2Int cell) {
    AddBadge("ClickContainer", cell, VEXOEditorConfiguration::Instance().ClickContainerSprite, kBlue);
}

void BoardMarkers::ShowLinks(const QuestMapObject& lever) {
    const auto& configuration = VEXOEditorConfiguration::Instance();
    badges.DestroyChildren();
    for (const ObjectPtr& other : map.GetAllObjects()) {
        const auto* driven = other->As<ActivatorAwareQuestMapObject>();
        if (!driven) continue;
        const Vector2 centre = CentreOf(other->GetBoundaries());
        // Compared by identity. Something driven by another lever gets the same badge as something
        // driven by none.
        if (driven->GetActivator().get() == &lever) {
            AddBadge("ActivatorAssignedContainer", centre, configuration.ActivatorAssignedSprite, kGreen);
        } else {
            AddBadge("ActivatorNotAssignedContainer", centre, configuration.ActivatorNotAssignedSprite, kSlate);
        }
    }
}

void BoardMarkers::HideSelection() {
    frame.object.SetActive(false);
    badges.DestroyChildren();
}

void BoardMarkers::AddBadge(std::string name, Vector2 position, Sprite glyph, Color color) {
    SceneObject& badge = badges.AddChild(std::move(name));
    badge.transform.SetLocalPosition(position);
    badge.Add<SortingGroup>(Sorting{SortingLayer::Effects, 1});
    badge.Add<BoxRenderer>(Vector2(kBadge), color).shape = {kBadge, 0.05f, kWhite};
    badge.AddChild("Glyph").Add<SpriteRenderer>(std::move(glyph)).size = Vector2(kBadge * 0.62f);
}
