/*
 * Lists the self-tests and demos by name, and runs one of them. Start prepares the login and, for
 * a robot, the portal, and then adds an Usher that outlasts scene loads. The Usher waits for the
 * main menu, checks the translations and only then calls the tool's `open`, which adds a lasting
 * object or loads a scene of its own. Results go to IntegrationTest.
 */
#include "selftest/Tools.h"

#include "base/Text.h"
#include "selftest/IntegrationTest.h"
#include "selftest/debug/QuestSceneBuilderDemo.h"
#include "selftest/debug/VazaruRarurevTest.h"
#include "selftest/screenshots/RobotPortal.h"
#include "selftest/screenshots/Tour.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "selftest/smoke/SmokeTests.h"
#include "selftest/smoke/VisualiserTests.h"
#include "shell/LoadingSceneManager.h"
#include "shell/Utils.h"
#include "shell/config/Translations.h"

namespace {

// The Usher and the tests go on while scenes change, so their objects must not be destroyed along
// with the scene.
SceneObject& AddLastingObject(std::string name) {
    SceneObject& object = Instantiate(nullptr, std::move(name));
    object.KeepAcrossLoads();
    return object;
}

void Show(const std::string& name, Scenes::Builder builder) {
    Scenes::Register(name, std::move(builder));
    Scenes::Load(name);
}

template <class Test>
void OpenSmokeTest(const Tool::Options&) {
    AddLastingObject("Test").Add<Test>();
}

template <class Test>
void OpenVisualiserTest(const Tool::Options&) {
    // Here the test belongs to the scene, and is added after the content that it examines.
    Show("VisualiserTest", [](Scene& scene) {
        BuildVisualiserTestScene(scene);
        scene.Add("Test").Add<Test>();
    });
}

void OpenRobot(const Tool::Options& options) {
    BuildTour(AddLastingObject("ScreenshotRunner"), options.screenshotsFolder);
}

using enum Tool::Kind;

// Names must differ, as Find returns the first match. `open` is a plain function pointer, so a
// lambda given here cannot capture anything.
constexpr Tool kTools[] = {
    {"AlwaysPassTest", "the game starts", Test, OpenSmokeTest<AlwaysPassTest>},
    {"VorrinSimpleTest", "the main menu leads to the players", Test, OpenSmokeTest<VorrinSimpleTest>},
    {"VorrinCameraTest", "the camera window's buttons; needs a camera", Test, OpenSmokeTest<VorrinCameraTest>},
    {"VorrinIntegrationTest", "the program before the camera wins the first level", Test,
     OpenSmokeTest<VorrinIntegrationTest>},
    {"VisualiserBlocksCountTest", "a program's blocks are all shown", Test,
     OpenVisualiserTest<VisualiserBlocksCountTest>},
    {"VisualiserBlocksIndentationTest", "they are indented as they nest", Test,
     OpenVisualiserTest<VisualiserBlocksIndentationTest>},
    {"VisualiserBlocksTexturesTest", "they have their words", Test, OpenVisualiserTest<VisualiserBlocksTexturesTest>},
    {"VisualiserLanguageChangeTexturesTest", "their words follow the language", Test,
     OpenVisualiserTest<VisualiserLanguageChangeTexturesTest>},
    {"screenshots", "every screen in every language, into SS/ here or under --data-dir", Robot, OpenRobot},
    {"VazaruRarurevTest", "shows what the board scanner sees; needs a camera", Scene,
     [](const Tool::Options&) { Show("VazaruRarurevTest", BuildScannerDebugScene); }},
    {"QuestSceneBuilderDemo", "shows how the board follows changes to a quest", Scene,
     [](const Tool::Options&) { Show("QuestSceneBuilderDemo", BuildQuestBuilderDemo); }},
};

/// Lets the game start, and then opens the tool.
class Usher : public Component {
public:
    Usher(const Tool& tool, Tool::Options options) : tool(tool), options(std::move(options)) {}

private:
    void OnFirstFrame() override { opening = StartRoutine(Open()); }
    void OnFrame() override {
        // Once the routine has ended with no tool opened, nothing else would end the run. That
        // happens after faults in the translations, or when an exception such as the timeout of
        // Await stops the routine.
        if (!opening.IsRunning() && !isOpen) ApplicationUtils::Quit();
    }

    Routine Open() {
        const auto hasStarted = [] { return Scenes::Active().name == LoadingSceneManager::MAIN_MENU_SCENE_NAME; };
        co_yield Await(hasStarted, "the main menu");
        // Whatever the tool looks at, a player would see these.
        if (const std::vector<std::string> faults = TranslationFaultsOfTheEdition(); !faults.empty()) {
            IntegrationTest::Fail("The texts have faults:\n" + Text::Join(faults, "\n"));
            co_return;
        }
        // Must come before `open`, so that the test finds its player.
        if (options.makesPlayer && tool.kind == Test) Shortcuts::AddPlayer("Tester");
        tool.open(options);
        // Set only after `open` has returned: if that throws, OnFrame still ends the run.
        isOpen = true;
        if (tool.kind != Scene) co_return;

        // A scene passes by logging no error. Where nobody can close it, a moment of it must do.
        IntegrationTest::Pass();
        // With a window, the scene stays until the user closes it.
        if (options.hasWindow) co_return;
        // The pass is already noted, but an error logged during this second still fails the run,
        // since errors outweigh it.
        co_yield Seconds(1);
        ApplicationUtils::Quit();
    }

    // A reference will do because the tools are in a static table, while the options are copied,
    // as the caller's may be gone by the time the menu appears.
    const Tool& tool;
    const Tool::Options options;
    TaskHandle opening;
    bool isOpen = false;
};

}  // namespace

std::span<const Tool> Tool::All() {
    return kTools;
}

const Tool* Tool::Find(std::string_view name) {
    // The match is exact, including case. The result points into the static table and stays valid.
    const auto found = std::ranges::find(kTools, name, &Tool::name);
    return found == std::end(kTools) ? nullptr : found;
}

void Tool::Start(const Options& options) const {
    // This only logs in; the player is added later, at the main menu.
    if (options.makesPlayer) Shortcuts::LogInOffline();
    if (kind == Robot) RobotPortal::Open();
    AddLastingObject("Usher").Add<Usher>(*this, options);
}
