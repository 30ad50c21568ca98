/*
 * Checks dialogs for the order of their events and the text they show, and audio for which clip
 * each source holds and whether it plays. Plain dialogs need only a GameDriver with a canvas,
 * while whatever depends on the edition starts a RunningGame by the edition's name in lower case.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "playing/RunningGame.h"
#include "shell/audio/Audio.h"
#include "shell/dialogs/Dialogs.h"
#include "shell/dialogs/MessageBox.h"

namespace {

TEST(Dialogs, AMessageBoxHidesThenReportsItsButtonAndOnlyThatEndsAWait) {
    GameDriver driver;
    Ref<MessageBox> box;
    driver.Show([&](Scene& scene) { box = AddMessageBox(ui::AddCanvas(scene)); });
    // All handlers write to one string, so the order of the events is checked along with their
    // number.
    std::string heard;
    box->onHide.Add(*box, [&] { heard += "hide "; });
    box->onResult.Add(*box, [&](MessageBox::MessageBoxButton button) { heard += std::to_string(int(button)); });
    box->onNo.Add(*box, [&] { heard += " no"; });

    box->Show("Title", "First", MessageBox::MessageBoxButtons::RetryCancel);
    // The wait runs on the canvas and not on the box, so its host stays active while the box is
    // hidden.
    const TaskHandle wait = driver.Find("Canvas").Get<ui::Canvas>().StartRoutine(box->WaitUntilResult());
    // Hiding without a button reports no result, so the wait has to go on through the second Show.
    box->Hide();
    driver.Step(2);
    EXPECT_TRUE(wait.IsRunning());

    box->Show("Title", "Second", MessageBox::MessageBoxButtons::YesNoCancel);
    std::string names;
    for (const SceneObject* button : box->buttonsGroup->Children()) names += button->name + " ";
    // The exact list also shows that the buttons of the first Show are gone.
    EXPECT_EQ(names, "YesButton NoButton CancelButton ");
    driver.Tap("NoButton");
    // The first "hide" comes from the call to Hide. The tap adds the second, then the button's
    // number 5, then its own event.
    EXPECT_EQ(heard, "hide hide 5 no");
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(box->GetResult(), MessageBox::MessageBoxButton::No);
    box->Show();
    // Showing the box again clears the old answer, so a later wait cannot end on it.
    EXPECT_FALSE(box->GetResult());
}

TEST(Dialogs, AProgressBarFollowsItsNumbersEvenWithNothingToCount) {
    GameDriver driver;
    Ref<ProgressBar> bar;
    driver.Show([&](Scene& scene) { bar = AddProgressBar(ui::AddCanvas(scene)); });
    // 3 of 10 fills 0.3. With a maximum of 0 the bar has to stay empty, where a plain division
    // would give no number.
    for (const auto& [value, maximum, fill] : {std::tuple(3, 10, 0.3f), std::tuple(0, 0, 0.0f)}) {
        bar->value = value;
        bar->maximum = maximum;
        // The bar picks up its fields during a frame, so they show only after a step.
        driver.Step();
        EXPECT_FLOAT_EQ(bar->progressBarFillImage->fillAmount, fill);
        EXPECT_EQ(driver.TextOf("ProgressBar"), Text::Format("{0} / {1}", value, maximum));
    }
}

TEST(Dialogs, TheWrongTilesMessageNamesTheRunningEditionAndShowsNoPlaceholder) {
    for (const char* edition : {"Pento", "Casko", "Twistel", "Vexo"}) {
        RunningGame game(Text::ToLower(edition));
        game->Show([](Scene& scene) {
            ui::Builder label = ui::AddCanvas(scene).Label("Message");
            label.Add<WrongBlocksWindow>().textField = label;
        });
        EXPECT_TRUE(Text::Contains(game->TextOf("Message"), Text::Format("playing “Lumaro! {0}”", edition)));
        // A brace left in the text would be a placeholder that nobody filled.
        EXPECT_FALSE(Text::Contains(game->TextOf("Message"), "{"));
    }
}

TEST(Audio, EachScreenHasItsEditionsMusicAndAmbienceWaitsToBeEnabled) {
    const struct {
        const char* edition;
        const char* onMap;
        const char* inModule3;
        const char* ambience;
    } cases[] = {{"pento", "music/menu.ogg", "music/desert.ogg", "ambience/desert.ogg"},
                 {"casko", "music/menu.ogg", "music/forest.ogg", "ambience/forest.ogg"},
                 {"twistel", "music/planet-map.ogg", "music/planet.ogg", ""}};
    for (const auto& expected : cases) {
        RunningGame game(expected.edition);
        // Fetched anew in each round, because the instance belongs to the game that is running.
        BackgroundAudio& audio = *BackgroundAudio::instance();
        audio.ChangeBackgroundAudioToWorldMap();
        EXPECT_EQ(audio.background->clip, expected.onMap);
        audio.ChangeBackgroundAudio(3);
        EXPECT_EQ(audio.background->clip, expected.inModule3);
        EXPECT_EQ(audio.ambience->clip, expected.ambience);
        // Choosing a module loads the ambience clip but does not start it; that waits for
        // EnableAmbience.
        EXPECT_TRUE(audio.background->IsPlaying() && !audio.ambience->IsPlaying());
        audio.EnableAmbience();
        EXPECT_EQ(audio.ambience->IsPlaying(), !audio.ambience->clip.empty());
    }
}

TEST(Audio, AButtonsPopCutsOffTheFanfareButNotTheSteps) {
    RunningGame game;
    const GeneralAudio& audio = *GeneralAudio::instance();
    // Steps and fanfare use separate sources. The tap's pop takes over the feedback source, where
    // the fanfare was, and leaves the footsteps playing.
    AudioManager::PlayMoveGrass();
    AudioManager::PlayResultWin();
    game->Tap("SettingsButton");
    EXPECT_EQ(audio.feedback->clip, audio.buttonPop);
    EXPECT_TRUE(audio.footsteps->IsPlaying());
}

}  // namespace
