/*
 * Builds the world map's menu in layers: the Earth, the routes over it, then the module buttons
 * and the hand. The stops come from one list, the atlas's journey, whose order decides which
 * modules a route joins and where a button lies among its siblings. `BuildModulePopUps` later
 * finds the buttons by that position. Whether a module is open or finished is read while its
 * button is built.
 */
#include "app/scenes/map/MapParts.h"
#include "base/Text.h"
#include "engine/draw/Renderers.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/map/ModuleMapViews.h"
#include "shell/views/Decorations.h"

namespace {

using namespace ui::theme;
using Stop = WorldAtlas::Stop;

constexpr float kMedalSize = 156;
constexpr float kRingRadius = 91;

// The route is numbered by the module it leaves: the one from module 1 to module 2 carries a 1
// after the prefix.
void BuildRoute(ui::Builder routes, const Stop& from, const Stop& to) {
    routes.Group(Text::Format("{0}{1}", WorldRoutesController::kRoutePrefix, from.module), [&](ui::Builder& route) {
        // Ink dots under smaller cream ones read on land and sea alike.
        for (const auto& [color, width] : {std::pair{kInk, 17.0f}, std::pair{kCream, 11.0f}}) {
            // Each pass makes a line of its own. The ink is 6 wider than the cream, so a rim of 3
            // shows on either side.
            ui::Builder dots = route.Group("Dots");
            auto& line = dots.Add<LineRenderer>();
            line.color = color;
            line.line = {.width = width, .dotSpacing = 28};
            dots.Add<LineRendererPoints>();
            for (const Vector2& point : WorldAtlas::Instance().Route(from, to)) {
                dots.Object().AddChild("Point").transform.SetLocalPosition(point);
            }
        }
    });
}

void BuildRing(ui::Builder button, ModuleInfo& info, const Stop& stop) {
    info.R = kRingRadius;
    info.ring = button.Group("Ring", [&](ui::Builder& ring) {
        ring.Hidden();
        for (int level = 1; level <= stop.levelCount; ++level) {
            // Segments are pushed by rising level, so a later level's segment lies after those of
            // the earlier ones.
            info.maps.push_back(ring.Image(Text::Format("Segment{0}", level), info.segment10));
        }
        ring.Image("Hero", "characters/vorrin-wave")
            .Height(112)
            .At(126, 46)
            .Add<LevitationAnimation>(Vector2(0, 5), Vector2(1.6f));
    });
}

void BuildModuleButton(ui::Builder buttons, const Stop& stop) {
    const bool isOpen = ResultsManager::instance()->IsModuleActive(stop.module);
    const bool isFinished = ResultsManager::instance()->IsModuleFinished(stop.module);
    buttons.Group(Text::Format("{0}{1}World", stop.module, stop.place.host), [&](ui::Builder& button) {
        button.Size(kMedalSize + 24).At(stop.place.position.x, stop.place.position.y).Clickable();
        button.Get<ui::Button>().dimsWhenDisabled = false;
        auto& info = button.Add<ModuleInfo>(stop.module);
        info.ModuleButtonImage = button.Image("Medal", "map/medal-locked").Size(kMedalSize);
        BuildRing(button, info, stop);
        button.Image("Landmark", stop.Art("place")).Size(126).At(0, 16).Tint(isOpen ? kWhite : Color::Hex(0xb4bdd0));
        button.Stack("Number", [&](ui::Builder& badge) {
            badge.Size(52, 44).At(0, -52).Label("Text", Text::ToString(stop.module)).FontSize(28).Bold();
            // Finished is asked first, so a module that is both open and finished gets the green
            // badge.
            badge.Background(isFinished ? kGreen : isOpen ? kBlue : kSlate, ui::Panel::kRound).Outline(kInk, 3);
        });
        if (!isOpen) button.Image("Padlock", "ui/padlock").Size(46).At(54, -44);
        if (isFinished) button.Image("Host", stop.Art("host")).Height(82).At(72, -30);
    });
}

}  // namespace

void BuildModuleMap(ui::Builder menu) {
    const std::vector<Stop> stops = WorldAtlas::Instance().Journey();
    BuildEarth(menu);
    menu.Group("Routes", [&](ui::Builder& routes) {
        routes.Add<WorldRoutesController>();
        for (size_t next = 1; next < stops.size(); ++next) BuildRoute(routes, stops[next - 1], stops[next]);
    });
    menu.Group("WorldButtons", [&](ui::Builder& buttons) {
        for (const Stop& stop : stops) BuildModuleButton(buttons, stop);
        // The hand has to come after the buttons: in front of them it would shift the positions by
        // which `BuildModulePopUps` finds them.
        AddMovingHand(buttons, stops.at(0).place.position + Vector2(84, -70));
    });
}
