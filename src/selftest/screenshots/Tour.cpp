#include "selftest/screenshots/Tour.h"

#include "base/Text.h"
#include "capture/camera/scan/FunctionController.h"
#include "engine/Engine.h"
#include "engine/ui/Controls.h"
#include "language/catalogue/BlocksManager.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/file/Level.h"
#include "level/program/Translator.h"
#include "platform/QtMedia.h"
#include "quest/model/storage/QuestByteSerializer.h"
#include "selftest/screenshots/ScreenshotSteps.h"
#include "selftest/shortcuts/Shortcuts.h"
#include "sharing/library/QuestQRCode.h"
#include "sharing/portal/cloud/VexoCloudService.h"
#include "shell/LoadingSceneManager.h"
#include "shell/ServiceContainer.h"
#include "shell/accounts/AccountsManager.h"
#include "shell/config/GameConfig.h"

namespace {

/// Adds steps to the robot, so that a tour reads as the way it takes.
class Tour {
public:
    using Steps = std::function<void(Tour)>;

    explicit Tour(SceneObject& parent) : parent(parent) {}

    template <class Step, class... Args>
    Step& Add(Args... args) {
        return parent.AddChild("Step").Add<Step>(std::move(args)...);
    }
    void Press(const std::string& button) { Add<PressButtonScreenshotBehaviour>(button); }
    void PressIfShown(const std::string& button) {
        Call([button] {
            if (const Ref<SceneObject> found = Scenes::Find(button)) found->Get<ui::Button>().Click();
        });
        Wait("Canvas", 0.1f);
    }
    void Type(const std::string& field, const std::string& text) { Add<InputFieldScreenshotBehaviour>(field, text); }
    void Call(std::function<void()> call) { Add<CallScreenshotBehaviour>(std::move(call)); }
    /// By default, long enough for a window to spring up.
    void Wait(const std::string& path, float seconds = 0.4f) { Add<WaitScreenshotBehaviour>(path, seconds); }

    /// `inEachLanguage` leads to the screen anew for every picture.
    void Shoot(const std::string& name, const Steps& inEachLanguage) {
        inEachLanguage(Tour(Add<TakeScreenshot>(name).object));
    }
    void Shoot(const std::string& name, const std::string& path, float seconds = 0.4f) {
        Wait(path, seconds);
        Add<TakeScreenshot>(name);
    }
    /// Opens a window, takes its picture under its own name and closes it.
    void Visit(const std::string& button, const std::string& window, const std::string& closeButton,
               float seconds = 0.4f) {
        Shoot(window.substr(window.rfind('/') + 1), [&](Tour each) {
            each.PressIfShown(window + "/" + closeButton);
            each.Press(button);
            each.Wait(window, seconds);
        });
        Press(window + "/" + closeButton);
    }

    void LayBeforeCamera(const std::string& sample) {
        Call([sample] { Shortcuts::LayBeforeCamera(sample); });
    }

private:
    SceneObject& parent;
};

void VisitSettings(Tour tour, const std::string& button) {
    tour.Press(button);
    tour.Shoot("SettingsPanel", "SettingsPanel");
    tour.Visit("Options/LanguageButton", "SettingsPanel/LanguagePanel", "CloseButton");
    tour.Visit("ChooseCameraButton", "ChooseCameraPanel", "BackButton");
    tour.Visit("CalibrateCameraButton", "CalibrateCameraPanel", "BackButton");
    tour.Press("SettingsPanel/BackButton");
}

void VisitMainMenu(Tour tour) {
    tour.Shoot("MainMenu", "MainPanel");
    VisitSettings(tour, "MainPanel/Buttons/SettingsButton");
    tour.Visit("AboutButton", "AboutGame", "BackButton");
    tour.Visit("MainPanel/ExitButton", "ExitGameConfirmPopup", "MiddlePanel/NoButton");

    tour.Press("ChoosePlayerButton");
    tour.Shoot("NoPlayers", "ChoosePlayerPanel");
    tour.Shoot("DebugPopup", [](Tour each) {
        each.PressIfShown("DebugPopup/CloseButton");
        each.PressIfShown("NewPlayerButton");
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
            each.Press("NewAccountPopUp/MiddlePanel/ButtonPanel/CancelButton");
            each.Press("NewPlayerButton");
            each.Type("NameInput", "Ola");
            each.Press("ButtonPanel/YesButton");
            each.Wait("Step2");
        });
    }
    tour.Press(IsEdition(Edition::TWISTEL) ? "ButtonPanel/YesButton" : "CreateAccountButton");
    tour.Call([] { Shortcuts::AddPlayer("Teacher" + AccountsManager::secondPartOfPassword()); });
    tour.Press("ChooseAccountPanel/BackButton");
    tour.Visit("ChoosePlayerButton", "ChooseAccountPanel", "BackButton");
    tour.Press("ChoosePlayerButton");
    tour.Shoot("RemovePlayer", [](Tour each) {
        each.PressIfShown("RemoveAccountPopUp/MiddlePanel/NoButton");
        each.PressIfShown("ChoosePlayerButton");
        each.Press("AccountButton_Ola/DeleteButton");
        each.Wait("RemoveAccountPopUp");
    });
    tour.Press("RemoveAccountPopUp/MiddlePanel/NoButton");
    tour.PressIfShown("ChoosePlayerButton");
    tour.Add<PressButtonFromListScreenshotBehaviour>("AccountsListContent", "Ola");
}

void VisitIntro(Tour tour) {
    for (int page = 1; page <= 5; ++page) {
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
        tour.Wait("WorldMenu", 4);
        tour.Press("Platform m01level01");
        tour.Shoot("TaskPopup", "TaskPopup");
        return tour.Press("OpenTaskButton");
    }
    tour.Visit("SpaceshipButton", "SpaceshipPanel", "SpaceshipCloseButton");
    tour.Press("1DogWorld");
    tour.Shoot("Greeting", "DogWorldPopUp");
    tour.Press("DogWorldPopUp/NextButton");
    tour.Shoot("NewBlocks", "DogWorldBlocks");
    tour.Press("DogWorldBlocks/NextButton");
    tour.Shoot("Levels", "DogChooseMap");
    tour.Press("Maps/Level1");
}

void VisitPhotoTutorial(Tour tour) {
    const char* const waysOn[] = {"OkButton", "OkButton",    "OkButton",        "OkButton",
                                  "OkButton", "ButtonPhoto", "StopVideoButton", "TutorialCloseButton"};
    for (int step = 1; const char* button : waysOn) {
        tour.Shoot(Text::Format("PhotoTutorial{0}", step), Text::Format("Scene{0}", step), step == 7 ? 2 : 0.4f);
        tour.Press(button);
        ++step;
    }
    tour.Press("CameraPreview/MiddlePanel/CancelButton");
}

void VisitFunction(Tour tour) {
    tour.Call([] {
        Translator& translator = *Translator::instance();
        translator.Program = ProgramFromNames(*translator.blocksManager,
                                              {"DEFINE_FUNCTION FUNCTION_A", "STEP 2", "TURN_LEFT", "END_FUNCTION"});
        Scenes::Find<FunctionController>(Search::All)->AddFunction("A");
    });
    tour.Press("ButtonPhoto");
    tour.Press("FunctionButtons/FunctionA");
    tour.Shoot("FunctionPreview", "FunctionPreview");
    tour.Press("FunctionPreview/RemoveButton");
    tour.Press("RemoveFunctionPopup/MiddlePanel/YesButton");
}

void VisitProgramTools(Tour tour) {
    if (IsEdition(Edition::PENTO) || IsEdition(Edition::VEXO)) VisitFunction(tour);
    tour.Press("ButtonPhoto");
    tour.Shoot("Camera", "CameraPreview", 2);
    tour.Press("CameraPreview/MiddlePanel/CancelButton");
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

void ShootResult(Tour tour, const std::string& window, const std::function<std::vector<std::string>()>& program,
                 const std::string& name = "") {
    tour.Shoot(name.empty() ? window : name, [&](Tour each) {
        each.PressIfShown(window + "/Buttons/RestartMap");
        each.Wait("ButtonBlueprint");
        each.Call([program] { Shortcuts::StartProgram(program()); });
        each.Wait(window, 2.5f);
    });
}

std::vector<std::string> Idle() {
    return {"BEGIN", "TURN_LEFT", "END"};
}

/// The first of the programs whose blocks the edition has, or none.
std::vector<std::string> FirstOfTheEdition(const std::vector<std::vector<std::string>>& programs) {
    const BlocksManager& catalogue = *Translator::instance()->blocksManager;
    const auto has = [&](const std::string& row) {
        return std::ranges::all_of(Text::Split(row, ' '), [&](const std::string& name) {
            return Text::ToInt(name) || !catalogue.getIDListByName(name).empty();
        });
    };
    const auto found = std::ranges::find_if(programs, [&](const auto& rows) { return std::ranges::all_of(rows, has); });
    return found == programs.end() ? std::vector<std::string>() : *found;
}

/// Each way of going wrong, with its row marked in the program.
void ShootFaults(Tour tour) {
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
        ShootResult(
            tour, "LoseWindow", [program] { return program; }, name);
        tour.Press("LoseWindow/Buttons/RestartMap");
    }
}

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
    tour.Shoot("Tutorial", "TutorialCloseButton");
    tour.Add<BackToWorldMapScreenshotBehaviour>();
    tour.Wait("WorldMenu");
}

/// The teacher has finished every module, and so is shown all there is.
void VisitAsTeacher(Tour tour) {
    tour.Call([] { AccountsManager::instance()->ChooseAccount("Teacher"); });
    tour.Shoot("FinishedMap", "WorldMenu", 3);
    if (IsEdition(Edition::PENTO)) tour.Visit("TeacherButton", "AccountsNamePanel", "CloseButton");

    const GameConfig& config = GameConfigManager::instance()->GameConfig;
    const auto& modules = config.ModulesConfiguration;
    for (int module = 1; module <= std::ssize(modules); ++module) {
        const std::string scene = Utils::GetSceneName(module, int(modules[size_t(module - 1)].module.size()));
        tour.Call([scene] { LoadingSceneManager::instance()->LoadMap(scene); });
        for (const std::string& tutorial : LevelDefinition::Load(config.name, scene).tutorials)
            tour.Add<DestroyScreenshotBehaviour>("Canvas/Tutorial/" + tutorial);
        tour.Shoot(scene, "MainPanel");
    }

    tour.Call([] { Engine::Current().Install<VideoDevice>(std::make_shared<QtVideo>()); });
    tour.Shoot("Outro", [](Tour each) {
        each.Call([] { LoadingSceneManager::instance()->LoadOutro(); });
        each.Add<WaitForFilmScreenshotBehaviour>();
    });
}

void VisitQuestEditor(Tour tour) {
    tour.Shoot("QuestEditor", "PlayQuestButton");
    tour.Visit("TutorialButton", "TutorialWindow", "CloseButton");
    tour.Visit("NewQuestButton", "NewQuestPanel", "Buttons/ContinueButton");
    tour.Visit("RequirementsButton", "QuestRequirementsWindow", "CloseButton");
    tour.Visit("ShareQuestButton", "QuestQRPreviewWindow", "CloseButton");
    tour.Press("SaveQuestButton");
    tour.Type("SaveQuestWindow/Window/QuestName", "Snail pond");
    tour.Shoot("SaveQuestWindow", "SaveQuestWindow");
    tour.Press("SaveButton");
}

void VisitQuest(Tour tour) {
    tour.Shoot("Quest", "MainPanel");
    tour.Visit("RequirementsButton", "RequirementsWindow", "CloseButton");
    tour.Visit("MenuButton", "LeaveLevelPanel", "CloseButton");
    VisitProgramTools(tour);
    ShootResult(tour, "SummaryWindow", Idle);
    tour.Press("SummaryWindow/Buttons/BackToMainMenu");
}

void VisitVexo(Tour tour) {
    tour.Shoot("MainMenu", "MainMenuScreen");
    VisitSettings(tour, "Middle/Buttons/SettingsButton");
    tour.Visit("AboutButton", "AboutGame", "BackButton");
    tour.Visit("AccountButton", "AccountInfoScreen", "BackButton");
    tour.Visit("LoadQuestButton", "QuestLoadScreen", "Header/BackButton");
    tour.Visit("QuestWizardButton", "QuestWizardScreen", "CloseButton");
    tour.Visit("QuestButtons/ScanQRButton", "ScanQRScreen", "CloseButton");

    tour.LayBeforeCamera("board.png");
    tour.Press("ScanBoardButton");
    tour.Shoot("BoardScanScreen", "BoardScanScreen", 5);
    tour.Press("Controls/EditButton");
    tour.LayBeforeCamera(Shortcuts::FirstProgramOf("vexo"));
    VisitQuestEditor(tour);

    tour.Call([] { LoadingSceneManager::instance()->LoadMainMenu(); });
    tour.Press("LoadQuestButton");
    tour.Shoot("Library", "QuestLoadScreen", 1);
    tour.Press("Quest_Snail pond");
    tour.Shoot("QuestPreviewWindow", "QuestPreviewWindow");
    tour.Visit("Actions/RemoveButton", "DeleteConfirmation", "MiddlePanel/NoButton");
    tour.Press("Actions/PlayButton");
    VisitQuest(tour);

    tour.Press("QuestButtons/ScanQRButton");
    tour.Wait("ScanQRScreen");
    tour.Call([] {
        const QuestModel::Quest& played = *LoadingSceneManager::currentQuest;
        Scenes::Find<QuestQRCodeScanner>()->OnQRCodeDecoded(
            QuestModel::QuestByteSerializer().SerializeToBase64(played));
    });
    tour.Shoot("ScannedQuest", "QuestPreviewLayer");
    tour.Press("ScanQRScreen/CloseButton");

    tour.Visit("Middle/Buttons/ExitButton", "MessageBox", "Buttons/NoButton");
    tour.Call([] {
        ServiceContainer::instance()->GetVexoCloudService().Logout(/*allowInOffline=*/true,
                                                                   /*forceOfflineLogout=*/true);
        LoadingSceneManager::instance()->LoadMainMenu();
    });
    tour.Shoot("LoginScreen", "LoginScreen");
    tour.Visit("EnterLoginDataButton", "AuthDataScreen", "BackButton");
    tour.Visit("ScanQRButton", "AuthQRScreen", "BackButton");
}

}  // namespace

void BuildTour(SceneObject& robot, const std::string& folder) {
    robot.Add<ScreenshotRunner>(folder);
    Tour tour(robot);
    tour.LayBeforeCamera(Shortcuts::FirstProgramOf(GameConfigManager::instance()->GameConfig.name));
    tour.Call([] { LoadingSceneManager::instance()->LoadMainMenu(3); });
    tour.Shoot("LoadingScreen", "ARWarningText");
    if (IsEdition(Edition::VEXO)) {
        VisitVexo(tour);
    } else {
        for (const auto stage : {VisitMainMenu, VisitIntro, VisitMapAndEnterFirstLevel, VisitLevels, VisitAsTeacher})
            stage(tour);
    }
    tour.Add<ExitAppScreenshotBehaviour>();
}
