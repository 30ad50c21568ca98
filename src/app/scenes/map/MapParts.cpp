/*
 * Draws the Earth, the pointing hand, the twinkling star and the skip button through the builder
 * that each function is handed. The motion comes from components added to the drawn objects, so a
 * piece needs no further calls once it is built. The star and the skip button are returned, so
 * that a caller can still place or change them.
 */
#include "app/scenes/map/MapParts.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "shell/map/ProgressViews.h"
#include "shell/views/Decorations.h"
#include "terms/Intro.h"

void BuildEarth(ui::Builder parent, float scale, Vector2 middle) {
    constexpr Color kSea = Color::Hex(0x45b4ea);
    parent.Group("Sea").Background(kSea, 0).Group("Earth", [&](ui::Builder& earth) {
        // The scale sits on the group, so the sizes and places below stay in unscaled units.
        earth.At(middle.x, middle.y).Object().transform.scale = Vector2(scale);
        earth.Image("Continents", "map/earth").Size(1900, 1280).At(0, -20);
        earth.Image("Compass", "map/compass").Size(110).At(-725, 90);
        earth.Image("Boat", "map/boat").Size(76).At(-160, -70).Add<LevitationAnimation>(Vector2(8, 3), Vector2(11, 3));
        earth.Image("Whale", "map/whale").Width(104).At(385, -140).Add<LevitationAnimation>(Vector2(0, 4), Vector2(4));
    });
}

void AddMovingHand(ui::Builder target, Vector2 offset) {
    target.Image("MovingHand", "ui/hand").Size(104).At(offset.x, offset.y).With([](ui::Builder& hand) {
        hand.Object().transform.rotation = 30;
        hand.Add<LevitationAnimation>(Vector2(7, -12), Vector2(1.1f));
        hand.Add<ShowMovingHand>();
    });
}

ui::Builder AddSparkle(ui::Builder parent, float size) {
    return parent.Image("Sparkle", "effects/sparkle").Size(size).With([](ui::Builder& sparkle) {
        // The sine term swings between -0.7 and 1.3 and the clamp cuts it off: about t = 0.25 the
        // star is fully opaque, and about t = 0.75 it is gone for a while.
        sparkle.Add<Animator>().Loop("twinkle", 2, [&image = sparkle.Get<ui::Image>()](float t) {
            image.color.a = Clamp01(0.3f + std::sin(2 * kPi * t));
        });
        sparkle.Add<AnimationRandomizer>();
    });
}

ui::Builder AddSkipButton(ui::Builder controls) {
    return controls.Button("SkipButton", ScriptTerms::Intro::Skip, "icons/skip")
        .Tint(ui::theme::kSlate)
        .Anchor(ui::kTopRight, {ui::theme::kMargin, ui::theme::kMargin});
}
