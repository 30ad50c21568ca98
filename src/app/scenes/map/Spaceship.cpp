/*
 * Shows the ship twice from one list of stops: small on a button in the corner, and large in the
 * panel that this button opens. `BuildShip` stacks the pictures and hands the controller those
 * that belong to a stop, and its callers then add the number view. The shelf and the message
 * beside the large ship ask `ResultsManager` themselves while the panel is built.
 */
#include "app/scenes/map/MapParts.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/map/ProgressViews.h"
#include "shell/views/LayoutHelpers.h"
#include "terms/WorldMap.h"

namespace {

using namespace ui::theme;
using Stop = WorldAtlas::Stop;

constexpr Vector2 kShipSize{260, 380};
/// From the back.
constexpr const char* kShipLayers[] = {"legs",  "engine", "left-wing", "right-wing", "boosters", "hull",
                                       "hatch", "window", "antenna",   "nose",       "crystal"};

/// A part that no module of the edition holds was never lost.
SpaceshipController& BuildShip(ui::Builder parent, const std::vector<Stop>& stops, float scale) {
    ui::Builder frame = parent.Group("Ship").Size(0);
    frame.Add<FitParentToChild>(true, true);
    ui::Builder ship = frame.Group("Layers").Size(kShipSize.x, kShipSize.y);
    // The layers keep their layout size and are only scaled: at 1.5 they show as 390 by 570, which
    // fits the hangar's 460 by 620, and at 0.3 as 78 by 114.
    ship.Object().transform.scale = Vector2(scale);
    ship.Image("Outline", "ship/outline");
    for (const std::string layer : kShipLayers) ship.Image(layer, "ship/" + layer);

    auto& controller = frame.Add<SpaceshipController>();
    // The items follow the order of the journey, not that of the layers. The picture is looked up
    // by name, so a stop's part has to match an entry of `kShipLayers`.
    for (const Stop& stop : stops) controller.items.push_back(ship[stop.place.part]);
    return controller;
}

void BuildPartsShelf(ui::Builder parent, const std::vector<Stop>& stops) {
    parent.Flow("Parts", [&](ui::Builder& shelf) {
        shelf.Width(460);
        for (const Stop& stop : stops) {
            const bool isFound = ResultsManager::instance()->IsModuleFinished(stop.module);
            ui::Builder slot = shelf.Group(stop.place.part).Size(100).Background(isFound ? kYellow : kSand, 24);
            // Black at a quarter of its strength turns a part that is not yet found into a shadow
            // of itself.
            slot.Image("Picture", stop.Art("part")).Size(76).Tint(isFound ? kWhite : kBlack.WithAlpha(0.25f));
        }
    });
}

ui::Builder BuildSpaceshipPanel(ui::Builder parent, const std::vector<Stop>& stops) {
    return parent.Popup("SpaceshipPanel", [&](ui::Builder& popup) {
        popup.Title(ScriptTerms::WorldMap_Spaceship::Title);
        popup.Row("MiddlePanel", [&](ui::Builder& row) {
            ui::Builder hangar = row.Spacing(40).Stack("Hangar").Size(460, 620).Background(kSky);
            auto& ship = BuildShip(hangar, stops, 1.5f);
            ui::Builder side = row.Column("Progress").Spacing(32);
            ship.nv = BuildNumberView(side, "Count", 72);
            BuildPartsShelf(side, stops);
            // The last module stands for the whole ship: with ten stops, module 10 is asked about.
            // This relies on modules being numbered from 1 without gaps.
            const bool isWhole = ResultsManager::instance()->IsModuleFinished(int(stops.size()));
            side.Label("Message",
                       isWhole ? ScriptTerms::WorldMap_Spaceship::Ready : ScriptTerms::WorldMap_Spaceship::Hint)
                .Width(460);
        });
        AddCloseButton(popup, "SpaceshipCloseButton");
    });
}

}  // namespace

void BuildSpaceship(ui::Builder buttons, ui::Builder popUps) {
    const std::vector<Stop> stops = WorldAtlas::Instance().Journey();
    buttons.Column("SpaceshipButton", [&](ui::Builder& button) {
        button.Anchor(ui::kBottomRight, {kMargin, kMargin}).Padding({14, 12}).Spacing(0).MinWidth(124);
        button.Background(kCream, kRadius, kLipDepth).Clickable().Opens(BuildSpaceshipPanel(popUps, stops));
        auto& ship = BuildShip(button, stops, 0.3f);
        ship.nv = BuildNumberView(button, "Count", 30);
        ship.nv->setColors(kClear, kInk);
    });
}
