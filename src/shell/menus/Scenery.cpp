#include "shell/menus/Scenery.h"

#include <cmath>

#include "engine/animation/Animator.h"

namespace {

using namespace ui::theme;

struct Dress {
    const char* backdrop;
    const char* name;
    Color ribbon;
};

/// In the order of the editions.
constexpr Dress kDresses[] = {{"worlds/meadow/backdrop", "Pento", kGreen},
                              {"worlds/coast/backdrop", "Casko", kBlue},
                              {"worlds/planet/backdrop", "Twistel", kPurple},
                              {"worlds/lagoon/backdrop", "Vexo", kRed}};

}  // namespace

Sprite EditionBackdrop(Edition edition) {
    return kDresses[int(edition)].backdrop;
}

ui::Builder AddLogo(ui::Builder parent, float width) {
    const Dress& dress = kDresses[int(CurrentEdition())];
    return parent.Column("Logo", [&](ui::Builder& logo) {
        logo.Spacing(0).Image("Picture", "ui/logo").Width(width);
        ui::Builder ribbon = logo.Pill("Edition").MinHeight(0).Padding({44, 4});
        ribbon.Label("Text", dress.name).FontSize(width / 18).Bold();
        ribbon.Tint(dress.ribbon);
    });
}

ui::Builder AddWavingHero(ui::Builder parent, float height) {
    ui::Builder hero = parent.Image("Hero", "characters/vorrin-wave").Height(height);
    hero.Add<Animator>().Loop("bob", 2, [&transform = hero.Object().transform, height](float t) {
        transform.localPosition.y = height * 0.02f * std::sin(2 * kPi * t);
    });
    return hero;
}
