/*
 * Takes pictures of printed tiles through the game's camera window and checks what was captured,
 * how the run ends and what is said when something is wrong. A test sets the picture with Show,
 * opens the window, captures with StopVideoButton or TakePhotoButton, and then reads the program
 * back from the Translator or runs it with ExecuteButton. The picture must be in place before the
 * capture, and after a run the level is opened again before the next scan. One test leaves the
 * game out and feeds a TileReader directly.
 */
#include <opencv2/imgproc.hpp>

#include "CameraGame.h"
#include "base/Assets.h"
#include "base/Random.h"
#include "capture/camera/CameraPreferences.h"
#include "capture/camera/scan/TileReader.h"
#include "capture/markers/LibraryLoader.h"
#include "engine/Preferences.h"
#include "engine/draw/GraphicsDevice.h"
#include "level/blocks/BlocksVisualizer.h"
#include "level/program/Translator.h"
#include "playing/BlockTable.h"
#include "quest/model/Quest.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/model/requirements/QuestRequirementsBuilder.h"
#include "shell/LoadingSceneManager.h"
#include "shell/dialogs/Dialogs.h"
#include "support/LogWatch.h"
#include "terms/Popup.h"

namespace {

namespace Lose = ScriptTerms::Popup_Lose;

void ExpectWin(CameraGame& game) {
    const Outcome outcome = LevelRun::Await(game);
    EXPECT_EQ(outcome.kind, Outcome::Won) << outcome.Describe();
}

/// The captured program, with its numbers written as such.
Rows Captured() {
    const Translator& translator = *Translator::instance();
    Rows rows;
    for (const MarkerRow& ids : translator.Program.value()) {
        std::string& row = rows.emplace_back();
        for (const int id : ids) {
            const std::string_view name = translator.blocksManager->getBlockNameById(id).value();
            // The prefix is six characters long, so STEP followed by DIGIT_2 becomes "STEP 2", the
            // form in which tests write their rows. Each digit tile is a word of its own: 77 would
            // read "7 7", and the programs compared here keep to single digits.
            row.append(row.empty() ? "" : " ").append(name.starts_with("DIGIT_") ? name.substr(6) : name);
        }
    }
    return rows;
}

TEST(Scan, PrintedTilesWinInVideoModeAndInPhotoMode) {
    const Webcam::Image photograph = PentoTiles().Photograph(kFirstProgram);
    CameraGame game;
    game.Show(photograph);
    game.Enter();
    game.Inspect("level");
    game.Press({"Canvas/MainPanel/ButtonPhoto"});
    EXPECT_EQ(game.Buttons(), Rows({"StopVideoButton", "RetakeButton", "CancelButton"}));
    // BEGIN, STEP, 2 and END: a number is a block of its own, so three rows make four blocks.
    EXPECT_EQ(game.BlocksShown(), 4);
    game.Inspect("video");
    game.Press({"Canvas/CameraPreview/MiddlePanel/StopVideoButton"});
    // Stopping the video captures the program, and the button that runs it takes the place of the
    // one that stopped.
    EXPECT_EQ(game.Buttons(), Rows({"ExecuteButton", "RetakeButton", "CancelButton"}));
    game.Press({"ExecuteButton"});
    EXPECT_FALSE(game->IsShown("ButtonPhoto"));
    ExpectWin(game);

    game.OpenLevel("m01level01");
    game.Press({"ButtonPhoto", "PhotoModeButton"});
    EXPECT_EQ(game.Buttons(), Rows({"TakePhotoButton", "CancelButton"}));
    // Photo mode starts with an empty strip, even though the tiles were in view in video mode just
    // before.
    EXPECT_EQ(game.BlocksShown(), 0);
    game.Inspect("photo");
    // A hand in the last pictures does not spoil the photo.
    game.Show(Webcam::Image(photograph.size(), cv::Vec4b(200, 160, 130, 255)));
    // The tiles are no longer in view at this press, so the photo has to draw on the pictures that
    // came before it.
    game.Press({"TakePhotoButton"});
    EXPECT_EQ(Captured(), kFirstProgram);
    game.Inspect("captured");
    game.Press({"ExecuteButton"});
    ExpectWin(game);
}

/// A webcam that is in focus, sharpening or not, as one over a classroom table takes the printed tiles.
Webcam::Shot Sharp(float zoom, cv::Point2f target, bool sharpened, std::uint64_t seed) {
    // Braced initialisers are evaluated from first to last, so turn, slant, slantTowards and seed
    // take their numbers from random in that order. Another draw put between them would change the
    // later values for every seed.
    Random random(seed);
    return {.target = target,
            .zoom = zoom,
            .turn = random.Float(-15, 15),
            .slant = random.Float(0, 25),
            .slantTowards = random.Float(0, 360),
            .barrel = 0.02f,
            .noise = 3,
            .light = 0.9f,
            .shade = 0.3f,
            .camera = {.mosaic = true, .sharpening = sharpened ? 0.8f : 0, .quality = 80},
            .seed = random.Next()};
}

TEST(Scan, SharpPhotographsWinFromAFarViewToACloseUpInPhotoModeAndInVideoMode) {
    const auto [table, area] = PentoTiles().Lay(kFirstProgram, 0.5f);
    // The first piece's height stands for that of all the tiles. Sizes in the picture are set by
    // dividing by it: were it 300 pixels, a zoom of 60 / 300 = 0.2 would make tiles 60 pixels
    // high.
    const float tileHeight = float(PentoTiles().pieces.begin()->second.rows);
    const cv::Point2f middle = (area.tl() + area.br()) / 2;
    CameraGame game;
    game.Enter();
    std::uint64_t seed = 1;
    // From tiles 60 pixels high to as large as the whole program fits.
    for (const auto& [tilePixels, sharpened] : {std::pair(60.0f, false), {95.0f, true}, {150.0f, false}}) {
        SCOPED_TRACE(testing::Message() << tilePixels << " px a tile, " << (sharpened ? "sharpened" : "sharp"));
        Webcam::Shot shot = Sharp(tilePixels / tileHeight, middle, sharpened, seed++);
        // Turn, slant or size may push part of the program out of the picture, and then the size
        // asked for gives way to fitting it all in.
        if (!shot.Shows(area)) shot.Fit(area);
        game.Show(shot.Photograph(table));
        game.Press({"ButtonPhoto", "PhotoModeButton", "TakePhotoButton"});
        EXPECT_EQ(Captured(), kFirstProgram);
        game.Press({"ExecuteButton"});
        ExpectWin(game);

        // The same picture is scanned again in video mode; the level is opened afresh because the
        // first run has ended it.
        game.OpenLevel("m01level01");
        game.Press({"ButtonPhoto", "StopVideoButton"});
        EXPECT_EQ(Captured(), kFirstProgram);
        game.Press({"ExecuteButton"});
        ExpectWin(game);
        game.OpenLevel("m01level01");
    }

    // Close up, the widest tile fills the picture's width, and its marker is 170 pixels wide: the camera sweeps over
    // the rows in video mode, to and fro, as a hand moves it, never jumping.
    Webcam::Shot shot = Sharp(0.4f * 600 / tileHeight, area.tl(), true, seed);
    shot.slant = 0;
    bool rightwards = true;
    // Each pass lies 0.4 of a tile below the last, 96 pixels in the picture, so a row is crossed
    // at two or three heights. Along a pass the camera moves an eighth of a tile, or 30 pixels,
    // and neighbouring pictures overlap widely.
    for (float y = area.y + tileHeight / 2; y < area.br().y; y += tileHeight / 2.5f) {
        for (float along = 0; along < area.width - tileHeight / 2; along += tileHeight / 8) {
            // Passes to the right start half a tile inside the left edge and those to the left
            // start at the right edge. Each one thus begins close to where the last one ended.
            shot.target = {rightwards ? area.x + tileHeight / 2 + along : area.br().x - along, y};
            game.Show(shot.Photograph(table));
            // The first picture is set before the window opens, and the tap opens it. From then on
            // each picture gets a single step.
            game->IsShown("CameraPreview") ? game->Step(1) : game->Tap("ButtonPhoto");
        }
        rightwards = !rightwards;
    }
    game.Press({"StopVideoButton"});
    EXPECT_EQ(Captured(), kFirstProgram);
    game.Press({"ExecuteButton"});
    ExpectWin(game);
}

TEST(Scan, TheSamplePhotographWinsTheFirstLevel) {
    CameraGame game;
    // The file is read as a Bitmap already, so it goes to the camera directly and not through
    // Show, which converts a drawn image.
    game.camera->pictures = {
        std::make_shared<Bitmap>(Device<GraphicsDevice>().ReadPicture(Assets::Path("samples/first-program.png")))};
    game.Enter();
    game.Press({"ButtonPhoto", "StopVideoButton", "ExecuteButton"});
    ExpectWin(game);
}

TEST(Scan, PrintedTilesWinAQuestWithTheButtonsOnTheChosenSide) {
    using namespace QuestModel;
    const Webcam::Image photograph = PentoTiles().Photograph(kFirstProgram);
    CameraGame game({.edition = "vexo"});
    game.Show(photograph);
    // Loading is finished before the quest is asked for and again after it, so that one load never
    // runs into another. The checkpoint at {2, 0} is two cells from the character, within reach of
    // the program's STEP 2.
    const auto openQuest = [&] {
        const auto quest = std::make_shared<Quest>(2, 4);
        QuestRequirementsBuilder requirements;
        requirements.SetQuest(*quest);
        quest->GetQuestMap().AddObject(
            {0, 0}, std::make_shared<QuestMapCharacter>(CharacterSlot::Main, Utils::Direction::East));
        quest->GetQuestMap().AddObject({2, 0}, std::make_shared<QuestMapCheckpoint>(CheckpointSlot::X));
        game.FinishLoading();
        LoadingSceneManager::instance()->LoadQuest(quest);
        game.FinishLoading();
    };
    openQuest();
    game.Press({"MenuButton", "SettingsButton", "ButtonsPositionButton", "RightButton", "SaveButton"});
    // The chosen side has to outlast a restart, after which the quest must be opened again.
    game.Restart();
    openQuest();
    game.Press({"Canvas/MainPanel/ButtonPhoto", "StopVideoButton"});
    // A larger x is further right, so this puts the buttons to the right of the camera picture.
    EXPECT_GT(game->PointOf(game->Find("ExecuteButton")).x, game->PointOf(game->Find("Preview")).x);
    game.Press({"ExecuteButton"});
    game->WaitFor("WinHeader");
}

TEST(Scan, ALongProgramIsGatheredInOneSweep) {
    Rows program{"BEGIN"};
    // With BEGIN and END this makes 1 + 4 * 6 + 1 = 26 rows. The same six come four times, so
    // pictures have to be joined without taking one repeat for another.
    for (int i = 0; i < 4; ++i)
        program.insert(program.end(), {"STEP 1", "STEP 1", "TURN_LEFT", "REPEAT 3", "JUMP", "END_IF_REPEAT"});
    program.push_back("END");
    const auto [table, area] = PentoTiles().Lay(program);

    CameraGame game;
    game.Enter();
    Webcam::Shot shot{.zoom = 0.7f, .turn = 3, .slant = 10, .blur = 0.7f, .noise = 3};
    // The view moves down 30 table pixels at a time, about 21 in the picture at zoom 0.7, so each
    // picture shares most of its rows with the one before.
    for (float y = area.y + 200; y < area.br().y - 200; y += 30) {
        shot.target = {area.x + area.width / 2, y};
        game.Show(shot.Photograph(table));
        game->IsShown("CameraPreview") ? game->Step(2) : game->Tap("ButtonPhoto");
    }
    game.Inspect("sweep");
    game.Press({"StopVideoButton"});
    EXPECT_EQ(Captured(), program);
}

TEST(Scan, HighlightsLieOnTheTilesHoweverThePictureIsTurned) {
    const auto [table, area] = PentoTiles().Lay({"BEGIN"});
    // The camera looks at a point right of and below the tile's corner, which puts the marker in
    // the upper left quarter of an unturned picture.
    Webcam::Shot shot{.target = area.tl() + cv::Point2f(330, 230)};
    CameraGame game;
    game.Show(shot.Photograph(table));
    game.Enter();

    // Signs are for x to the right and y upwards. The marker starts at {-1, 1}; turning negates
    // both, giving {1, -1}; mirroring negates x alone, giving {1, 1}; both together give {-1, -1}.
    const std::tuple<int, int, Vector2> cases[] = {{0, 0, {-1, 1}}, {1, 0, {1, -1}}, {0, 1, {1, 1}}, {1, 1, {-1, -1}}};
    for (const auto& [turned, mirrored, quarter] : cases) {
        Preferences::SetInt(CameraPreferences::CAMERA_ROT_Z_USER_PREF, turned);
        Preferences::SetInt(CameraPreferences::CAMERA_ROT_Y_USER_PREF, mirrored);
        // The preferences are written while the window is closed, and it is opened anew for each
        // case to take them up.
        game.Press({"ButtonPhoto", "PhotoModeButton"});
        const Vector2 offset = game->PointOf(game->Find("Markers/Marker")) - game->PointOf(game->Find("Preview"));
        EXPECT_EQ(glm::sign(offset), quarter);
        game.Press({"CancelButton"});
    }
}

TEST(Scan, AFunctionIsCapturedCalledAndRemoved) {
    const Paper::Tiles& tiles = PentoTiles();
    CameraGame game;
    game.Show(tiles.Photograph({"DEFINE_FUNCTION FUNCTION_B", "STEP 2", "END_FUNCTION"}));
    game.Enter();
    game.Press({"ButtonPhoto"});
    EXPECT_FALSE(game->IsShown("FunctionButtons"));
    game.Press({"StopVideoButton"});
    // A captured definition is offered for accepting, where a program would be offered for
    // running.
    EXPECT_EQ(game.Buttons(), Rows({"AcceptFunctionButton", "RetakeButton", "CancelButton"}));
    // Accepting goes straight back to scanning, so the calling program has to be in view before
    // the button is pressed.
    game.Show(tiles.Photograph({"BEGIN", "CALL_FUNCTION FUNCTION_B", "END"}));
    game.Press({"AcceptFunctionButton"});
    game.Inspect("functions");
    game.Press({"StopVideoButton", "ExecuteButton"});
    ExpectWin(game);

    game.OpenLevel("m01level02");
    // END_FUNCTION is missing, so accepting must fail and leave A undefined. The strip keeps the
    // four blocks that were read: DEFINE_FUNCTION, FUNCTION_A, STEP and 2.
    game.Show(tiles.Photograph({"DEFINE_FUNCTION FUNCTION_A", "STEP 2"}));
    game.Press({"ButtonPhoto", "StopVideoButton", "AcceptFunctionButton"});
    EXPECT_FALSE(Translator::instance()->isFunctionDefined("A"));
    // Only the rows that were read, which the message is about.
    EXPECT_EQ(game.BlocksShown(), 4);
    game.Press({"LoseWindow/Buttons/RestartMap"});
    game.FinishLoading();

    game.Press({"ButtonPhoto"});
    // A never became defined and has no button, so tapping it throws. B was accepted in the level
    // before and is still there.
    EXPECT_THROW(game->Tap("FunctionButtons/FunctionA"), std::runtime_error);
    game.Press({"FunctionButtons/FunctionB"});
    game.Inspect("function");
    // The camera window is opened again at the end because the row of function buttons must stay
    // hidden once the last function is gone.
    game.Press({"FunctionPreview/RemoveButton", "YesButton", "ButtonPhoto"});
    EXPECT_FALSE(Translator::instance()->isFunctionDefined("B"));
    EXPECT_FALSE(game->IsShown("FunctionButtons"));
}

TEST(Scan, AFunctionThatAnotherCallsCanBeScannedAgain) {
    const Paper::Tiles& tiles = PentoTiles();
    CameraGame game;
    // Defines one function and leaves the level ready for the next. After accepting, the window is
    // scanning again, hence the CancelButton.
    const auto capture = [&](const std::string& name, const std::string& body) {
        game.Show(tiles.Photograph({"DEFINE_FUNCTION " + name, body, "END_FUNCTION"}));
        game.Press({"ButtonPhoto", "StopVideoButton", "AcceptFunctionButton", "CancelButton"});
    };
    game.Enter();
    capture("FUNCTION_A", "TURN_LEFT");
    capture("FUNCTION_B", "CALL_FUNCTION FUNCTION_A");
    capture("FUNCTION_C", "STEP 2");
    // B already calls A when A is replaced. The win needs the new body, since B then leads through
    // A to C and its STEP 2, while the old A would merely turn left.
    capture("FUNCTION_A", "CALL_FUNCTION FUNCTION_C");
    game.Show(tiles.Photograph({"BEGIN", "CALL_FUNCTION FUNCTION_B", "END"}));
    game.Press({"ButtonPhoto", "StopVideoButton", "ExecuteButton"});
    ExpectWin(game);
}

TEST(Scan, AnotherEditionsTilesRaiseTheWindowAndClutterDoesNot) {
    const Webcam::Image foreign = Paper::Tiles("casko").Photograph(kFirstProgram);
    Random random(5);
    Webcam::Table clutter({800, 600}, random);
    clutter.Clutter(80, 90, random);

    CameraGame game;
    game.Show(clutter.Top());
    game.Enter();
    game.Press({"ButtonPhoto"});
    // Two seconds of clutter give a false alarm time to build up, as the window is raised only
    // after repeated sightings.
    game->Run(2);
    EXPECT_FALSE(game->IsShown("WrongBlocksPopup"));

    game.Show(foreign);
    game->WaitFor("WrongBlocksPopup", 1);
    // While the foreign tiles are reported there is no StopVideoButton, so they cannot be
    // captured.
    EXPECT_EQ(game.Buttons(), Rows({"RetakeButton", "CancelButton"}));
    // It words its message only when it is shown.
    auto& window = game->Find("WrongBlocksPopup").Get<WrongBlocksWindow>();
    // Inspect changes the language while the window stays open. Without this the screenshots and
    // layout checks would go on seeing the wording from when it was raised.
    Localization::LanguageChanged().Add(&window, &WrongBlocksWindow::ShowMessage);
    game.Inspect("wrong-tiles");

    // The foreign tiles must be out of view before the retake, or they would be counted again.
    // Capturing clutter gives a program without markers, and running it must say so.
    game.Show(clutter.Top());
    game.Press({"RetakeButton", "StopVideoButton", "ExecuteButton"});
    EXPECT_EQ(game->TextOf("LoseWindow/Message"), Localization::Translate(Lose::CannotFindMarkers));
}

TEST(Scan, AnotherEditionsTileIsCountedAcrossAChangeOfModeUntilARetake) {
    const Webcam::Image picture = Paper::Tiles("casko").Photograph({"BEGIN"});
    const std::vector<std::uint8_t> pixels = Webcam::BottomRowFirst(picture);
    const Orvani::Markers::Pixels frame{pixels, picture.cols, picture.rows};
    TileReader reader(PentoTiles().catalogue, Orvani::Markers::LineOrder::BottomTop);

    for (int i = 0; i < 5; ++i) reader.AddVideoFrame(frame);
    // As a change of mode does.
    reader.Reset();
    // Five video frames and four photos make nine sightings, one too few. The next photo is the
    // tenth, and it raises the warning only because Reset kept the first five.
    for (int i = 0; i < 4; ++i) reader.AddPhoto(frame);
    EXPECT_FALSE(reader.SeesWrongTiles());
    reader.AddPhoto(frame);
    EXPECT_TRUE(reader.SeesWrongTiles());

    // As a retake does.
    reader.ClearForbidenHistory();
    // With the history cleared this photo is the first sighting again, far from the ten that are
    // needed.
    reader.AddPhoto(frame);
    EXPECT_FALSE(reader.SeesWrongTiles());
}

TEST(Scan, GoesOnWhenTheFrameSizeChanges) {
    const Webcam::Image photograph = PentoTiles().Photograph(kFirstProgram);
    Webcam::Image wide;
    // Scaling to 1067 by 800 and adding 200 columns on either side gives 1467 by 800, a frame that
    // differs from the photograph in both size and shape. The borders repeat the edge pixels, so
    // the tiles stay whole.
    cv::resize(photograph, wide, {1067, 800});
    cv::copyMakeBorder(wide, wide, 0, 0, 200, 200, cv::BORDER_REPLICATE);

    CameraGame game;
    // The window opens on a single pixel, so the size changes twice while it is open, first to the
    // photograph and then to the wide picture.
    game.Show(Webcam::Image(1, 1, cv::Vec4b()));
    game.Enter();
    game.Press({"ButtonPhoto"});
    for (const Webcam::Image& picture : {photograph, wide}) {
        game.Show(picture);
        game->Run(2);
        // The preview must take the shape of the current picture; for the wide one that is 1467 /
        // 800, about 1.83.
        const Vector2 shown = game->Find("Preview").transform.Size();
        EXPECT_NEAR(shown.x / shown.y, picture.size().aspectRatio(), 0.01);
    }
    game.Press({"StopVideoButton"});
    EXPECT_EQ(Captured(), kFirstProgram);
}

TEST(Scan, WithoutCameraOrLibraryTheBlockEditorStillWins) {
    enum Trouble { NoCamera, Unplugged, NoLibrary };
    const std::pair<Trouble, Term> cases[] = {
        {NoCamera, Lose::CannotOpenCamera}, {Unplugged, Lose::CannotOpenCamera}, {NoLibrary, Lose::CannotReadTiles}};
    ExpectLoggedError("Detect Error: ");
    for (const auto& [trouble, message] : cases) {
        CameraGame game;
        // In the NoCamera case the list of pictures stays empty, so opening fails at once. The
        // other two get a blank picture and fail for their own reasons.
        if (trouble != NoCamera) game.Show(Webcam::Image(60, 80, cv::Vec4b()));
        game.Enter();
        if (trouble == NoLibrary) Orvani::Markers::LibraryLoader::SetFolder("/nowhere");
        game.Press({"ButtonPhoto"});
        // The folder is not part of the game object and would carry over into the next case, so it
        // is set again right after the press.
        Orvani::Markers::LibraryLoader::SetFolder("");
        // Taking the pictures away is what unplugs the camera. It happens in all three cases, so
        // NoLibrary must keep its own message even though the camera goes too.
        game.camera->pictures.clear();
        game->Run(0.5f);
        EXPECT_FALSE(game->IsShown("CameraPreview"));
        EXPECT_EQ(game->TextOf("LoseWindow/Message"), Localization::Translate(message));

        game.Press({"LoseWindow/Buttons/RestartMap"});
        game.FinishLoading();
        // The same game goes on after the restart, so the failed camera must leave the block
        // editor able to win the level.
        BlockTable table(*game);
        table.Build(kFirstProgram);
        table.Run();
        ExpectWin(game);
    }
}

/// The row of the level's program panel that is framed as faulty, and how many rows it shows.
std::pair<int, int> MarkedRowOf(CameraGame& game, const std::string& strip = "ProgramStrip") {
    game->Step();
    const BlocksVisualizer& program = game->Find(strip).Get<BlocksVisualizer>();
    const Ref<SceneObject> mark = program.MarkedRow();
    // Rows count from 0, and -1 means that none is framed. A row is taken as marked when the
    // centre of its first block lies inside the frame, so a frame reaching slightly over a
    // neighbour does no harm.
    int marked = -1;
    for (int row = 0; mark && row < std::ssize(program.rowBlocks); ++row) {
        const auto [first, count] = program.rowBlocks[size_t(row)];
        const Vector2 block = program.blocks[first]->transform.WorldRect().Centre();
        if (count > 0 && mark->transform.WorldRect().Contains(block)) marked = row;
    }
    return {marked, int(program.rowBlocks.size())};
}

TEST(Scan, AProgramOrFunctionThatDoesNotCompileStaysInSightWithItsFaultyRowMarked) {
    const Paper::Tiles& tiles = PentoTiles();
    CameraGame game;
    game.Enter();
    const auto text = [](const char* term, const char* placeholder, const std::string& value) {
        return Text::Replace(Localization::Translate(term), placeholder, value);
    };
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        game.OpenLevel("m01level02");
        game.Show(tiles.Photograph({"BEGIN", "STEP", "END"}));
        game.Press({"ButtonPhoto", "StopVideoButton", "ExecuteButton"});
        EXPECT_EQ(game->TextOf("LoseWindow/Message"), text("CommandList/ErrorInLine2", "{lineNumber}", "2") + " " +
                                                          Localization::Translate("CommandList/MissingBlockInFun") +
                                                          ".");
        EXPECT_FALSE(game->IsShown("Invitation"));
        EXPECT_EQ(MarkedRowOf(game), std::pair(1, 3)) << language;
        game->Screenshot("scan-fault-" + Localization::CodeOf());

        // A definition without its end is marked at its first row, among the rows that were read.
        game.OpenLevel("m01level02");
        game.Show(tiles.Photograph({"DEFINE_FUNCTION FUNCTION_A", "STEP 2", "JUMP"}));
        game.Press({"ButtonPhoto", "StopVideoButton", "AcceptFunctionButton"});
        // Here no reason follows the line number, and blanks round the text are ignored.
        EXPECT_EQ(Text::Trim(game->TextOf("LoseWindow/Message")),
                  text("CommandList/ErrorInLine2", "{lineNumber}", "1"));
        EXPECT_EQ(MarkedRowOf(game, "ScannedProgram"), std::pair(0, 3)) << language;
        game->Screenshot("scan-function-fault-" + Localization::CodeOf());

        // The rows of a function that was read go first to the compiler, but a message counts the program's own.
        game.OpenLevel("m01level02");
        game.Show(tiles.Photograph({"DEFINE_FUNCTION FUNCTION_A", "STEP 2", "END_FUNCTION"}));
        game.Press({"ButtonPhoto", "StopVideoButton"});
        game.Show(tiles.Photograph({"BEGIN", "TURN_LEFT", "STEP", "END"}));
        game.Press({"AcceptFunctionButton", "StopVideoButton", "ExecuteButton"});
        EXPECT_EQ(game->TextOf("LoseWindow/Message"), text("CommandList/ErrorInLine2", "{lineNumber}", "3") + " " +
                                                          Localization::Translate("CommandList/MissingBlockInFun") +
                                                          ".");
        EXPECT_EQ(MarkedRowOf(game), std::pair(2, 4)) << language;
    }
}

// One mistake is one message: the count of a loop laid a row too low leaves the rows after it unblamed.
TEST(Scan, ALoopWithoutItsCountIsToldWhatItLacksAndNothingMore) {
    const Paper::Tiles& tiles = PentoTiles();
    CameraGame game;
    game.Enter();
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        game.OpenLevel("m01level02");
        // REPEAT stands alone in row 2 and its count lies in row 3. Comparing the whole message
        // makes a further complaint, about the lone 0 or the loop's end, fail the test.
        game.Show(tiles.Photograph({"BEGIN", "REPEAT", "0", "TURN_LEFT", "END_IF_REPEAT", "END"}));
        game.Press({"ButtonPhoto", "StopVideoButton", "ExecuteButton"});
        const std::string lineTwo =
            Text::Replace(Localization::Translate("CommandList/ErrorInLine2"), "{lineNumber}", "2");
        EXPECT_EQ(game->TextOf("LoseWindow/Message"),
                  lineTwo + " " + Localization::Translate("CommandList/MissingBlockInFun") + ".")
            << language;
        EXPECT_EQ(MarkedRowOf(game), std::pair(1, 6)) << language;
        game->Screenshot("scan-loop-without-count-" + Localization::CodeOf());
    }
}

TEST(Scan, RandomRowsOfTilesAlwaysEndInAWindow) {
    const Paper::Tiles& tiles = PentoTiles();
    static const Rows kRows = {"STEP 2",
                               "STEP",
                               "TURN_LEFT",
                               "JUMP",
                               "REPEAT 3",
                               "END_IF_REPEAT",
                               "IF IN_FRONT",
                               "VARIABLE VARIABLE_X EQUALS 1",
                               "STEP MINUS VARIABLE_X",
                               "STEP VARIABLE_Y",
                               "PICK_UP",
                               "CALL_FUNCTION FUNCTION_B",
                               "DIGIT_2",
                               "SWITCH_TO_BLUE_BEAVER"};
    // Rows, order and photographs all draw on this one seed, so the twelve programs are the same
    // in every run. An extra draw anywhere changes the rounds after it.
    Random random(11);
    CameraGame game;
    game.Enter();
    int runs = 0;
    for (int round = 0; round < 12; ++round) {
        Rows program;
        // BEGIN and END are each left out about one time in five, so roughly 64 rounds in a
        // hundred would have both.
        if (random.Chance(0.8f)) program.push_back("BEGIN");
        // Each row once at most, since the sheets hold only so many tiles.
        Rows rows = kRows;
        // Shuffles the copy in place from the back; the program then takes its rows from the
        // front, so none can come twice.
        for (size_t i = rows.size(); i > 1; --i) std::swap(rows[i - 1], rows[size_t(random.Int(0, int(i) - 1))]);
        program.insert(program.end(), rows.begin(), rows.begin() + random.Int(1, 5));
        if (random.Chance(0.8f)) program.push_back("END");
        SCOPED_TRACE(testing::PrintToString(program));

        game.OpenLevel("m01level02");
        game.Show(tiles.Photograph(program, random.Next()));
        game.Press({"ButtonPhoto", "StopVideoButton"});
        const Rows buttons = game.Buttons();
        // Without an ExecuteButton there is nothing to run. The round is skipped and not counted,
        // and the next one opens the level again.
        if (std::ranges::find(buttons, "ExecuteButton") == buttons.end()) continue;
        game.Press({"ExecuteButton"});
        // Losing is as good as winning here; what must not happen is a run that ends without a
        // verdict.
        EXPECT_NE(LevelRun::Await(game).kind, Outcome::Undecided);
        ++runs;
    }
    // Guards against a test that passes by skipping: at least eight of the twelve rounds must have
    // been run.
    EXPECT_GE(runs, 8);
}

}  // namespace
