#include <gtest/gtest.h>

#include <set>

#include "engine/text/Localization.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphics.h"
#include "language/catalogue/BlocksManager.h"
#include "playing/RunningGame.h"
#include "selftest/IntegrationTest.h"
#include "selftest/Tools.h"
#include "selftest/screenshots/ScreenshotRunner.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/MessageBox.h"

namespace {

/// The boxes of the scenes that the robot passes through, and those that are in its pictures. A box is a window that
/// covers the screen behind it; a message box is known by its title and its message, which tell its terms apart.
class Witness {
public:
    /// Every box that any scene of the run has, shown or not.
    void LookAround() {
        for (SceneObject* object : Scenes::AllObjects(Search::All)) {
            if (object->TryGet<ui::Scrim>()) boxes.insert(object->name);
        }
    }

    void NoteShown() {
        for (SceneObject* object : Scenes::AllObjects()) {
            if (!object->IsActiveInHierarchy()) continue;
            if (const auto* label = object->TryGet<ui::Label>()) texts.insert(label->GetText());
            if (!object->TryGet<ui::Scrim>()) continue;
            shot.insert(object->name);
            if (const auto* box = object->TryGet<MessageBox>())
                messages.insert(box->title->GetText() + "\n" + box->message->GetText());
            NoteAnswerOrder(*object);
        }
    }

    /// The boxes, with the language, where an answer that goes back comes before the one that goes on in reading order.
    const std::set<std::string>& AnswersOutOfOrder() const { return outOfOrder; }

    /// The message boxes of the texts that no picture shows, by their keys without "Title" or "Desc".
    std::vector<std::string> MessagesMissed(const std::set<std::string>& unreachable) const {
        std::vector<std::string> missed;
        for (const std::string& key : Localization::Keys("English")) {
            if (key.find("/MsgBox/") == std::string::npos || !key.ends_with("Title")) continue;
            const std::string box = key.substr(0, key.size() - 5);
            if (!WasShot(box) && !unreachable.contains(box)) missed.push_back(box);
        }
        return missed;
    }

    /// The terms, with the language, that no picture says in a language that the edition offers.
    std::vector<std::string> TermsMissed(const std::vector<std::string>& keys) const {
        std::vector<std::string> missed;
        for (const std::string& key : keys) {
            for (const auto& entry : GameConfigManager::instance()->LanguageConfig.languageConfig) {
                if (!entry.enabled) continue;
                const std::string text = Localization::Translate(key, entry.language);
                if (std::ranges::none_of(texts, [&](const std::string& shown) { return Fills(text, shown); }))
                    missed.push_back(entry.language + ": " + key);
            }
        }
        return missed;
    }

    std::vector<std::string> BoxesMissed(const std::set<std::string>& unreachable) const {
        std::vector<std::string> missed;
        for (const std::string& box : boxes) {
            if (!shot.contains(box) && !unreachable.contains(box)) missed.push_back(box);
        }
        return missed;
    }

private:
    void NoteAnswerOrder(SceneObject& box) {
        const std::set<std::string> onward{"YesButton", "OKButton", "RetryButton", "CreateAccountButton"};
        const std::set<std::string> back{"NoButton", "CancelButton"};
        for (const ui::Button* first : box.FindAllInChildren<ui::Button>()) {
            if (!onward.contains(first->object.name)) continue;
            for (const SceneObject* second : first->object.Parent()->Children()) {
                if (!back.contains(second->name) || !second->IsActiveInHierarchy()) continue;
                const float onwardX = first->object.transform.WorldRect().Centre().x;
                const float backX = second->transform.WorldRect().Centre().x;
                if ((onwardX < backX) == Localization::IsRightToLeft())
                    outOfOrder.insert(box.name + ": " + second->name + " before " + first->object.name + " in " +
                                      Localization::CurrentLanguage());
            }
        }
    }

    bool WasShot(const std::string& box) const {
        for (const std::string& language : Localization::Languages()) {
            const std::string text = Localization::Translate(box + "Title", language) + "\n" +
                                     Localization::Translate(box + "Desc", language);
            if (std::ranges::any_of(messages, [&](const std::string& shown) { return Fills(text, shown); }))
                return true;
        }
        return false;
    }

    /// Whether `shown` is `text` with something in the place of each "{0}".
    static bool Fills(const std::string& text, const std::string& shown) {
        std::size_t at = 0;
        std::size_t from = 0;
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', from)) {
            const std::string piece = text.substr(from, open - from);
            if (shown.compare(at, piece.size(), piece) != 0) return false;
            from = text.find('}', open) + 1;
            const std::string next = text.substr(from, text.find('{', from) - from);
            at = next.empty() ? shown.size() : shown.find(next, at + piece.size());
            if (at == std::string::npos) return false;
        }
        return shown.compare(at, std::string::npos, text, from) == 0;
    }

    std::set<std::string> boxes;
    std::set<std::string> shot;
    std::set<std::string> messages;
    std::set<std::string> texts;
    std::set<std::string> outOfOrder;
};

class ScreenshotTour : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(ScreenshotTour, PhotographsEveryBoxThatThePlayerOrTheTeacherCanReach) {
    const IntegrationTest test;
    const auto startRobot = [](Engine& engine) {
        Tool::Find("screenshots")->Start({.screenshotsFolder = engine.dataFolder});
    };
    RunningGame game(RunningGame::Options{.edition = GetParam(), .screenSize = {640, 480}, .prepare = startRobot});
    Witness witness;
    bool isListening = false;
    game->frameSeconds = 0.1f;
    game->RunUntil(
        [&] {
            if (const Ref<ScreenshotRunner> robot = Scenes::Find<ScreenshotRunner>(Search::All);
                robot && !isListening) {
                robot->onScreenshotTaken.Add(*robot, [&](const std::string&) { witness.NoteShown(); });
                isListening = true;
            }
            witness.LookAround();
            return game->engine.IsQuitting();
        },
        "the end of the tour", 600);

    EXPECT_EQ(test.Failure().value_or("passed"), "passed");
    std::set<std::string> unreachable;
    if (BlocksManager::Load(GetParam()).getIDListByName("DEFINE_FUNCTION").empty())
        unreachable = {"FunctionPreview", "RemoveFunctionPopup"};
    EXPECT_EQ(witness.BoxesMissed(unreachable), std::vector<std::string>{});
    EXPECT_EQ(witness.AnswersOutOfOrder(), std::set<std::string>{});
    // What the player is told when a file of the game fails it, in the order of the tour.
    std::vector<std::string> troubles =
        GetParam() == "vexo"
            ? std::vector<std::string>{"Vexo/MainMenuScene/SaveQuestWindow/UnknownError",
                                       "Vexo/MainMenuScene/SaveQuestWindow/TooManyQuestsError",
                                       "Vexo/MainMenuScene/QuestLoadScreen/DeleteFailed",
                                       "Vexo/MainMenuScene/ScanQRScreen/ReplaceFailed",
                                       "Vexo/MainMenuScene/QuestQRPreviewWindow/SaveFailed",
                                       "BlockEditor/SaveFailed",
                                       "Camera/CannotReadBoard",
                                       "Popup/Lose/CannotReadTiles",
                                       "Vexo/MainMenuScene/QuestLoadScreen/UnreadableLibrary",
                                       "Vexo/MainMenuScene/QuestLoadScreen/UnreadableQuests"}
            : std::vector<std::string>{"Error/CannotReadPlayers", "Error/CannotSave", "Error/CannotReadPlayer",
                                       "Error/CannotOpenScreen", "Popup/Lose/CannotReadTiles"};
    // The windows of the update check, in every edition.
    for (const std::string& key : Localization::Keys("English")) {
        if (key.starts_with("MainMenu/Update/")) troubles.push_back(key);
    }
    EXPECT_EQ(witness.TermsMissed(troubles), std::vector<std::string>{});
    // They belong to the portal, which only Vexo has. No answer to a login leads to the last one: the portal refuses a
    // blocked account's login as it refuses wrong details.
    const std::set<std::string> unsaid{"Vexo/MainMenuScene/LoginScreen/MsgBox/AccountBlocked"};
    if (GetParam() == "vexo") {
        EXPECT_EQ(witness.MessagesMissed(unsaid), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ScreenshotTour, testing::Values("pento", "casko", "twistel", "vexo"));
