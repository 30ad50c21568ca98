/*
 * Puts one effect at a time on a small widget, lets simulated time pass and reads the widget's
 * scale, position or visible parts. The frames are short, so a reading falls close to the moment
 * it is meant for. The times given to Run add up within a test.
 */
#include <gtest/gtest.h>

#include "engine/Desktop.h"
#include "selftest/driver/GameDriver.h"
#include "shell/views/Effects.h"
#include "shell/views/MoveInputField.h"
#include "shell/views/VorrinNumber.h"

namespace {

class Effects : public testing::Test {
protected:
    Effects() {
        game.frameSeconds = 0.01f;
        game.Show([this](Scene& scene) { widget = ui::AddCanvas(scene).Group("Widget").Size(100).At(30, 40); });
    }

    GameDriver game;
    Ref<SceneObject> widget;
};

TEST_F(Effects, APulseRestsAtItsLastSizeAndGoesOnFromThere) {
    auto& pulse = widget->Add<PulseAnimation>();
    pulse.amplitude = {0.5f, 0.5f};
    pulse.period = {4, 4};
    pulse.inactiveDuration = 2;
    // Read at 1.2, 2.8 and 4 seconds: one second of growth to 1.5, two at rest there, and one back
    // to 1.
    for (const auto& [seconds, scale] : {std::pair(1.2f, 1.5f), {1.6f, 1.5f}, {1.2f, 1}}) {
        game.Run(seconds);
        EXPECT_NEAR(widget->transform.scale.x, scale, 0.02f);
    }
}

TEST_F(Effects, AVibrationTurnsBackInTime) {
    auto& vibration = widget->Add<VibrationAnimation>();
    vibration.amplitude = {50, 50};
    vibration.speed = 60;
    vibration.inactiveDuration = 1;
    const auto distance = [&] { return glm::distance(Vector2(widget->transform.localPosition), Vector2(30, 40)); };
    game.Run(0.2f);
    // At 0.2 seconds the widget is well away from its place. By 0.97 it is nearly back, so it does
    // not jump when the rest begins, and at rest it stands exactly where it started.
    EXPECT_GT(distance(), 5);
    game.Run(0.77f);
    EXPECT_LT(distance(), 4);
    game.Run(0.5f);
    EXPECT_EQ(distance(), 0);
}

TEST_F(Effects, AnImpactBurstsAfterItsDelayAndLeavesItsDot) {
    BuildImpact(*widget, "effects/burst", 100, "effects/glow").Get<ImpactAnimation>().delayDuration = 0.5f;
    // Read every 0.4 seconds: nothing before the delay of 0.5, then the burst, then both, and from
    // 1.6 the dot alone. The dot thus appears before the burst has gone.
    for (const auto& [burst, dot] : {std::pair(false, false), {true, false}, {true, true}, {false, true}}) {
        game.Run(0.4f);
        EXPECT_EQ(std::pair(game.IsShown("Explosion"), game.IsShown("Dot")), std::pair(burst, dot));
    }
}

TEST_F(Effects, AFieldMakesWayForTheKeyboard) {
    struct Tablet : Desktop {
        bool IsKeyboardShown() const override { return isTyping; }
        bool isTyping = true;
    };
    const auto tablet = std::make_shared<Tablet>();
    game.engine.Install<Desktop>(tablet);
    // Taken before the component is added, as the height to return to.
    const float height = widget->transform.Position().y;
    widget->Add<MoveInputField>();
    game.Step(3);
    // The field rises by 0.3 of the screen's height, 230.4 of 768, and drops back in a single
    // frame once the keyboard goes.
    EXPECT_NEAR(widget->transform.Position().y, height + 0.3f * 768, 0.1f);
    tablet->isTyping = false;
    game.Step();
    EXPECT_EQ(widget->transform.Position().y, height);
}

TEST_F(Effects, ABoundNumberTurnsMarkupIntoRichText) {
    const ui::Builder number = BuildVorrinNumber(*widget, "Number");
    // In a raw string \n is a backslash and a letter, which the number has to turn into a line
    // break. [4] is not markup and keeps its brackets.
    number.Get<VorrinNumber>().Text = R"([b]3[/b]\n[size=20][4])";
    EXPECT_EQ(number.Get<NumberView>().Text, "<b>3</b>\n<size=20>[4]");
}

}  // namespace
