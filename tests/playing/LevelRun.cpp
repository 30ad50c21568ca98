/*
 * Starts programs in the open level and reads the verdict from the result popup. `Play` is `Start`
 * followed by `Await`, which steps the game frame by frame and leaves the reading of panels, stars
 * and messages to `ReadWindows`.
 */
#include "playing/LevelRun.h"

#include "base/Text.h"
#include "level/file/Level.h"
#include "level/orders/Commander.h"
#include "level/screen/GameResultPanelController.h"
#include "selftest/shortcuts/Shortcuts.h"

namespace {

Outcome ReadWindows(const GameResultPanelController& popup) {
    if (popup.losePanel->IsActive()) return {Outcome::Lost, 0, popup.loseMessage->GetText()};
    // The win panel may be missing, the lose panel may not. With neither open, the default
    // `Outcome` stands for undecided.
    if (!popup.winPanel || !popup.winPanel->IsActive()) return {};
    const auto stars = std::ranges::count_if(popup.stars, [](const auto& star) { return star->IsActive(); });
    return {Outcome::Won, int(stars), popup.winMessage->GetText()};
}

}  // namespace

std::string Outcome::Describe() const {
    if (kind == Undecided) return "no window opened";
    return kind == Won ? Text::Format("won with {0} stars: {1}", stars, message) : "lost: " + message;
}

LevelRun::Rows LevelRun::Split(std::string_view program) {
    Rows rows;
    for (const std::string& row : Text::Split(program, ';')) rows.push_back(Text::Trim(row));
    // Comes after the trimming, so that blank pieces go too: "BEGIN; ; END" leaves two rows.
    std::erase(rows, "");
    return rows;
}

void LevelRun::Start(const Rows& program) {
    Shortcuts::StartProgram(program);
}

Outcome LevelRun::Await(RunningGame& game, float limitSeconds) {
    const Ref<GameResultPanelController> popup = GameResultPanelController::Find();
    const Tracked listener;
    bool isJudged = false;
    // The handler writes to a local, so it must not stay subscribed after this call; it is
    // registered under `listener`, a local as well.
    Commander::Find()->onShowSummaryRequest.Add(listener, [&] { isJudged = true; });
    // Time is the sum of the frames stepped, not a clock reading.
    for (float seconds = 0; seconds < limitSeconds && !isJudged; seconds += game->frameSeconds) {
        if (ReadWindows(*popup).kind != Outcome::Undecided) break;
        game->Step();
    }
    // If the judge asked for the summary but no window is open, this gives undecided.
    return ReadWindows(*popup);
}

Outcome LevelRun::Play(RunningGame& game, const Rows& program) {
    Start(program);
    return Await(game);
}

void LevelRun::OpenText(RunningGame& game, const std::string& text, const std::string& sceneName) {
    // Captures copies, since the builder runs whenever the scene is loaded, when the caller's
    // strings may be gone.
    Scenes::Register(sceneName, [=](Scene& scene) { BuildLevel(scene, LevelDefinition::Parse(text, sceneName)); });
    game.OpenLevel(sceneName);
}
