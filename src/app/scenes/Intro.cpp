/*
 * Builds the intro as a strip of pages side by side, which an `IntroController` turns. Each page
 * function fills its panel with layers of different parallax, while `BuildStory` places the panels
 * and adds the captions. The page dots and buttons lie on a canvas of their own and reach the
 * story through the controller. Pictures change for the crystal planet, and in the other editions
 * the last page takes its map from the `WorldAtlas`.
 */
#include "terms/Intro.h"

#include "app/scenes/Scenes.h"
#include "app/scenes/map/MapParts.h"
#include "base/Text.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderers.h"
#include "shell/config/GameConfig.h"
#include "shell/story/IntroController.h"
#include "shell/views/Decorations.h"
#include "shell/views/LayoutHelpers.h"

namespace {

using namespace ui::theme;

// The parallax of a panel's layers, from the back.
constexpr float kFar = 0.5f, kDistant = 0.75f, kMiddle = 1, kNear = 1.4f;

bool IsOnCrystalPlanet() {
    return IsEdition(Edition::TWISTEL);
}

// Each call adds a new layer, even for a parallax already used. The page functions call it from
// back to front.
ui::Builder Layer(ui::Builder panel, float parallax) {
    ui::Builder layer = panel.Group("Layer");
    layer.Add<IntroLayer>(parallax);
    return layer;
}

ui::Builder Prop(ui::Builder layer, const std::string& picture, float height, Vector2 place, float rotation = 0) {
    // The object is named after the last part of the path, "flame" for "ship/flame". Without a
    // slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole string is the name.
    ui::Builder prop = layer.Image(picture.substr(picture.rfind('/') + 1), picture).Height(height).At(place.x, place.y);
    prop.Object().transform.rotation = rotation;
    return prop;
}

/// Things at different places sway out of step.
void Sway(ui::Builder prop, Vector2 amplitude, float period) {
    // Read once, here: the prop must already be at its place when it is made to sway.
    const Vector2 place = prop.Object().transform.localPosition;
    // The axes differ in period, 3.9 against 3 for a period of 3, so the path does not simply go
    // to and fro on a line.
    prop.Add<LevitationAnimation>(amplitude, Vector2(period * 1.3f, period), place);
}

ui::Builder FlyingShip(ui::Builder layer, Vector2 place, float rotation) {
    // The group of no size is the pivot: turning or swaying it carries hull and flame together,
    // while the flame adds a quick flicker of its own.
    ui::Builder ship = layer.Group("Ship").Size(0).At(place.x, place.y);
    ship.Object().transform.rotation = rotation;
    Sway(Prop(ship, "ship/flame", 168, {0, -322}), {0, 8}, 0.25f);
    Prop(ship, "ship/flying", 570, {});
    return ship;
}

// The flight and the collision show the same world, which grows from 190 to 720 high as the ship
// comes near.
std::string Destination() {
    return IsOnCrystalPlanet() ? "map/planet-pink" : "story/globe";
}

void DrawFlight(ui::Builder panel) {
    Layer(panel, kFar).Backdrop("story/space");
    ui::Builder planets = Layer(panel, kDistant);
    Prop(planets, "map/planet-ringed", 270, {-520, 270});
    Prop(planets, "map/planet-teal", 130, {330, -190});
    Prop(planets, Destination(), 190, {600, 220});
    Sway(FlyingShip(Layer(panel, kMiddle), {-20, 70}, -65), {10, 18}, 3);
    ui::Builder near = Layer(panel, kNear);
    for (const Vector2& place : {Vector2(-600, -130), {-130, 350}, {620, -80}})
        AddSparkle(near, 64).At(place.x, place.y);
}

void DrawCollision(ui::Builder panel) {
    Layer(panel, kFar).Backdrop("story/space");
    Prop(Layer(panel, kDistant), Destination(), 720, {560, -330});
    ui::Builder middle = Layer(panel, kMiddle);
    Sway(FlyingShip(middle, {-230, 30}, -75), {5, 4}, 0.18f);
    Sway(Prop(middle, "effects/burst", 300, {-30, 150}), {4, 4}, 0.25f);
    Sway(Prop(middle, "story/meteor", 250, {130, 240}), {6, 4}, 0.6f);
    ui::Builder near = Layer(panel, kNear);
    Sway(Prop(near, "story/meteor", 120, {-470, 370}), {16, 10}, 2);
    Sway(Prop(near, "story/meteor", 150, {560, 190}), {16, 10}, 2.4f);
}

void DrawFall(ui::Builder panel) {
    struct Falling {
        const char* world;
        Vector2 place;
        float rotation;
    };
    // `world` names the folder of the picture: "meadow" becomes "worlds/meadow/part". Places and
    // rotations are set by hand, around the hero in the middle.
    constexpr Falling kParts[] = {
        {"meadow", {-330, 230}, 35},  {"savanna", {560, -110}, -25}, {"desert", {-600, 40}, 50},
        {"forest", {600, 170}, -40},  {"coast", {290, -20}, 0},      {"bamboo", {-330, -90}, -20},
        {"outback", {330, 290}, 150}, {"jungle", {-590, 320}, -30},  {"glacier", {-560, -210}, 60},
        {"lagoon", {320, -230}, 25},
    };
    Layer(panel, kFar).Backdrop(IsOnCrystalPlanet() ? "story/space" : "story/sky");
    ui::Builder clouds = Layer(panel, kDistant);
    for (const Vector2& place : {Vector2(-680, -400), {-230, -440}, {240, -420}, {690, -390}}) {
        Prop(clouds, "story/cloud", 250, place);
    }
    // Parachute and character hang in one group, so that they sway as one.
    ui::Builder hero = Layer(panel, kMiddle).Group("Hero").Size(0);
    Prop(hero, "story/parachute", 360, {0, 190});
    Prop(hero, "characters/vorrin-south-bump", 270, {0, -50});
    Sway(hero, {22, 12}, 3);
    ui::Builder parts = Layer(panel, kNear);
    for (const Falling& part : kParts) {
        Sway(Prop(parts, Text::Format("worlds/{0}/part", part.world), 150, part.place, part.rotation), {8, 16}, 2.5f);
    }
}

void DrawLanding(ui::Builder panel) {
    const std::string world = IsOnCrystalPlanet() ? "worlds/planet" : "worlds/meadow";
    Layer(panel, kFar).Backdrop(world + "/backdrop");
    ui::Builder distant = Layer(panel, kDistant);
    // The other hosts come running.
    ui::Builder friends = distant.Group("Friends").Size(0).At(300, -100);
    friends.Add<Layout3D>();
    for (const std::string name : {"savanna", "bamboo", "glacier"}) {
        // On the crystal planet the loop ends at once and the group of friends stays empty.
        if (IsOnCrystalPlanet()) break;
        friends.Object().AddChild(name).Add<SpriteRenderer>("worlds/" + name + "/host").unitsPerTile = 0.8f;
    }
    ui::Builder middle = Layer(panel, kMiddle);
    Prop(middle, "characters/vorrin-sad", 370, {-270, -130});
    Sway(Prop(middle, world + "/host", 430, {110, -100}), {0, 6}, 1.2f);
    // Puffs and ship share a group and sway together. The large puff is added before the ship,
    // which is to lie on top of it.
    ui::Builder dream = Layer(panel, kNear).Group("Dream").Size(0).At(-430, 270);
    Prop(dream, "effects/puff", 60, {70, -190});
    Prop(dream, "effects/puff", 400, {});
    Prop(dream, "ship/whole", 190, {}, -15);
    Sway(dream, {0, 8}, 3);
}

void DrawScatteredParts(ui::Builder panel) {
    constexpr float kMapScale = 0.84f;
    constexpr Vector2 kMapPlace{30, 90};
    const WorldAtlas& atlas = WorldAtlas::Instance();
    ui::Builder ground = Layer(panel, kDistant);
    ui::Builder parts = Layer(panel, kMiddle);
    auto& setter = parts.Add<IntroButtonsSetter>();
    const auto addPart = [&](const std::string& picture, Vector2 place) {
        ui::Builder marker = parts.Group("Part").Size(0).At(place.x, place.y);
        Prop(marker, "effects/glow", 220, {});
        Sway(Prop(marker, picture, 104, {}), {0, 8}, 2);
        AddSparkle(marker, 44).At(52, 46);
        setter.buttons.push_back(marker);
    };

    // Here the places are fixed by hand, and the setter's position lists are left alone.
    if (IsOnCrystalPlanet()) {
        ground.Backdrop("worlds/planet/backdrop");
        addPart("worlds/desert/part", {-520, 150});
        addPart("worlds/glacier/part", {-260, 260});
        addPart("worlds/planet/part", {0, 300});
        addPart("worlds/lagoon/part", {270, 200});
        addPart("worlds/forest/part", {500, 40});
        Prop(Layer(panel, kNear), "characters/vorrin-cheer", 380, {0, -120});
        return;
    }
    BuildEarth(ground, kMapScale, kMapPlace);
    // The casko edition fills a list of its own; any other that gets here uses the pento one.
    auto& positions = IsEdition(Edition::CASKO) ? setter.CaskoButtonsPositions : setter.PentoButtonsPositions;
    for (const WorldAtlas::Stop& stop : atlas.Journey()) {
        // The marker starts at the origin, and its real place goes into the list. Each round adds
        // one button and one position, so the same index belongs to both.
        addPart(stop.Art("part"), {});
        // Scaled and shifted by the values the map was built with: an atlas position of (100, 200)
        // becomes (30 + 84, 90 + 168) = (114, 258).
        positions.push_back(kMapPlace + stop.place.position * kMapScale);
    }
    Prop(Layer(panel, kNear), "characters/vorrin-wave", 250, {-670, -220});
}

struct Page {
    void (*draw)(ui::Builder panel);
    Term caption;
};

// The order here is the order of the pages. Panels and dots are both made from this array, so a
// new entry brings its own dot.
constexpr Page kPages[] = {
    {DrawFlight, ScriptTerms::Intro::Flight},
    {DrawCollision, ScriptTerms::Intro::Collision},
    {DrawFall, ScriptTerms::Intro::Fall},
    {DrawLanding, ScriptTerms::Intro::Landing},
    {DrawScatteredParts, ScriptTerms::Intro::Quest},
};

/// The pictures are composed for 16:10, and a camera shows them whole on every screen.
IntroController& BuildStory(Scene& scene) {
    ui::Builder bands = ui::AddCanvas(scene, "Bands");
    bands.Background(kInk, 0).Get<ui::Canvas>().isBackdrop = true;
    SceneObject& camera = scene.Add("Camera");
    camera.tag = "MainCamera";
    camera.Add<Camera>().orthographicSize = kReferenceSize.y / 2;
    camera.Add<CameraAspect>();

    ui::Builder story = ui::Builder(scene.Add("Story")).Size(kReferenceSize.x, kReferenceSize.y).Clipped();
    story.Add<SortingGroup>();
    // A right-to-left reader turns the pages leftwards.
    const float onwards = Localization::IsRightToLeft() ? -1 : 1;
    for (const Page& page : kPages) {
        // Counts the panels made so far, so nothing else may become a child of the story before or
        // between them.
        const int index = story.Object().ChildCount();
        ui::Builder panel = story.Group(Text::Format("Panel{0}", index + 1)).Clipped();
        // Index 2 lies two reference widths to the right, or as far to the left for a
        // right-to-left reader.
        page.draw(panel.At(onwards * float(index) * kReferenceSize.x, 0));
        // A further layer, made after the picture's own, so that the caption is not covered by the
        // near things.
        Layer(panel, kMiddle).Panel("Caption", [&](ui::Builder& caption) {
            caption.Anchor(ui::kBottom, {0, 40}).Padding({44, 22}).MaxWidth(1220);
            caption.Label("Text", page.caption).FontSize(38).Bold();
        });
    }
    auto& controller = story.Add<IntroController>();
    controller.panelDisplayDuration = 8;
    return controller;
}

void BuildPageDots(ui::Builder controls, IntroController& intro) {
    ui::Builder dots = controls.Row("Pages").Anchor(ui::kTop, {0, 24}).Spacing(14).FollowsText();
    for (int page = 0; page < int(std::size(kPages)); ++page) {
        const ActiveInactiveColorSet dot{
            .Image = dots.Group("Dot").Size(26).Background(kCream, ui::Panel::kRound).Outline(kInk, 3),
            .DisabledColor = kCream.WithAlpha(0.7f),
            .EnabledColor = kOrange};
        // `page` counts from 0 like `shown`, so one dot at a time is lit. The lambda keeps copies,
        // since `dot` and `page` end with the loop's round.
        intro.onPanelChanged.Add(intro, [=](int shown) { dot.Show(shown == page); });
    }
}

}  // namespace

void BuildIntro(Scene& scene) {
    IntroController& intro = BuildStory(scene);
    ui::AddCanvas(scene).Group("Controls", [&](ui::Builder& controls) {
        BuildPageDots(controls, intro);
        AddSkipButton(controls).OnClick(intro, &IntroController::Skip);
        // Onwards lies the way the language reads.
        const bool isRightToLeft = Localization::IsRightToLeft();
        // Mirrored together with the next button, to match the side on which `BuildStory` lays the
        // following panels.
        intro.prevButton = controls.RoundButton("PrevButton", "icons/back")
                               .Anchor(isRightToLeft ? ui::kBottomRight : ui::kBottomLeft, {kMargin, kMargin})
                               .OnClick(intro, &IntroController::Prev);
        intro.nextButton = controls.RoundButton("NextButton", "icons/next", kMainButton)
                               .Tint(kOrange)
                               .Anchor(isRightToLeft ? ui::kBottomLeft : ui::kBottomRight, {kMargin, kMargin})
                               .OnClick(intro, &IntroController::Next);
    });
}
