/*
 * Builds three windows for each module and links them into a chain: the module's button opens the
 * greeting, the greeting leads to the new blocks, and these lead to the choice of levels. The
 * functions for the single windows only build and return them, and `BuildModulePopUps` does the
 * linking once all three exist. It needs the buttons that `BuildModuleMap` makes, so the map has
 * to be built first.
 */
#include "app/scenes/map/MapParts.h"
#include "base/Text.h"
#include "level/blocks/BlockPanels.h"
#include "shell/accounts/ResultsManager.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/map/ModuleMapViews.h"
#include "shell/views/Decorations.h"
#include "shell/views/NumberView.h"
#include "terms/Map.h"
#include "terms/WorldMap.h"

namespace {

using namespace ui::theme;
using Stop = WorldAtlas::Stop;

constexpr float kTextWidth = 880;

void AddHeading(ui::Builder popup, const Stop& stop) {
    popup.Column("Heading", [&](ui::Builder& heading) {
        // The text comes from a function, not a fixed string. The function keeps its own copy of
        // the module number, so it does not depend on `stop` still being there when it runs.
        heading.Spacing(0)
            .Label("Module",
                   [module = stop.module] {
                       return Text::Format("{0} {1}", ScriptLocalization::Map::ModuleNumber(), module);
                   })
            .Tint(kFaintInk);
        heading.Title(Caption::OfTerm(stop.nameTerm));
    });
}

// The button itself only closes its window. What opens next is added in `BuildModulePopUps`, which
// looks the button up by this name.
void AddNextButton(ui::Builder popup) {
    popup.RoundButton("NextButton", "icons/next", 116).Tint(kOrange).Closes(popup);
}

void BuildPostcard(ui::Builder popup, const Stop& stop) {
    popup.Group("Postcard", [&](ui::Builder& card) {
        card.Size(kTextWidth + 40, 420);
        // The card is 920 wide, which leaves 892 inside the margins of 14. The backdrop of 900
        // therefore spills over by 4 on each side, and the clipping cuts that off.
        card.Group("View").Fill(14).Clipped().Image("Backdrop", stop.Art("backdrop")).Width(900).Anchor(ui::kBottom);
        card.Image("Hero", "characters/vorrin-wave").Height(210).At(-120, -70);
        card.Image("Host", stop.Art("host")).Height(290).At(160, -36);
        card.Group("Part", [&](ui::Builder& part) {
            part.Size(190).At(-10, 100).Add<LevitationAnimation>(Vector2(0, 7), Vector2(2.4f));
            part.Image("Glow", "effects/glow").Size(190);
            part.Image("Picture", stop.Art("part")).Size(100);
            // As a child of the part, the star floats along with it.
            AddSparkle(part, 40).At(-56, 40);
        });
        // It rounds the picture's corners.
        card.Group("Frame").Background(kClear, 48).Outline(kCream, 16);
    });
}

ui::Builder BuildGreeting(ui::Builder world, const Stop& stop) {
    return world.Popup(stop.place.host + "WorldPopUp", [&](ui::Builder& popup) {
        popup.Padding({40, 30}).Spacing(10);
        AddHeading(popup, stop);
        BuildPostcard(popup, stop);
        popup.Label("Character", Caption::OfTerm(stop.TermOf("Character"))).FontSize(38).Bold();
        popup.Label("Message", Caption::OfTerm(stop.TermOf("Message"))).Width(kTextWidth).MinHeight(100);
        AddNextButton(popup);
        AddCloseButton(popup);
    });
}

ui::Builder BuildNewBlocks(ui::Builder world, const Stop& stop) {
    return world.Popup(stop.place.host + "WorldBlocks", [&](ui::Builder& popup) {
        popup.Title(ScriptTerms::WorldMap_PopUps::BlocksWindowTitle);
        popup.Flow("Blocks", [&](ui::Builder& tray) {
            tray.Width(kTextWidth).MinHeight(240).Background(kSand).Padding(kPadding).Spacing(32);
            for (const BlockKind kind : stop.lesson.blocks) BuildScaledBlock(tray, kind, 0.8f);
        });
        popup.Row("Advice", [&](ui::Builder& row) {
            row.FollowsText().Spacing(32).Image("Host", stop.Art("host")).Height(190);
            row.Label("ModuleInfo", Caption::OfTerm(stop.lesson.infoTerm)).Width(660).Justify(TextAlign::Start);
        });
        AddNextButton(popup);
        AddCloseButton(popup);
    });
}

void BuildLevelButton(ui::Builder maps, int module, int level) {
    maps.Group(Text::Format("Level{0}", level), [&](ui::Builder& button) {
        button.Size(156, 180).Clickable().Get<ui::Button>().dimsWhenDisabled = false;
        auto& view = button.Add<LevelButton>(module, level);
        view.LevelButtonImage = button.Image("Picture").Size(146).At(0, 14);
        BuildNumberView(button, "Number", 64, Text::ToString(level)).At(0, 24);
        // `levelName` belongs to the view added above, so the view has to exist before the lock
        // can be asked for.
        if (!ResultsManager::instance()->IsLevelActive(view.levelName)) {
            button.Image("Padlock", "ui/padlock").Size(54).At(0, -52);
        }
        button.Group("Stars", [](ui::Builder& stars) {
            for (int star = 1; star <= ModuleResult::kStarsPerLevel; ++star) {
                // The stars stand at x = -48, 0 and 48, and the middle one hangs 8 lower. The
                // places are meant for three: a fourth star would land at 96, outside the button's
                // half width of 78.
                const Vector2 place{48 * (star - 2), star == 2 ? -58 : -50};
                stars.Image("Socket", "ui/star-empty").Size(54).At(place.x, place.y);
                stars.Image(Text::Format("Star{0}", star), "ui/star").Size(54).At(place.x, place.y);
            }
        });
    });
}

ui::Builder BuildLevelWindow(ui::Builder world, const Stop& stop) {
    return world.Popup(stop.place.host + "ChooseMap", [&](ui::Builder& popup) {
        popup.Row("Header", [&](ui::Builder& header) {
            header.Spacing(56).Image("Landmark", stop.Art("place")).Size(190);
            AddHeading(header, stop);
            header.Image("Host", stop.Art("host")).Size(190, 170);
        });
        popup.Flow("Maps", [&](ui::Builder& maps) {
            // Eight levels fill two rows of four, where five columns would leave a row of three.
            // The 156 below is the width of a level button and has to change with it.
            const int columns = stop.levelCount == 8 ? 4 : 5;
            maps.Width(float(columns) * (156 + kGap));
            for (int level = 1; level <= stop.levelCount; ++level) BuildLevelButton(maps, stop.module, level);
        });
        AddCloseButton(popup);
    });
}

}  // namespace

void BuildModulePopUps(ui::Builder container, ui::Builder moduleButtons) {
    for (const Stop& stop : WorldAtlas::Instance().Journey()) {
        ui::Builder world = container.Group(Text::Format("{0}{1}", stop.module, stop.place.name));
        ui::Builder greeting = BuildGreeting(world, stop);
        ui::Builder blocks = BuildNewBlocks(world, stop);
        ui::Builder levels = BuildLevelWindow(world, stop);
        // The button is found by position: module 3 needs its button as child 2. So the modules
        // must be numbered from 1 without gaps, and their buttons must be the first children, in
        // that order.
        ui::Builder(*moduleButtons.Object().Child(stop.module - 1)).Opens(greeting);
        // Each lookup starts from its own window, so the two buttons can share the name.
        greeting["NextButton"].Opens(blocks);
        blocks["NextButton"].Opens(levels);
    }
}
