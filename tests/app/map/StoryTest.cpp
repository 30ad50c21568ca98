/*
 * Runs the intro and the outro against the game's clock and checks that both lead back to the map.
 * The intro tests start from OpenIntro; one lets it play by itself, others tap and compare where
 * panels and layers stand. The outro test swaps the video device for one that yields no pictures
 * and ends after two seconds.
 */
#include <gtest/gtest.h>

#include "MapPlayer.h"
#include "base/Files.h"
#include "engine/Time.h"
#include "engine/media/FrameStream.h"
#include "engine/text/Localization.h"
#include "shell/story/IntroController.h"

namespace {

IntroController& OpenIntro(MapPlayer& game) {
    game.AddPlayer();
    game.OpenMap();
    EXPECT_EQ(game.Leave("IntroButton"), "Intro");
    return *Scenes::Find<IntroController>();
}

TEST(Intro, PlaysByItselfAndEndsAtTheMap) {
    MapPlayer game;
    const IntroController& intro = OpenIntro(game);
    const float panels = float(intro.object.ChildCount());
    // There is one change fewer than panels: three panels of 5 seconds with changes of 1 second
    // would end after 3 * 5 + 2 * 1 = 17 seconds.
    const double end = Time::Now() + panels * intro.panelDisplayDuration + (panels - 1) * intro.panelChangeDuration;
    game->WaitForScene("WorldMap", 60);
    EXPECT_NEAR(Time::Now(), end, 1);
}

TEST(Intro, SlidesItsLayersAtTheirOwnSpeedsAndWaitsOnceThePlayerHasGoneBack) {
    MapPlayer game;
    OpenIntro(game);
    EXPECT_FALSE(game->IsShown("PrevButton"));
    game->Tap("NextButton");
    game->Run(0.5f);
    EXPECT_FALSE(game->IsShown("NextButton"));
    const SceneObject& panel = game->Find("Panel1");
    EXPECT_LT(panel.transform.Position().x, -100);
    // Half a second in, the slide is still under way. A layer with multiplier 0.5 must stand at
    // -100 when the panel is at -200.
    for (const SceneObject* layer : panel.Children()) {
        EXPECT_NEAR(layer->transform.Position().x,
                    panel.transform.Position().x * layer->Get<IntroLayer>().parallaxMultiplier, 0.1);
    }

    game->WaitFor("PrevButton");
    EXPECT_EQ(game->Find("Panel2").transform.Position().x, 0);
    game->Tap("PrevButton");
    // Left alone for 30 seconds, the first panel must not move on by itself again.
    game->Run(30);
    EXPECT_EQ(panel.transform.Position().x, 0);
    EXPECT_EQ(game.Leave("Controls/SkipButton"), "WorldMap");
}

// In Arabic the button that goes on stands at the left, and the pages come in from the left.
TEST(Intro, TurnsItsPagesTheWayTheLanguageReads) {
    for (const char* language : {"English", "Arabic (U.A.E.)"}) {
        MapPlayer game({.language = language});
        OpenIntro(game);
        // The sign lets one comparison serve both directions: a button at x = 100 passes in Arabic
        // as -1 * (100 - 512) = 412.
        const float onwards = Localization::IsRightToLeft() ? -1 : 1;
        EXPECT_GT(onwards * (game->PointOf(game->Find("NextButton")).x - 512), 0) << language;
        game->Screenshot("intro-" + Localization::CodeOf());
        game->Tap("NextButton");
        game->Run(0.5f);
        EXPECT_LT(onwards * game->Find("Panel1").transform.Position().x, -100) << language;
        game->WaitFor("PrevButton");
        EXPECT_EQ(game->Find("Panel2").transform.Position().x, 0) << language;
    }
}

TEST(Intro, ScattersOnePartForEachModule) {
    for (const auto& [edition, parts] : {std::pair{"pento", 10}, {"casko", 7}}) {
        MapPlayer game({.edition = edition});
        OpenIntro(game);
        std::vector<Vector2> places;
        for (const SceneObject* part : Scenes::Find<IntroButtonsSetter>()->object.Children()) {
            const Vector2 place = part->transform.localPosition;
            // Parts that share a place count once, and hidden ones not at all.
            if (part->IsActive() && std::count(places.begin(), places.end(), place) == 0) places.push_back(place);
        }
        EXPECT_EQ(int(places.size()), parts) << edition;
    }
}

/// Plays every file for two seconds.
struct ShortVideos : VideoDevice {
    struct Stream : FrameStream {
        SharedBitmap TakeFrame() override { return nullptr; }
        bool HasEnded() const override { return Time::Now() > end; }

        // Each stream counts its two seconds from its own opening.
        const double end = Time::Now() + 2;
    };

    std::unique_ptr<FrameStream> Open(const std::string& path) override {
        EXPECT_TRUE(Files::Exists(path)) << path;
        return std::make_unique<Stream>();
    }
};

TEST(Outro, LeadsBackToTheMapWhenItEndsOrIsSkipped) {
    for (const char* edition : {"pento", "twistel"}) {
        MapPlayer game({.edition = edition});
        // The device must be in place before the outro opens its video.
        game->engine.Install<VideoDevice>(std::make_shared<ShortVideos>());
        game.AddTeacher();
        game.OpenMap();
        EXPECT_EQ(game.Leave("OutroButton"), "Outro");
        game->WaitForScene("WorldMap", 3);
        game.FinishLoading();
        game.Leave("OutroButton");
        EXPECT_EQ(game.Leave("SkipButton"), "WorldMap");
    }
}

}  // namespace
