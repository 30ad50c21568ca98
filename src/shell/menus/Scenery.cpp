/*
 * Dresses the menus in the current edition's pictures and colours. One table gives each edition
 * its world, name and ribbon, and is indexed by the edition's number, so table and enum must keep
 * the same order. Pieces that float pass through Levitating, which returns the builder so that
 * size and place can still be chained.
 */
#include "shell/menus/Scenery.h"

#include "shell/views/Decorations.h"

namespace {

using namespace ui::theme;

struct Dress {
    std::string_view world;
    const char* name;
    Color ribbon;
};

/// In the order of the editions.
constexpr Dress kDresses[] = {
    {"meadow", "Pento", kGreen}, {"coast", "Casko", kBlue}, {"planet", "Twistel", kYellow}, {"lagoon", "Vexo", kRed}};

// The edition's number must be 0 to 3. Number 1 with the name "host" gives "worlds/coast/host".
Sprite WorldPicture(Edition edition, const std::string& name) {
    return "worlds/" + std::string(kDresses[int(edition)].world) + "/" + name;
}

ui::Builder Levitating(ui::Builder widget, Vector2 amplitude, float seconds) {
    widget.Add<LevitationAnimation>(amplitude, Vector2(seconds));
    return widget;
}

}  // namespace

Sprite EditionBackdrop(Edition edition) {
    return WorldPicture(edition, "backdrop");
}

ui::Builder AddLogo(ui::Builder parent, float width) {
    const Dress& dress = kDresses[int(CurrentEdition())];
    return parent.Column("Logo", [&](ui::Builder& logo) {
        logo.Spacing(0).Image("Picture", "ui/logo").Width(width);
        ui::Builder ribbon = logo.Pill("Edition").MinHeight(0).Padding({44, 4});
        // The letters scale with the logo: a width of 360 gives a size of 20.
        ribbon.Label("Text", dress.name).FontSize(width / 18).Bold();
        ribbon.Tint(dress.ribbon);
    });
}

ui::Builder AddWavingHero(ui::Builder parent, float height) {
    // The hero moves only up and down, by a fiftieth of his height: 7.6 for a height of 380.
    return Levitating(parent.Image("Hero", "characters/vorrin-wave").Height(height), {0, height * 0.02f}, 2);
}

void AddMenuScenery(ui::Builder canvas) {
    const Edition edition = CurrentEdition();
    canvas.Group("Scenery", [&](ui::Builder& scenery) {
        scenery.Backdrop(EditionBackdrop());
        Levitating(scenery.Image("Ship", "ship/whole"), {8, 16}, 4).Height(240).Anchor(ui::kLeft, {120, 190});
        // Its time of 2.6 differs from the ship's 4 and the hero's 2, so the three do not move in
        // step.
        Levitating(scenery.Image("Host", WorldPicture(edition, "host")), {0, 4}, 2.6f)
            .Height(190)
            .Anchor(ui::kBottomRight, {350, 16});
        scenery.Image("Shadow", "characters/shadow").Width(200).Anchor(ui::kBottomRight, {110, 26});
        AddWavingHero(scenery, 380).Anchor(ui::kBottomRight, {24, 44});
    });
}
