/*
 * Builds the route of the screenshot robot through each edition of the game, as a list of steps
 * under one scene object. The functions here run once, before the robot sets out: they add steps,
 * and the work on the running game sits in lambdas that a step calls later. Such lambdas copy what
 * they need, and a value read outside them is read while the tour is built. Each stage starts on
 * the screen where the one before it ended, so their order counts. Failures are brought about by
 * blocking files or by changing the answers of the robot's own portal.
 */
#include "selftest/screenshots/Tour.h"

#include <filesystem>

#include "base/Assets.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "capture/blocks/BlockEditorController.h"
#include "capture/camera/scan/FunctionController.h"
#include "capture/markers/LibraryLoader.h"
#include "engine/Engine.h"
#include "engine/Gallery.h"
#include "engine/Preferences.h"
#include "engine/ui/Controls.h"
#include "language/catalogue/BlocksManager.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/file/Level.h"
#include "level/program/Translator.h"
#include "platform/QtMedia.h"
#include "quest/model/storage/QuestByteSerializer.h"
#include "quest/model/storage/XMLFileQuestRepository.h"
#include "quest/play/scene/QuestEnvironmentRepository.h"
#include "selftest/IntegrationTest.h"
#include "selftest/screenshots/RobotPortal.h"
#include "selftest/screenshots/ScreenshotSteps.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "sharing/library/LibraryWindows.h"
#include "sharing/library/QuestQRCode.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "sharing/portal/screens/VexoCloudController.h"
#include "sharing/portal/screens/VexoCloudLoginScreen.h"
#include "shell/LoadingSceneManager.h"
#include "shell/ServiceContainer.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/config/GameConfig.h"
#include "shell/dialogs/MessageBox.h"
#include "shell/map/WorldAtlas.h"
#include "shell/system/WindowsUpdateManager.h"
#include "terms/Error.h"
#include "terms/Vexo.h"

namespace {

/// Adds steps to the robot, so that a tour reads as the way it takes.
class Tour {
public:
    using Steps = std::function<void(Tour)>;

    // A tour is no more than a reference to the object that its steps hang on. It can be passed by
    // value, and every copy adds to the same list.
    explicit Tour(SceneObject& parent) : parent(parent) {}

    // Each step gets a child object of its own, and children are run in the order in which they
    // were added. The returned reference lets Shoot hang further steps under a step it has just
    // made.
    template <class Step, class... Args>
    Step& Add(Args... args) {
        return parent.AddChild("Step").Add<Step>(std::move(args)...);
    }
    // For a button that must come: the step waits for it, and throws if it is shown but cannot be
    // pressed.
    void Press(const std::string& button) { Add<PressButtonScreenshotBehaviour>(button); }
    // Looks for the button once, when the step runs, and goes on without it. This is how a window
    // left open by the previous language is closed: in the first language nothing is found, in the
    // second the click closes the window.
    void PressIfShown(const std::string& button) {
        Call([button] {
            if (const Ref<SceneObject> found = Scenes::Find(button)) found->Get<ui::Button>().Click();
        });
        // Gives the click a moment to take effect. The time is spent whether or not there was a
        // button.
        Wait("Canvas", 0.1f);
    }
    void Type(const std::string& field, const std::string& text) { Add<InputFieldScreenshotBehaviour>(field, text); }
    void Call(std::function<void()> call) { Add<CallScreenshotBehaviour>(std::move(call)); }
    /// By default, long enough for a window to spring up.
    void Wait(const std::string& path, float seconds = 0.4f) { Add<WaitScreenshotBehaviour>(path, seconds); }

    /// `inEachLanguage` leads to the screen anew for every picture.
    void Shoot(const std::string& name, const Steps& inEachLanguage) {
        // The steps are added at once, under the picture's own object, where the runner's main
        // list does not hold them. So `inEachLanguage` itself may capture by reference, but a Call
        // made inside it may not.
        inEachLanguage(Tour(Add<TakeScreenshot>(name).object));
    }
    void Shoot(const std::string& name, const std::string& path, float seconds = 0.4f) {
        // This wait stands before the picture and not under it. It happens once, and the screen
        // then stays open while the languages change.
        Wait(path, seconds);
        Add<TakeScreenshot>(name);
    }
    /// Opens a window, takes its picture under its own name and closes it.
    void Visit(const std::string& button, const std::string& window, const std::string& closeButton,
               float seconds = 0.4f) {
        // The picture is named after the last part of the path: "SettingsPanel/LanguagePanel"
        // gives "LanguagePanel". Without a slash, rfind returns npos, npos + 1 wraps to 0, and
        // "AboutGame" is kept whole.
        Shoot(window.substr(window.rfind('/') + 1), [&](Tour each) {
            each.PressIfShown(window + "/" + closeButton);
            each.Press(button);
            each.Wait(window, seconds);
        });
        // The last language has left the window open.
        Press(window + "/" + closeButton);
    }

    void LayBeforeCamera(const std::string& sample) {
        Call([sample] { Shortcuts::LayBeforeCamera(sample); });
    }

private:
    SceneObject& parent;
};

// The main menus keep this button under different paths, "MainPanel/Buttons" in one and
// "Middle/Buttons" in the other, so the caller names it. The settings are closed again at the end.
void VisitSettings(Tour tour, const std::string& button) {
    tour.Press(button);
    tour.Shoot("SettingsPanel", "SettingsPanel");
    tour.Visit("Options/LanguageButton", "SettingsPanel/LanguagePanel", "CloseButton");
    tour.Visit("ChooseCameraButton", "ChooseCameraPanel", "BackButton");
    tour.Visit("CalibrateCameraButton", "CalibrateCameraPanel", "BackButton");
    tour.Press("SettingsPanel/BackButton");
}

/// The error box with a message that the tour cannot bring about: a second copy, a damaged file, a full disk.
void ShootErrorBox(Tour tour, const std::string& name, const Caption& message) {
    // The message is copied into the steps, since the caller's caption is gone by the time they
    // run. The box is closed and raised anew for each language, because it would otherwise keep
    // the text it was opened with.
    tour.Shoot(name, [message](Tour each) {
        each.PressIfShown("ErrorBox/Buttons/OKButton");
        each.Call([message] { ShowErrorBox(message); });
        each.Wait("ErrorBox");
    });
    tour.Press("ErrorBox/Buttons/OKButton");
}

void VisitStartProblems(Tour tour) {
    // Nothing is damaged here: only the boxes are shown, filled with the paths that this
    // installation really uses. The file set aside has the same path with an ending added, so
    // "settings.json" becomes "settings.json.damaged".
    const std::string settings = Files::Join(Files::UserConfigFolder(), "settings.json");
    const std::string texts = Assets::Path("texts/English.txt");
    ShootErrorBox(tour, "AlreadyOpen", ScriptTerms::Error::AlreadyOpen);
    ShootErrorBox(
        tour, "SettingsDamaged",
        NamingPaths(ScriptTerms::Error::SettingsDamaged, {{"{file}", settings}, {"{aside}", settings + ".damaged"}}));
    const std::string preferences = Files::Join(Engine::Current().dataFolder, "preferences.json");
    ShootErrorBox(tour, "PreferencesDamaged",
                  NamingPaths(ScriptTerms::Error::PreferencesDamaged,
                              {{"{file}", preferences}, {"{aside}", preferences + ".damaged"}}));
    ShootErrorBox(tour, "InstallDamaged",
                  NamingPaths(ScriptTerms::Error::InstallDamaged, {{"{file}", Assets::Path("blocks/blocks.json")}}));
    ShootErrorBox(tour, "InstallDamagedPlayOn",
                  NamingPaths(ScriptTerms::Error::InstallDamagedPlayOn, {{"{file}", texts}}));
    ShootErrorBox(tour, "CannotOpenPlayers",
                  NamingPaths(ScriptTerms::Error::CannotOpenPlayers, {{"{folder}", Engine::Current().dataFolder}}));
    ShootErrorBox(tour, "CannotSaveLanguage", ScriptTerms::Error::CannotSaveLanguage);
}

/// Runs `attempt` while a folder stands where the data folder's file `name` should be, so that it can be neither read
/// nor replaced, and puts the file back afterwards.
void WithFileInTheWay(const std::string& name, const std::function<void()>& attempt) {
    const std::string path = Files::Join(Engine::Current().dataFolder, name);
    // The contents are held in memory. If there was no such file, this stays empty, nothing is
    // written back, and the path is free again at the end.
    const std::optional<std::string> kept = Files::Exists(path) ? std::optional(Files::Read(path)) : std::nullopt;
    Files::Remove(path);
    // The folder has another one inside it, because an empty folder could still be deleted by a
    // plain remove.
    std::filesystem::create_directories(Files::Join(path, "in-the-way"));
    IntegrationTest::Expect(name);
    // The attempt must do all its reading and writing before it returns, for the file is put back
    // right after it. An attempt that only starts something for a later frame would find the file
    // in its place.
    attempt();
    std::filesystem::remove_all(path);
    if (kept) Files::Write(path, *kept);
}

// Clicks within the running call, with no wait and no frame in between, so that the click's work
// falls inside WithFileInTheWay. The button must be there already.
void ClickNow(const std::string& button) {
    Scenes::Find(button)->Get<ui::Button>().Click();
}

QuestModel::XMLFileQuestRepository& Library() {
    return ServiceContainer::instance()->GetQuestRepository();
}

/// The boxes that tell of a player's file that fails the game, over the list of players.
void VisitPlayerFileFaults(Tour tour) {
    // The name of the picture, the file to block, and the call that then fails on it. Ola must
    // still be in the list, as VisitMainMenu has made her. The array is gone when the robot runs,
    // so the innermost lambda copies the file name and the attempt.
    const std::tuple<const char*, const char*, std::function<void()>> faults[] = {
        {"CannotSave", "accounts.xml", [] { AccountsManager::instance()->CreateNewAccount("Zoe", 0); }},
        {"CannotReadPlayer", "Ola.xml", [] { AccountsManager::instance()->ChooseAccount("Ola"); }},
    };
    for (const auto& [name, file, attempt] : faults) {
        tour.Shoot(name, [&](Tour each) {
            each.PressIfShown("ErrorBox/Buttons/OKButton");
            each.Call([file, attempt] { WithFileInTheWay(file, attempt); });
            each.Wait("ErrorBox");
        });
        tour.Press("ErrorBox/Buttons/OKButton");
    }
}

/// Ends the robot's check for a newer version, and takes away the windows of the update check.
void StopUpdateCheck() {
    // The inner loop runs until the name is no longer found, so several windows of one name all
    // go. It relies on DestroyNow taking effect at once.
    for (const char* name : {"RobotUpdateCheck", "UpdateCanvas"}) {
        while (const Ref<SceneObject> found = Scenes::Find(name)) found->DestroyNow();
    }
}

/// Checks for a newer version as a start of the game does, on the robot's portal, which always has one. With `afresh`,
/// the installer that an earlier check downloaded is forgotten.
void CheckForUpdate(Tour each, bool afresh) {
    each.Call([afresh] {
        StopUpdateCheck();
        // The date of the last check is cleared, so that the check is made again for every
        // language.
        Preferences::SetString(WindowsUpdateManager::LastVersionCheckDateKey, "");
        if (afresh) Preferences::SetString(WindowsUpdateManager::NewestDownloadedVersionKey, "");
    });
    // Closes the box that a failed download leaves open, both between two languages and before the
    // next picture.
    each.PressIfShown("ErrorBox/Buttons/OKButton");
    each.Call([] {
        // StopUpdateCheck finds the check by this name.
        Instantiate(nullptr, "RobotUpdateCheck", [](SceneObject& check) { check.Add<WindowsUpdateManager>(); });
    });
}

/// The windows of the update check, on the main menu: the offer of a newer version, its download behind the game, a
/// download that fails, the offer to install it at the next start, and where no installer can be started from the
/// game, the file to install it from.
void VisitUpdate(Tour tour) {
    using enum RobotPortal::Answer;
    // The game gets the robot's portal as its source of versions, and the portal goes online. The
    // last call of this function takes both back, so that no later stage meets an update window.
    tour.Call([] {
        Settings::Set("gameVersionUrl", RobotPortal::kVersionUrl);
        RobotPortal::Get().isOnline = true;
    });
    tour.Shoot("NewVersion", [](Tour each) {
        CheckForUpdate(each, true);
        each.Wait("NewVersionWindow/Buttons/DownloadNowButton");
    });
    tour.Shoot("NewVersionDownloadFailed", [](Tour each) {
        CheckForUpdate(each, true);
        each.Wait("NewVersionWindow/Buttons/DownloadNowButton");
        // The portal starts to fail only now, with the offer on the screen. Had it answered so
        // from the start, the check itself would have failed, and there would be no download to
        // press.
        each.Call([] {
            IntegrationTest::Expect("The download failed");
            RobotPortal::Get().answer = Broken;
        });
        each.Press("NewVersionWindow/Buttons/DownloadNowButton");
        // The notice of the download, which is over before it is read.
        each.Wait("NewVersionWindow/Buttons/LaterButton");
        each.Press("NewVersionWindow/Buttons/LaterButton");
        each.Wait("ErrorBox");
        // The check of the next language, and of the next picture, needs a good answer again.
        each.Call([] { RobotPortal::Get().answer = Yes; });
    });
    // This download is let through. The installer that it leaves behind is what the next two
    // pictures show, and so they must come after this one and check without `afresh`.
    tour.Shoot("NewVersionDownloading", [](Tour each) {
        CheckForUpdate(each, true);
        each.Press("NewVersionWindow/Buttons/DownloadNowButton");
        each.Wait("NewVersionWindow/Buttons/LaterButton");
    });
    // The installer is there at the next start.
    tour.Shoot("NewVersionReady", [](Tour each) {
        CheckForUpdate(each, false);
        each.Wait("NewVersionWindow/Buttons/InstallNowButton");
    });
    tour.Shoot("NewVersionByHand", [](Tour each) {
        CheckForUpdate(each, false);
        // Installing leads to a window that has its own LaterButton, which tells it from the offer
        // before it.
        each.Press("NewVersionWindow/Buttons/InstallNowButton");
        each.Wait("NewVersionWindow/Buttons/LaterButton");
    });
    tour.Press("NewVersionWindow/Buttons/LaterButton");
    tour.Call([] {
        StopUpdateCheck();
        Settings::Set("gameVersionUrl", "");
        RobotPortal::Get().isOnline = false;
    });
}

// Starts on the main menu with no players and ends with Ola chosen. The order matters: "NoPlayers"
// has to come before the first player is made, and Ola has to outlast the removal box and the file
// faults.
void VisitMainMenu(Tour tour) {
    tour.Shoot("MainMenu", "MainPanel");
    VisitSettings(tour, "MainPanel/Buttons/SettingsButton");
    tour.Visit("AboutButton", "AboutGame", "BackButton");
    tour.Visit("MainPanel/ExitButton", "ExitGameConfirmPopup", "MiddlePanel/NoButton");
    VisitStartProblems(tour);
    VisitUpdate(tour);

    tour.Press("ChoosePlayerButton");
    tour.Shoot("NoPlayers", "ChoosePlayerPanel");
    tour.Shoot("CannotReadPlayers", [](Tour each) {
        each.PressIfShown("ErrorBox/Buttons/OKButton");
        each.Call([] {
            // A list cut short, beside no player's file that it could be made again from, read as at a start.
            Files::Write(Files::Join(Engine::Current().dataFolder, "accounts.xml"),
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<accounts>\n  <account name=\"Ol");
            IntegrationTest::Expect("accounts.xml");
            AccountsManager::instance()->ReadList();
        });
        each.Wait("ErrorBox");
    });
    tour.Press("ErrorBox/Buttons/OKButton");
    tour.Shoot("DebugPopup", [](Tour each) {
        each.PressIfShown("DebugPopup/CloseButton");
        each.PressIfShown("NewPlayerButton");
        // This name brings up the debug window instead of a new player.
        each.Type("NameInput", "/debug");
        each.Press("ButtonPanel/YesButton");
        each.Wait("DebugPopup");
    });
    tour.Press("DebugPopup/CloseButton");
    tour.Press("NewPlayerButton");
    tour.Type("NameInput", "Ola");
    tour.Shoot("NewPlayer", "NewAccountPopUp");
    if (!IsEdition(Edition::TWISTEL)) {
        tour.Shoot("StartingModule", [](Tour each) {
            // Press, and not PressIfShown, since the window is certain to be open: the picture
            // "NewPlayer" leaves it so for the first language, and each language leaves it at
            // "Step2" for the next. Cancelling and typing the name again leads back to the second
            // step.
            each.Press("NewAccountPopUp/MiddlePanel/ButtonPanel/CancelButton");
            each.Press("NewPlayerButton");
            each.Type("NameInput", "Ola");
            each.Press("ButtonPanel/YesButton");
            each.Wait("Step2");
        });
    }
    // Twistel has no step for a starting module, so there the window with the name makes the
    // player itself.
    tour.Press(IsEdition(Edition::TWISTEL) ? "ButtonPanel/YesButton" : "CreateAccountButton");
    // VisitAsTeacher later chooses this player as plain "Teacher", without what is added to the
    // name here.
    tour.Call([] { Shortcuts::AddPlayer("Teacher" + AccountsManager::secondPartOfPassword()); });
    // The panel is left and opened again, for a picture of the list with players in it.
    tour.Press("ChooseAccountPanel/BackButton");
    tour.Visit("ChoosePlayerButton", "ChooseAccountPanel", "BackButton");
    tour.Press("ChoosePlayerButton");
    tour.Shoot("RemovePlayer", [](Tour each) {
        each.PressIfShown("RemoveAccountPopUp/MiddlePanel/NoButton");
        each.PressIfShown("ChoosePlayerButton");
        each.Press("AccountButton_Ola/DeleteButton");
        each.Wait("RemoveAccountPopUp");
    });
    // Answered with No, because the tour goes on as Ola.
    tour.Press("RemoveAccountPopUp/MiddlePanel/NoButton");
    tour.PressIfShown("ChoosePlayerButton");
    VisitPlayerFileFaults(tour);
    tour.Add<PressButtonFromListScreenshotBehaviour>("AccountsListContent", "Ola");
}

void VisitIntro(Tour tour) {
    for (int page = 1; page <= 5; ++page) {
        // The first page is open already, so Next is pressed four times for five pictures,
        // "Intro1" to "Intro5".
        if (page > 1) tour.Press("Controls/NextButton");
        tour.Shoot(Text::Format("Intro{0}", page), "Story", 2);
    }
    tour.Press("Controls/SkipButton");
}

void VisitMapAndEnterFirstLevel(Tour tour) {
    tour.Shoot("WorldMap", "WorldMenu", 3);
    tour.Visit("CompendiumButton", "Compendium", "BackButton");
    tour.Press("TopRow/SettingsButton");
    tour.Shoot("PlayerSettings", "SettingsPanel");
    tour.Visit("ButtonsPositionButton", "ButtonsPositionChoosePanel", "BackButton");
    tour.Visit("LogOutButton", "LogOutConfirmPopup", "MiddlePanel/NoButton");
    tour.Press("SettingsPanel/CloseButton");

    if (IsEdition(Edition::TWISTEL)) {
        tour.Press("Platform m01level01");
        // The first press does not bring up the task. After four seconds on the map the same
        // platform is pressed again, and then its popup is waited for.
        tour.Wait("WorldMenu", 4);
        tour.Press("Platform m01level01");
        tour.Shoot("TaskPopup", "TaskPopup");
        return tour.Press("OpenTaskButton");
    }
    tour.Visit("SpaceshipButton", "SpaceshipPanel", "SpaceshipCloseButton");
    // The name is the module's number followed by its host, as VisitWorlds puts it together. The
    // greeting, blocks and levels of this world are taken here, which is why VisitWorlds leaves
    // module 1 out.
    tour.Press("1DogWorld");
    tour.Shoot("Greeting", "DogWorldPopUp");
    tour.Press("DogWorldPopUp/NextButton");
    tour.Shoot("NewBlocks", "DogWorldBlocks");
    tour.Press("DogWorldBlocks/NextButton");
    tour.Shoot("Levels", "DogChooseMap");
    tour.Press("Maps/Level1");
}

void VisitPhotoTutorial(Tour tour) {
    // The button that leads on from each scene, in order: "Scene1" is left by OkButton, "Scene6"
    // by ButtonPhoto and "Scene7" by StopVideoButton. Each picture is taken before its button is
    // pressed. The seventh scene is given 2 seconds, as its video has to get going, and the others
    // 0.4.
    const char* const waysOn[] = {"OkButton", "OkButton",    "OkButton",        "OkButton",
                                  "OkButton", "ButtonPhoto", "StopVideoButton", "TutorialCloseButton"};
    for (int step = 1; const char* button : waysOn) {
        tour.Shoot(Text::Format("PhotoTutorial{0}", step), Text::Format("Scene{0}", step), step == 7 ? 2 : 0.4f);
        tour.Press(button);
        ++step;
    }
    // The camera preview is still open when the tutorial has closed.
    tour.Press("CameraPreview/MiddlePanel/CancelButton");
}

// Asks the catalogue of the edition by its name, and not an open level, since this is called while
// the tour is built.
bool HasFunctions() {
    const std::string& edition = GameConfigManager::instance()->GameConfig.name;
    return !BlocksManager::Load(edition).getIDListByName("DEFINE_FUNCTION").empty();
}

// Gives the level a function without scanning one: the definition goes straight into the
// translator, and the controller then adds the button for it. The function is removed again at the
// end, so the pictures that follow show the level without it.
void VisitFunction(Tour tour) {
    tour.Call([] {
        Translator& translator = *Translator::instance();
        // Each string is one row of the program, a block with what belongs to it: "STEP 2" is the
        // block STEP and its number.
        translator.Program = ProgramFromNames(*translator.blocksManager,
                                              {"DEFINE_FUNCTION FUNCTION_A", "STEP 2", "TURN_LEFT", "END_FUNCTION"});
        Scenes::Find<FunctionController>(Search::All)->AddFunction("A");
    });
    tour.Press("ButtonPhoto");
    tour.Press("FunctionButtons/FunctionA");
    tour.Shoot("FunctionPreview", "FunctionPreview");
    tour.Press("FunctionPreview/RemoveButton");
    tour.Shoot("RemoveFunctionPopup", "RemoveFunctionPopup");
    tour.Press("RemoveFunctionPopup/MiddlePanel/YesButton");
}

// Serves both the levels and the quests. It must start where ButtonPhoto and ButtonBlueprint can
// be pressed, and it comes back to that screen.
void VisitProgramTools(Tour tour) {
    if (HasFunctions()) VisitFunction(tour);
    tour.Press("ButtonPhoto");
    tour.Shoot("Camera", "CameraPreview", 2);
    tour.Press("CameraPreview/MiddlePanel/CancelButton");
    // As where the marker library was left out of the installation.
    tour.Shoot("CannotReadTiles", [](Tour each) {
        each.PressIfShown("LoseWindow/Buttons/RestartMap");
        each.Wait("ButtonBlueprint");
        each.Call([] {
            IntegrationTest::Expect("Detect Error: ");
            Orvani::Markers::LibraryLoader::SetFolder("/nowhere");
            // The click stands between the two changes of folder, in one call, so only this
            // opening of the camera misses the library. A Press step would spread over frames, and
            // the folder would have to stay wrong in the meantime.
            ClickNow("ButtonPhoto");
            Orvani::Markers::LibraryLoader::SetFolder("");
        });
        each.Wait("LoseWindow", 1);
    });
    // The window of the last language is still open, and the restart loads the level again, so the
    // next line waits for its buttons.
    tour.Press("LoseWindow/Buttons/RestartMap");
    tour.Wait("ButtonBlueprint");
    // Tiles of another edition than the one that runs: Casko is shown a program of Pento, and
    // every other edition one of Casko.
    tour.LayBeforeCamera(Shortcuts::FirstProgramOf(IsEdition(Edition::CASKO) ? "pento" : "casko"));
    tour.Shoot("WrongTiles", [](Tour each) {
        each.PressIfShown("CameraPreview/MiddlePanel/CancelButton");
        each.Press("ButtonPhoto");
        each.Wait("WrongBlocksPopup");
    });
    tour.Press("CameraPreview/MiddlePanel/CancelButton");
    tour.Press("ButtonBlueprint");
    tour.Wait("BlueprintWindow", 1);
    tour.Press("Tabs/ActionsTab");
    tour.Shoot("BlockEditor", "ActionsDrawer");
    tour.Press("BlueprintWindow/Buttons/BackButton");
    tour.Wait("Canvas", 1);
}

// Runs a program and takes the window that it ends in. That window is left open, and the caller
// presses the button that leads on: a restart, the next map or the main menu.
void ShootResult(Tour tour, const std::string& window, const std::function<std::vector<std::string>()>& program,
                 const std::string& picture = {}) {
    // One window can serve several pictures. The faults all end in "LoseWindow", but are saved
    // under names such as "CompileFault"; with no name given, the picture is called after the
    // window.
    tour.Shoot(picture.empty() ? window : picture, [&](Tour each) {
        each.PressIfShown(window + "/Buttons/RestartMap");
        each.Wait("ButtonBlueprint");
        // The program is asked for only when the step runs, once in each language. The solution of
        // a level cannot be had earlier, because it is read from the level that is open.
        each.Call([program] { Shortcuts::StartProgram(program()); });
        each.Wait(window, 2.5f);
    });
}

// It runs, but gets the player nowhere: in a level it ends in the LoseWindow, in a quest in the
// SummaryWindow.
std::vector<std::string> Idle() {
    return {"BEGIN", "TURN_LEFT", "END"};
}

/// It does not compile.
std::vector<std::string> Unfinished() {
    return {"BEGIN", "TURN_LEFT"};
}

/// The first of the programs whose blocks the edition has, or none.
std::vector<std::string> FirstOfTheEdition(const std::vector<std::vector<std::string>>& programs) {
    const BlocksManager& catalogue = *Translator::instance()->blocksManager;
    // A row fits if each of its words is a number or a block that the catalogue knows. In "STEP
    // 9", STEP is looked up and 9 passes as a number. One unknown word rules out the whole
    // program.
    const auto has = [&](const std::string& row) {
        return std::ranges::all_of(Text::Split(row, ' '), [&](const std::string& name) {
            return Text::ToInt(name) || !catalogue.getIDListByName(name).empty();
        });
    };
    const auto found = std::ranges::find_if(programs, [&](const auto& rows) { return std::ranges::all_of(rows, has); });
    // An empty program stands for none, and ShootFaults then leaves that picture out.
    return found == programs.end() ? std::vector<std::string>() : *found;
}

/// Each way of going wrong, with its row marked in the program.
void ShootFaults(Tour tour) {
    // The programs for one picture stand in order of preference. An edition without PICK_UP falls
    // back to the second program of "RefusedOrder", if it has the STEP block.
    const std::pair<const char*, std::vector<std::vector<std::string>>> faults[] = {
        {"CompileFault", {{"BEGIN", "STEP", "END"}}},
        {"RunFault",
         {{"BEGIN", "TURN_LEFT", "STEP MINUS VARIABLE_X", "END"},
          {"BEGIN", "TURN_LEFT", "REPEAT FOREVER", "END_IF_REPEAT", "END"}}},
        {"RefusedOrder", {{"BEGIN", "TURN_LEFT", "PICK_UP", "END"}, {"BEGIN", "STEP 9", "END"}}},
    };
    for (const auto& [name, programs] : faults) {
        // Not every edition has the blocks for every fault.
        const std::vector<std::string> program = FirstOfTheEdition(programs);
        if (program.empty()) continue;
        // The lambda carries its own copy of the program, as the loop's variable is gone when the
        // step runs.
        ShootResult(
            tour, "LoseWindow", [program] { return program; }, name);
        tour.Press("LoseWindow/Buttons/RestartMap");
    }
}

// Starts in the first level with its photo tutorial open, and ends on the world map. The losing
// programs are run first, each followed by a restart, because the winning one leads away to the
// next map.
void VisitLevels(Tour tour) {
    VisitPhotoTutorial(tour);
    tour.Shoot("Level", "MainPanel");
    tour.Press("MenuButton");
    tour.Shoot("LeaveLevelPanel", "LeaveLevelPanel");
    tour.Visit("LeaveLevelButton", "LeaveLevelConfirmPopup", "MiddlePanel/NoButton");
    tour.Press("LeaveLevelPanel/CloseButton");
    VisitProgramTools(tour);
    ShootResult(tour, "LoseWindow", Idle);
    tour.Press("LoseWindow/Buttons/RestartMap");
    ShootFaults(tour);
    ShootResult(tour, "WinWindow", [] { return Level::Current()->definition.solution; });
    tour.Press("NextMap");
    // The next level opens with a tutorial of its own, and its close button is the sign that it is
    // shown.
    tour.Shoot("Tutorial", "TutorialCloseButton");
    tour.Add<BackToWorldMapScreenshotBehaviour>();
    tour.Wait("WorldMenu");
}

/// The greeting, the new blocks and the levels of each world but the first, which the player has seen.
void VisitWorlds(Tour tour) {
    for (const WorldAtlas::Stop& stop : WorldAtlas::Instance().Journey()) {
        // VisitMapAndEnterFirstLevel has taken the pictures of this one.
        if (stop.module == 1) continue;
        const std::string host = stop.place.host;
        // The button carries the number and the host, the windows only the host: for module 1 and
        // "Dog" they would be "1DogWorld" and "DogWorldPopUp".
        tour.Press(Text::Format("{0}{1}World", stop.module, host));
        tour.Shoot(host + "WorldPopUp", host + "WorldPopUp");
        tour.Press(host + "WorldPopUp/NextButton");
        tour.Shoot(host + "WorldBlocks", host + "WorldBlocks");
        tour.Press(host + "WorldBlocks/NextButton");
        tour.Shoot(host + "ChooseMap", host + "ChooseMap");
        // The levels are closed and none is entered, so that the map is there for the next world.
        tour.Press(host + "ChooseMap/CloseButton");
    }
}

/// The teacher has finished every module, and so is shown all there is.
void VisitAsTeacher(Tour tour) {
    tour.Call([] { AccountsManager::instance()->ChooseAccount("Teacher"); });
    tour.Shoot("FinishedMap", "WorldMenu", 3);
    tour.Visit("TeacherButton", "AccountsNamePanel", "CloseButton");
    // The platforms of Twistel have a task each, and no world to greet the player.
    if (!IsEdition(Edition::TWISTEL)) VisitWorlds(tour);

    // The configuration and the level files are read while the tour is built, so the set of
    // pictures is settled before the robot starts.
    const GameConfig& config = GameConfigManager::instance()->GameConfig;
    const auto& modules = config.ModulesConfiguration;
    for (int module = 1; module <= std::ssize(modules); ++module) {
        // One picture for each module, of its last level. Modules are counted from 1 and the
        // vector from 0, and the length of the module's list is the number of its last level: a
        // first module with 12 levels gives GetSceneName(1, 12).
        const std::string scene = Utils::GetSceneName(module, int(modules[size_t(module - 1)].module.size()));
        tour.Call([scene] { LoadingSceneManager::instance()->LoadMap(scene); });
        // The tutorials would cover the level. Each one is waited for and destroyed, so the
        // picture shows the level itself.
        for (const std::string& tutorial : LevelDefinition::Load(config.name, scene).tutorials)
            tour.Add<DestroyScreenshotBehaviour>("Canvas/Tutorial/" + tutorial);
        tour.Shoot(scene, "MainPanel");
    }

    // A level that the installation lacks.
    tour.Shoot("CannotOpenScreen", [](Tour each) {
        each.PressIfShown("ErrorBox/Buttons/OKButton");
        each.Call([] {
            IntegrationTest::Expect("m01level99");
            LoadingSceneManager::instance()->LoadMap("m01level99");
        });
        each.Wait("ErrorBox", 2);
    });
    tour.Press("ErrorBox/Buttons/OKButton");

    // The device is put in by a step, just before the outro, so the earlier stages run with the
    // one they had. The outro's own step waits until the film has a picture to show.
    tour.Call([] { Engine::Current().Install<VideoDevice>(std::make_shared<QtVideo>()); });
    tour.Shoot("Outro", [](Tour each) {
        // The outro is loaded again for each language, so every picture starts from a fresh scene.
        each.Call([] { LoadingSceneManager::instance()->LoadOutro(); });
        each.Add<WaitForFilmScreenshotBehaviour>();
    });
}

/// Pictures that go where a file is in the way of their folder. The robot keeps its own, and never writes among the
/// user's.
struct GalleryInTheWay : Gallery {
    std::string GalleryPath() override { return Files::Join(Engine::Current().dataFolder, "Pictures"); }
};

void VisitUnwritableGallery(Tour tour) {
    tour.Call([] {
        // The gallery has to be in place before the next line, which asks the installed one for
        // its path. The plain file written there then stands where the gallery needs a folder.
        Engine::Current().Install<Gallery>(std::make_shared<GalleryInTheWay>());
        Files::Write(Device<Gallery>().GalleryPath(), "in the way");
    });
    tour.Press("ShareQuestButton");
    tour.Shoot("PosterNotSaved", [](Tour each) {
        each.PressIfShown("ErrorBox/Buttons/OKButton");
        each.Call([] {
            IntegrationTest::Expect("Pictures");
            // Clicked within the call, right after the expected message is set.
            ClickNow("QuestQRPreviewWindow/SaveButton");
        });
        each.Wait("ErrorBox");
    });
    tour.Press("ErrorBox/Buttons/OKButton");
    tour.Press("QuestQRPreviewWindow/CloseButton");
}

// Starts in the editor with a scanned board. It leaves the quests "Snail pond" and "Frog pond" in
// the library, and VisitVexo later opens the first of them by its name.
void VisitQuestEditor(Tour tour) {
    tour.Shoot("QuestEditor", "PlayQuestButton");
    tour.Visit("TutorialButton", "TutorialWindow", "CloseButton");
    tour.Visit("NewQuestButton", "NewQuestPanel", "Buttons/ContinueButton");
    tour.Visit("RequirementsButton", "QuestRequirementsWindow", "CloseButton");
    tour.Visit("ShareQuestButton", "QuestQRPreviewWindow", "CloseButton");
    VisitUnwritableGallery(tour);
    tour.Visit("ExitButton", "ExitConfirmation", "MiddlePanel/NoButton");
    tour.Press("SaveQuestButton");
    tour.Type("SaveQuestWindow/Window/QuestName", "Snail pond");
    tour.Shoot("SaveQuestWindow", "SaveQuestWindow");
    tour.Shoot("QuestNotSaved", [](Tour each) {
        // The window stays open when the save fails, so nothing has to be closed before the next
        // language clicks again.
        each.Call([] { WithFileInTheWay("quests.xml", [] { ClickNow("SaveQuestWindow/Window/SaveButton"); }); });
        each.Wait("SaveQuestWindow", 0.1f);
    });
    // A full library, for as long as the picture takes.
    const auto kept = std::make_shared<std::vector<QuestModel::QuestDTO>>();
    // The records are held by a shared pointer, because two steps need them and both run after
    // this function has returned.
    tour.Call([kept] {
        *kept = Library().GetRecords();
        const int environment = QuestModel::QuestEnvironmentRepository::GetInstance()->GetAll().front().id;
        // The number makes each name a new one, so every save adds a record and the count climbs
        // to the limit. A library that is full already gets none.
        for (int number = 1; Library().Count() < QuestModel::QuestRepository::kMaxQuests; ++number) {
            QuestModel::Quest quest(8, 12, environment);
            Library().Save(quest, Text::Format("Full pond {0}", number));
        }
    });
    // Again the save is refused and the window stays open, so each language simply tries once
    // more.
    tour.Shoot("LibraryFull", [](Tour each) {
        each.Call([] { ClickNow("SaveQuestWindow/Window/SaveButton"); });
        each.Wait("SaveQuestWindow", 0.1f);
    });
    // The records from before are put back, which makes room for the save on the next line.
    tour.Call([kept] { Library().Initialize(*kept); });
    tour.Press("SaveButton");
    // Under another name, and then under the first one, which another quest now has.
    for (const char* name : {"Frog pond", "Snail pond"}) {
        tour.Press("SaveQuestButton");
        tour.Type("SaveQuestWindow/Window/QuestName", name);
        tour.Press("SaveButton");
    }
    tour.Shoot("ReplaceConfirmation", "ReplaceConfirmation");
    // The quest in the editor takes over the name, and the question does not stay open for the
    // next stage.
    tour.Press("ReplaceConfirmation/MiddlePanel/YesButton");
}

/// Blocks of a saved quest that cannot be saved with it.
void VisitBlocksNotSaved(Tour tour) {
    tour.Press("ButtonBlueprint");
    tour.Wait("BlueprintWindow", 1);
    // The editor's controller is looked up when the step runs, after the wait for its window.
    tour.Call([] {
        Scenes::Find<BlockEditorController>()->ReconstructCodeBlocks(
            ProgramFromNames(*Translator::instance()->blocksManager, {"BEGIN", "TURN_LEFT", "END"}));
    });
    tour.Shoot("BlocksNotSaved", [](Tour each) {
        each.PressIfShown("ErrorBox/Buttons/OKButton");
        each.Call([] {
            // Blocks that the quest has already are not saved again.
            LoadingSceneManager::currentQuest->SetCodeBlocks({});
            // RefreshCode is called directly, so that the save it makes falls inside the moment
            // when the file is blocked.
            WithFileInTheWay("quests.xml", [] { Scenes::Find<BlockEditorController>()->RefreshCode(); });
        });
        each.Wait("ErrorBox");
    });
    tour.Press("ErrorBox/Buttons/OKButton");
    tour.Press("BlueprintWindow/Buttons/BackButton");
    tour.Wait("Canvas", 1);
}

// Starts in a quest that is open and ends on the main menu, where VisitVexo goes on to the
// scanner.
void VisitQuest(Tour tour) {
    tour.Shoot("Quest", "MainPanel");
    tour.Visit("RequirementsButton", "RequirementsWindow", "CloseButton");
    tour.Visit("MenuButton", "LeaveLevelPanel", "CloseButton");
    tour.Press("MenuButton");
    tour.Press("LeaveLevelPanel/SettingsButton");
    tour.Visit("ButtonsPositionButton", "ButtonsPositionChoosePanel", "BackButton");
    tour.Press("SettingsPanel/CloseButton");
    // The panel may have gone when the settings were opened, or may still be there; either will
    // do.
    tour.PressIfShown("LeaveLevelPanel/CloseButton");
    VisitProgramTools(tour);
    VisitBlocksNotSaved(tour);
    // An unfinished program is used here because in a quest one that merely runs ends in the
    // SummaryWindow, the next picture.
    ShootResult(tour, "LoseWindow", Unfinished, "QuestLoseWindow");
    tour.Press("LoseWindow/Buttons/RestartMap");
    ShootResult(tour, "SummaryWindow", Idle);
    tour.Press("SummaryWindow/Buttons/BackToMainMenu");
}

/// Each box of the portal's screens, with answers that the robot's own portal gives as it is told.
class PortalVisit {
public:
    explicit PortalVisit(Tour tour) : tour(tour) {}

    // The refusals need a teacher who is logged out, and the two visits after LogIn one who is
    // logged in and stays so. The token checks come last, as the final one ends on the login
    // screen. The portal is then left offline.
    void Run() {
        VisitLoginRefusals();
        LogIn();
        VisitSynchronisation();
        VisitLogout();
        VisitTokenChecks();
        Answer(Yes, false);
    }

private:
    using enum RobotPortal::Answer;

    void Answer(RobotPortal::Answer answer, bool isOnline = true) {
        // The lambda copies both values and holds nothing of this object, which is a temporary in
        // VisitVexo and is gone when the robot runs.
        tour.Call([answer, isOnline] {
            RobotPortal::Get().answer = answer;
            RobotPortal::Get().isOnline = isOnline;
        });
    }

    // Fills in the whole form every time, so it works after a refusal as well as on a fresh login
    // screen.
    void TryToLogIn() {
        tour.Press("EnterLoginDataButton");
        tour.Type("InstitutionIdField", "Robot School");
        tour.Type("UsernameField", "Teacher");
        tour.Type("PasswordField", "robot");
        tour.Press("LogInButton");
    }

    void LogIn() {
        // The portal may still hold the answer of an earlier picture, and the login needs a good
        // one.
        Answer(Yes);
        TryToLogIn();
        tour.Wait("MainMenuScreen", 2);
    }

    /// Takes the picture of the box, and closes it with that button. The screen takes the answer in its next frame.
    void ShootBox(const std::string& name, const std::string& screen, const std::string& button) {
        const std::string box = screen + "/MessageBoxLayer/MessageBox";
        // The step before this has opened the box, once. It stays up while the languages change,
        // and is closed after the last.
        tour.Shoot(name, box, 1);
        tour.Press(box + "/Buttons/" + button);
        tour.Wait("Canvas", 0.2f);
    }

    void VisitLoginRefusals() {
        // The picture, the portal's answer, whether the portal can be reached, and the button that
        // closes the box. In "LoginOffline" the answer plays no part, since the portal is not
        // reached.
        const std::tuple<const char*, RobotPortal::Answer, bool, const char*> refusals[] = {
            {"LoginOffline", Yes, false, "OKButton"},
            {"LoginRefused", WrongLogin, true, "OKButton"},
            {"LoginElsewhere", Elsewhere, true, "NoButton"},
            {"LoginFailed", Broken, true, "OKButton"},
        };
        for (const auto& [name, answer, isOnline, button] : refusals) {
            Answer(answer, isOnline);
            TryToLogIn();
            ShootBox(name, "LoginScreen", button);
        }
        // A refusal leaves the form open, so it is closed here before LogIn opens it again.
        tour.Press("AuthDataScreen/BackButton");
    }

    void VisitSynchronisation() {
        // Enough quests for the box to stay up while it is taken in each language, a moment after the login.
        tour.Call([] {
            const DateTime later = DateTime::Now().AddSeconds(1);
            // The clock stands still one second ahead while the quests are saved. The empty
            // function at the end of the call takes this clock away again, so the steps that
            // follow are not held at that moment.
            DateTime::SetClock([later] { return later; });
            QuestModel::XMLFileQuestRepository& library = ServiceContainer::instance()->GetQuestRepository();
            const int environment = QuestModel::QuestEnvironmentRepository::GetInstance()->GetAll().front().id;
            for (int number = 1; number <= 12; ++number) {
                QuestModel::Quest quest(8, 12, environment);
                library.Save(quest, Text::Format("Robot pond {0}", number));
            }
            DateTime::SetClock({});
        });
        tour.Wait("MainMenuScreen", 2);
        tour.Press("QuestSyncButton");
        tour.Shoot("Synchronisation", "SyncMessageBox/Progress/ProgressBar", 0.1f);
        // The synchronisation is stopped by hand, which brings up the box of the next picture.
        tour.Press("SyncMessageBox/Buttons/AbortButton");
        ShootBox("SynchronisationStopped", "QuestSyncScreen", "OKButton");

        // The portal changes its answer only when the box of the synchronisation before is closed,
        // so each of them meets a single kind of answer from start to end.
        Answer(Broken);
        tour.Press("QuestSyncButton");
        ShootBox("SynchronisationFailed", "QuestSyncScreen", "OKButton");
        Answer(Yes, false);
        tour.Press("QuestSyncButton");
        ShootBox("SynchronisationOffline", "QuestSyncScreen", "OKButton");
        Answer(Yes);
    }

    void VisitLogout() {
        // Both rounds end with No, so the teacher stays logged in, as the token checks need.
        // Online, the first box is the picture. Offline, Yes on that box leads to a second one,
        // which is the picture "OfflineLogout".
        for (const bool isOnline : {true, false}) {
            Answer(Yes, isOnline);
            tour.Press("Middle/Buttons/SettingsButton");
            tour.Press("Options/Account/LogoutButton");
            if (isOnline) {
                ShootBox("LogoutConfirmation", "LogoutScreen", "NoButton");
            } else {
                tour.Press("LogoutScreen/MessageBoxLayer/MessageBox/Buttons/YesButton");
                ShootBox("OfflineLogout", "LogoutScreen", "NoButton");
            }
        }
        Answer(Yes);
    }

    // Starts the check at once instead of waiting until the game makes one.
    void CheckToken() {
        tour.Call([] { Scenes::Find<VexoCloudController>()->PerformTokenValidation(); });
    }

    /// The boxes that keep the teacher logged in come first; after each of the others the teacher logs in again.
    void VisitTokenChecks() {
        Answer(Blocked);
        CheckToken();
        tour.Shoot("TokenBlocked", "TokenValidationScreen/MessageBoxLayer/MessageBox", 1);
        // The answer changes before Retry is pressed, so that the second try succeeds and leads
        // back to the main menu.
        Answer(Yes);
        tour.Press("TokenValidationScreen/MessageBoxLayer/MessageBox/Buttons/RetryButton");
        // No extra wait here, because the lock is on the screen only while the check is under way.
        tour.Shoot("PleaseWait", "TokenValidationScreen/GuiScreenLock", 0);
        tour.Wait("MainMenuScreen", 2);

        const std::tuple<const char*, RobotPortal::Answer, const char*> refusals[] = {
            {"TokenRemoved", Removed, "OKButton"},
            {"TokenElsewhere", Elsewhere, "OKButton"},
            {"TokenFailed", Broken, "CancelButton"},
        };
        for (const auto& [name, answer, button] : refusals) {
            // LogIn at the end of the round before has set the answer to Yes, so each round sets
            // its own first.
            Answer(answer);
            CheckToken();
            ShootBox(name, "TokenValidationScreen", button);
            // Each of these boxes ends on the login screen. The next check needs someone who is
            // logged in, and so does the one after the loop.
            tour.Wait("LoginScreen", 2);
            LogIn();
        }

        // Three weeks and a day without the portal.
        Answer(Yes, false);
        tour.Call([] {
            // 22 * 24 * 60 * 60 is 1,900,800 seconds. The clock stands still at that later moment
            // until the box has been closed, and is then given back.
            const DateTime later = DateTime::Now().AddSeconds(22 * 24 * 60 * 60);
            DateTime::SetClock([later] { return later; });
        });
        CheckToken();
        ShootBox("TokenTooOld", "TokenValidationScreen", "CancelButton");
        tour.Call([] { DateTime::SetClock({}); });
        tour.Wait("LoginScreen", 2);
    }

    Tour tour;
};

/// The library's notices of a file that it finds damaged as it opens: cut short in a record, which is lost, and with a
/// record whose quest cannot be decoded, which stays in the file. The file is whole again afterwards.
void VisitDamagedLibrary(Tour tour) {
    // Shared by the first call and the last one, which both run after this function has returned.
    const auto kept = std::make_shared<std::string>();
    tour.Call([kept] {
        const std::string path = Library().GetFullFilename();
        *kept = Files::Read(path);
        // Everything before the closing tag is kept, and two records are added. The torn one has
        // to come first: it is complete as a record, while the file breaks off inside the other,
        // and nothing after that point could be read.
        const std::string damaged = kept->substr(0, kept->rfind("</quests>")) +
                                    Text::Format(
                                        "  <quest name=\"Torn page\" lastUpdatedDate=\"{0}\" data=\"AAAA\" "
                                        "code=\"null\" />\n  <quest name=\"Cut off\" lastUpda",
                                        DateTime::Now().ToTicks());
        Files::Write(path, damaged);
        IntegrationTest::Expect("could not be read whole");
        // The library window and the synchronisation each pass over it.
        IntegrationTest::Expect("Torn page");
        IntegrationTest::Expect("Torn page");
    });
    tour.Press("LoadQuestButton");
    tour.Shoot("LibraryReadProblems", "QuestLoadScreen/ReadProblems", 1);
    tour.Press("QuestLoadScreen/Header/BackButton");
    // The whole file goes back only when the library window, which reads the damaged one, has been
    // closed.
    tour.Call([kept] { Files::Write(Library().GetFullFilename(), *kept); });
}

/// A title and a message of the login screen's box.
struct LoginBox {
    Caption title;
    Caption message;
};

/// A box of the login screen that the tour cannot bring about. The box is made when the picture is taken, since its
/// message may name the library's file.
void ShootLoginBox(Tour tour, const std::string& name, std::function<LoginBox()> make) {
    const std::string box = "LoginScreen/MessageBoxLayer/MessageBox";
    tour.Shoot(name, [box, make](Tour each) {
        each.PressIfShown(box + "/Buttons/OKButton");
        // `make` is called inside the step, so its captions are made again for every language.
        each.Call([make] {
            const LoginBox shown = make();
            Scenes::Find<VexoCloudLoginScreen>()->DisplayMessageBox(shown.title, shown.message,
                                                                    MessageBox::MessageBoxButtons::OK);
        });
        each.Wait(box);
    });
    tour.Press(box + "/Buttons/OKButton");
}

// Goes from the main menu through the board scan and the editor to the library, plays a saved
// quest, and then visits the scanner and the login screen. The parts hang together through "Snail
// pond", which the editor saves and the library opens, and through the current quest, which the
// scanner is given after it was played.
void VisitVexo(Tour tour) {
    tour.Shoot("MainMenu", "MainMenuScreen");
    VisitSettings(tour, "Middle/Buttons/SettingsButton");
    tour.Visit("AboutButton", "AboutGame", "BackButton");
    tour.Visit("AccountButton", "AccountInfoScreen", "BackButton");
    tour.Visit("LoadQuestButton", "QuestLoadScreen", "Header/BackButton");
    tour.Visit("QuestWizardButton", "QuestWizardScreen", "CloseButton");
    tour.Visit("QuestButtons/ScanQRButton", "ScanQRScreen", "CloseButton");
    VisitUpdate(tour);

    tour.LayBeforeCamera("board.png");
    tour.Call([] {
        IntegrationTest::Expect("is not supported");
        // Here the folder stays wrong over several steps, since the scan has a screen of its own
        // to open. It must be set back before Retry, which leads to the scan that succeeds.
        Orvani::Markers::LibraryLoader::SetFolder("/nowhere");
    });
    tour.Press("ScanBoardButton");
    tour.Shoot("CannotReadBoard", "NoCamera", 1);
    tour.Call([] { Orvani::Markers::LibraryLoader::SetFolder(""); });
    tour.Press("NoCamera/RetryButton");
    tour.Shoot("BoardScanScreen", "BoardScanScreen", 5);
    tour.Press("Controls/EditButton");
    // The board has been scanned. From here on the camera is to see a program, for the quest that
    // is played later.
    tour.LayBeforeCamera(Shortcuts::FirstProgramOf("vexo"));
    VisitQuestEditor(tour);

    tour.Call([] { LoadingSceneManager::instance()->LoadMainMenu(); });
    tour.Press("LoadQuestButton");
    tour.Shoot("Library", "QuestLoadScreen", 1);
    // The quest that VisitQuestEditor has saved.
    tour.Press("Quest_Snail pond");
    tour.Shoot("QuestPreviewWindow", "QuestPreviewWindow");
    tour.Visit("Actions/RemoveButton", "DeleteConfirmation", "MiddlePanel/NoButton");
    tour.Shoot("QuestNotDeleted", [](Tour each) {
        each.PressIfShown("ErrorBox/Buttons/OKButton");
        each.Call(
            [] { WithFileInTheWay("quests.xml", [] { Scenes::Find<QuestPreviewWindow>()->RemoveSelectedQuest(); }); });
        each.Wait("ErrorBox");
    });
    tour.Press("ErrorBox/Buttons/OKButton");
    tour.Press("Actions/PlayButton");
    VisitQuest(tour);

    tour.Press("QuestButtons/ScanQRButton");
    tour.Wait("ScanQRScreen");
    tour.Call([] {
        const QuestModel::Quest& played = *LoadingSceneManager::currentQuest;
        // No code is held before a camera: the scanner is handed the text that a code would carry,
        // made from the quest just played.
        Scenes::Find<QuestQRCodeScanner>()->OnQRCodeDecoded(
            QuestModel::QuestByteSerializer().SerializeToBase64(played));
    });
    tour.Shoot("ScannedQuest", "QuestPreviewLayer");
    tour.Shoot("ReplaceLibraryConfirmation", [](Tour each) {
        each.PressIfShown("ReplaceLibraryConfirmation/MiddlePanel/NoButton");
        each.Call([] {
            const auto& library = ServiceContainer::instance()->GetQuestRepository().GetRecords();
            // The library's own records are copied and offered as the new library. In this picture
            // the question is only ever answered with No.
            Scenes::Find<QuestQRCodeScanner>()->AskToReplaceLibrary({library.begin(), library.end()});
        });
        each.Wait("ReplaceLibraryConfirmation");
    });
    tour.Shoot("LibraryNotReplaced", [](Tour each) {
        each.PressIfShown("ErrorBox/Buttons/OKButton");
        each.Call([] {
            const auto& library = Library().GetRecords();
            Scenes::Find<QuestQRCodeScanner>()->AskToReplaceLibrary({library.begin(), library.end()});
            // The question is asked and answered in one call, because Yes has to be clicked while
            // the folder stands in the file's place.
            WithFileInTheWay("quests.xml", [] { ClickNow("ReplaceLibraryConfirmation/MiddlePanel/YesButton"); });
        });
        each.Wait("ErrorBox");
    });
    tour.Press("ErrorBox/Buttons/OKButton");
    // The question may still be open behind the error box.
    tour.PressIfShown("ReplaceLibraryConfirmation/MiddlePanel/NoButton");
    tour.Shoot("InsecureLibraryAddress", [](Tour each) {
        each.PressIfShown("ErrorBox/Buttons/OKButton");
        // The scanner is given an address this time and not a quest, and answers with an error
        // box.
        each.Call([] { Scenes::Find<QuestQRCodeScanner>()->OnQRCodeDecoded("http://school.example/quests.xml"); });
        each.Wait("ErrorBox");
    });
    tour.Press("ErrorBox/Buttons/OKButton");
    tour.Press("ScanQRScreen/CloseButton");

    VisitDamagedLibrary(tour);
    tour.Visit("Middle/Buttons/ExitButton", "MessageBox", "Buttons/NoButton");
    tour.Call([] {
        // The portal is offline at this point, so the logout is forced through without it. The
        // main menu is then loaded again and comes up with the login screen.
        ServiceContainer::instance()->GetVexoCloudService().Logout(/*allowInOffline=*/true,
                                                                   /*forceOfflineLogout=*/true);
        LoadingSceneManager::instance()->LoadMainMenu();
    });
    tour.Shoot("LoginScreen", "LoginScreen");
    using namespace ScriptTerms::Vexo_MainMenuScene_LoginScreen_MsgBox;
    ShootLoginBox(tour, "QuestsPutAside", [] {
        // The number only fills in the message; no quests are put aside.
        return LoginBox{QuestsPutAsideTitle, VexoCloudLoginScreen::QuestsPutAsideMessage(3)};
    });
    ShootLoginBox(tour, "QuestsReplaced", [] {
        const std::string library = ServiceContainer::instance()->GetQuestRepository().GetFullFilename();
        // The names and the ending of the file are samples for the message, and no library is
        // replaced.
        return LoginBox{QuestsReplacedTitle, VexoCloudLoginScreen::QuestsReplacedMessage(
                                                 {"Over the river", "Źródło"}, library + ".backup-20270105-081500")};
    });
    ShootLoginBox(tour, "LibraryDamaged", [] {
        const std::string library = ServiceContainer::instance()->GetQuestRepository().GetFullFilename();
        return LoginBox{LibraryDamagedTitle,
                        VexoCloudLoginScreen::LibraryDamagedMessage({library + ".damaged", 7, 1}, LibraryDamagedDesc)};
    });
    // What a link says where no browser can show its page. The robot opens no browser.
    ShootLoginBox(tour, "LinkNotSet", [] { return LoginBox{LinkNotSetTitle, LinkNotSetDesc}; });
    tour.Visit("EnterLoginDataButton", "AuthDataScreen", "BackButton");
    tour.Visit("ScanQRButton", "AuthQRScreen", "BackButton");
    // This needs the login screen to start from and leaves the tour there.
    PortalVisit(tour).Run();
}

}  // namespace

void BuildTour(SceneObject& robot, const std::string& folder) {
    // The runner sits on the robot itself and the steps on its children, where its routine
    // collects them when it starts. So the whole tour has to be built before that.
    robot.Add<ScreenshotRunner>(folder);
    Tour tour(robot);
    tour.LayBeforeCamera(Shortcuts::FirstProgramOf(GameConfigManager::instance()->GameConfig.name));
    tour.Call([] { LoadingSceneManager::instance()->LoadMainMenu(3); });
    // This text can be found during the load because it belongs to the loading scene; AwaitObject
    // holds back the objects of other scenes until the load is over.
    tour.Shoot("LoadingScreen", "ARWarningText");
    if (IsEdition(Edition::VEXO)) {
        VisitVexo(tour);
    } else {
        // The stages share one signature and follow a player's way through the game: a new player,
        // the story, the map, the levels, and at last all there is, as the teacher.
        for (const auto stage : {VisitMainMenu, VisitIntro, VisitMapAndEnterFirstLevel, VisitLevels, VisitAsTeacher})
            stage(tour);
    }
    // Must stay the last step, since it tells the application to quit.
    tour.Add<ExitAppScreenshotBehaviour>();
}
