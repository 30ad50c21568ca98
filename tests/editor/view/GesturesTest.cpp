/*
 * Plays a teacher's taps and drags on the quest editor's board and checks the map that results.
 * Teacher turns cells into screen points and presses the editor's widgets; Describe then puts the
 * object at a cell into words, with its position, size and direction. Most tests start from a
 * plain board that holds just the hero at {0, 0}. Where a test loops over cases, it removes what
 * it laid before the next one, since leftovers would block cells. The last test compares screen
 * pixels instead of the map.
 */
#include <gtest/gtest.h>

#include <array>

#include "Teacher.h"
#include "engine/draw/Screen.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "quest/samples/SampleQuests.h"

using namespace QuestModel;
using LumaroEditor::EditorMode;
using enum EditorMode;

namespace {

// Teacher's methods are members here and hide equal names from the namespaces. That is why the
// tests write EditorMode::Place, QuestModel::Describe and QuestModel::Quest in full.
class EditorGestures : public testing::Test, public Teacher {
protected:
    EditorGestures() { Open(MakePlain()); }
};

TEST_F(EditorGestures, DrawsConveyorsAndTracksByADragOrByTwoTaps) {
    // A track's position is its rear left corner as seen along its direction: bottom left for
    // North, top left for East, bottom right for West. From {3, 3} to {1, 7} it covers columns 1
    // to 3 going north, hence 1,3. A drag goes by the exact pointer, so {5, 5.2} leans north,
    // while two taps go by whole cells, where the tie of 2 and 2 goes to East. A conveyor dragged
    // to {5, 3} is straightened, but the second tap there is refused. Nothing is laid onto the
    // hero at {0, 0}, nor a track over 6x4 cells.
    const struct {
        const char* entry;
        Vector2 from, to;
        const char *dragged, *tapped;
    } kCases[] = {
        {"ConveyorA", {2, 2}, {5, 2}, "Conveyor 2,2 4x1 East", "Conveyor 2,2 4x1 East"},
        {"ConveyorA", {2, 5}, {2, 4}, "Conveyor 2,5 1x2 South", "Conveyor 2,5 1x2 South"},
        {"ConveyorA", {2, 2}, {5, 3}, "Conveyor 2,2 4x1 East", ""},
        {"ConveyorA", {3, 0}, {0, 0}, "", ""},
        {"TrackA", {3, 3}, {1, 7}, "Track 1,3 3x5 North", "Track 1,3 3x5 North"},
        {"TrackA", {3, 3}, {5.2f, 5}, "Track 3,5 3x3 East", "Track 3,5 3x3 East"},
        {"TrackA", {3, 3}, {5, 5.2f}, "Track 3,3 3x3 North", "Track 3,5 3x3 East"},
        {"TrackA", {6, 3}, {2, 2}, "Track 6,2 5x2 West", "Track 6,2 5x2 West"},
        {"TrackA", {3, 3}, {8, 6}, "", ""},
    };
    for (const auto& [entry, from, to, dragged, tapped] : kCases) {
        Draw(entry, from, to);
        EXPECT_EQ(Describe(from), dragged);
        // Clears the board, so that the two taps below meet the same free cells as the drag did.
        if (*dragged) Command({(from.x + to.x) / 2, from.y}, "DeleteItemButton");

        Choose(entry);
        Tap(from);
        ASSERT_EQ(Mode(), PanelDrag);
        // Has to be asked before the second tap: a cell is dimmed exactly when that tap would lay
        // nothing.
        EXPECT_EQ(IsDimmed(to), !*tapped);
        Tap(to);
        EXPECT_EQ(Describe(from), tapped);
        // A refused tap leaves the first point standing and the editor waiting for another second
        // one.
        EXPECT_EQ(Mode(), *tapped ? EditorMode::Place : PanelDrag);
        PutAway();
        if (*tapped) Command(from, "DeleteItemButton");
    }
}

TEST_F(EditorGestures, ResizesAndFlips) {
    // The end that is not pulled stays put. Pulling the start of a conveyor over columns 2 to 5 to
    // column 8 leaves its end at 5, so it now runs west from 8 and is 4 long. The longer way
    // decides the direction: {5, 4} is 3 across and 2 up from the start, so that conveyor stays as
    // it was. A track grows to 3 cells across at most, so pulling from column 4 to column 1 covers
    // columns 2 to 4.
    const struct {
        const char* entry;
        Vector2 from, to;
        const char* handle;
        Vector2 pulledTo;
        const char *resized, *flipped;
    } kCases[] = {
        {"ConveyorA", {2, 2}, {5, 2}, "ResizeEndButton", {7, 2}, "Conveyor 2,2 6x1 East", "Conveyor 7,2 6x1 West"},
        {"ConveyorA", {2, 2}, {5, 2}, "ResizeEndButton", {5, 4}, "Conveyor 2,2 4x1 East", "Conveyor 5,2 4x1 West"},
        {"ConveyorA", {2, 2}, {5, 2}, "ResizeEndButton", {2, 5}, "Conveyor 2,2 1x4 North", "Conveyor 2,5 1x4 South"},
        {"ConveyorA", {2, 2}, {5, 2}, "ResizeStartButton", {8, 2}, "Conveyor 8,2 4x1 West", "Conveyor 5,2 4x1 East"},
        {"TrackA", {3, 1}, {3, 4}, "ResizeEndButton", {5, 6}, "Track 3,1 3x6 North", "Track 5,6 3x6 South"},
        {"TrackA", {3, 1}, {3, 4}, "ResizeEndButton", {9, 2}, "Track 3,2 7x2 East", "Track 9,1 7x2 West"},
        {"TrackA", {4, 1}, {4, 4}, "ResizeEndButton", {1, 7}, "Track 2,1 3x7 North", "Track 4,7 3x7 South"},
    };
    for (const auto& [entry, from, to, handle, pulledTo, resized, flipped] : kCases) {
        Draw(entry, from, to);
        Tap(from);
        DragWidget(handle, pulledTo);
        // The position is read afresh each time, because resizing and flipping can move it to
        // another corner of the same object.
        EXPECT_EQ(Describe(Editor().CurrentQuestMapObject.Get()->GetPosition()), resized);
        game->Tap("FlipButton");
        EXPECT_EQ(Describe(Editor().CurrentQuestMapObject.Get()->GetPosition()), flipped);
        game->Tap("DeleteItemButton");
    }
}

TEST_F(EditorGestures, AConveyorKeepsItsLeverAndItsStateInEveryShape) {
    Place("ActivatorB", {{1, 5}});
    Command({1, 5}, "ActivatorsButton");
    EXPECT_EQ(Mode(), Normal) << "there is nothing to link yet";

    Draw("ConveyorA", {4, 2}, {7, 2});
    Command({1, 5}, "ActivatorsButton");
    // Each tap on the conveyor switches the link: on, off and on again, so it ends up linked for
    // the checks below.
    for (const char* badge :
         {"ActivatorAssignedContainer", "ActivatorNotAssignedContainer", "ActivatorAssignedContainer"}) {
        Tap({5, 2});
        EXPECT_TRUE(game->IsShown(badge));
    }
    // Looks the lever's sprite up at each call. It is half transparent while links are being
    // chosen and solid again afterwards.
    const auto leverAlpha = [&] {
        const auto pieces =
            Editor().object.Get<QuestSceneBuilder>().FindQuestMapObjectGOs(Map().FindOneAtPosition({1, 5}));
        return pieces.at(0)->FindAllInChildren<SpriteRenderer>().at(0)->color.a;
    };
    EXPECT_EQ(leverAlpha(), 0.5f);
    game->Tap("CloseSelectionMode");
    EXPECT_EQ(leverAlpha(), 1);
    Command({5, 2}, "SetActiveButton");
    game->Tap("FlipButton");
    // The flip made column 4 the end, so pulling it to column 2 stretches the conveyor over
    // columns 2 to 7.
    DragWidget("ResizeEndButton", {2, 2});

    const auto conveyor = Map().FindOneAtPosition<QuestMapConveyor>({2, 2});
    ASSERT_TRUE(conveyor);
    EXPECT_TRUE(conveyor->IsInitiallyActivated());
    EXPECT_EQ(conveyor->GetActivator(), Map().FindOneAtPosition({1, 5}));
}

TEST_F(EditorGestures, MovesByTheCellThatWasGrabbedOrNotAtAll) {
    Draw("ConveyorA", {2, 2}, {4, 2});
    Place("ObstacleA", {{8, 5}});
    // The conveyor is held by its last cell, so it moves by the way of the pointer, 2 right and 2
    // up, and does not jump with its start to {6, 4}.
    Drag({4, 2}, {6, 4});
    EXPECT_EQ(Describe({4, 4}), "Conveyor 4,4 3x1 East");
    // This move would cover columns 6 to 8 of row 5, where the obstacle stands, so the conveyor
    // stays and remains selected.
    Drag({5, 4}, {7, 5});
    EXPECT_EQ(Describe({4, 4}), "Conveyor 4,4 3x1 East");
    EXPECT_TRUE(game->IsShown("ItemContextMenu"));
}

TEST_F(EditorGestures, ABridgeTurnsToFitAndOnlyItsPlacesStayBright) {
    Draw("TerrainWaterPrimary", {0, 4}, {11, 4});
    Choose("BridgeA");
    EXPECT_FALSE(IsDimmed({5, 4}));
    EXPECT_TRUE(IsDimmed({0, 3}));
    Tap({5, 4});
    // A bridge's position is its middle cell: at 5,4 it reaches from row 3 to row 5, across the
    // water in row 4.
    EXPECT_EQ(Describe({5, 3}), "Bridge 5,4 1x3 South");
    EXPECT_TRUE(IsDimmed({5, 4}));
    PutAway();
    EXPECT_FALSE(IsDimmed({5, 4}));

    Command({5, 4}, "RotateButton");
    EXPECT_EQ(Describe({5, 3}), "Bridge 5,4 1x3 North") << "there is room for a half turn only";
}

TEST_F(EditorGestures, ASharedCellCanBeSelectedAndTheHeroIsNeverDeletedButWhatHeHidesIs) {
    Place("CheckpointX", {{0, 0}, {3, 3}});
    Tap({0, 0});
    EXPECT_TRUE(game->IsShown("RotateButton")) << "the hero came first";
    EXPECT_FALSE(game->IsShown("DeleteItemButton"));

    game->Tap("DeleteButton");
    // The second tap finds the hero with nothing left to hide, and he must stay.
    for (int tap = 0; tap < 2; ++tap) Tap({0, 0});
    Tap({3, 3});
    EXPECT_EQ(Map().GetObjectsAt({0, 0}).size(), 1u);
    EXPECT_EQ(Describe({0, 0}), "Character 0,0");
    EXPECT_EQ(Describe({3, 3}), "");

    // The same pair added the other way round shows that a tap selects by the order of adding and
    // not by class.
    const auto quest = std::make_shared<QuestModel::Quest>(8, 12);
    quest->GetQuestMap().Add<QuestMapCheckpoint>({4, 4}, CheckpointSlot::X);
    quest->GetQuestMap().Add<QuestMapCharacter>({4, 4}, CharacterSlot::Main, Utils::Direction::East);
    Open(quest);
    Tap({4, 4});
    EXPECT_EQ(Editor().CurrentQuestMapObject.Get()->GetClass(), ElementClass::Checkpoint)
        << "the checkpoint came first";
    EXPECT_TRUE(game->IsShown("DeleteItemButton"));
}

TEST_F(EditorGestures, DropsFromThePanelAndFromItsVariants) {
    DragWidget("Content/ObstacleA", {3, 3});
    EXPECT_EQ(Describe({3, 3}), "Obstacle 3,3");
    EXPECT_EQ(Mode(), Normal);

    DragWidget("Content/TrackA", {5, 1});
    // A drop from the panel gives a track just its first point; this tap sets the other end.
    Tap({5, 4});
    EXPECT_EQ(Describe({5, 1}), "Track 5,1 1x4 North");

    Unfold("ObstacleA");
    DragWidget("ChildsElementsView/ObstacleG", {1, 1});
    // Looked up by slot, because the words of Describe do not tell one obstacle variant from
    // another.
    EXPECT_TRUE(Map().FindOneAtPosition({1, 1}, ElementClass::Obstacle, ObstacleSlot::G));
}

TEST_F(EditorGestures, AnAbandonedDragChangesNothing) {
    Draw("ConveyorA", {2, 2}, {5, 2});
    const std::string before = QuestModel::Describe(Quest());
    // Each start prepares the editor and returns the point to press: the hero, a resize handle, a
    // terrain brush, a track to draw and a panel entry. They run anew for each round, since
    // PutAway ends what the last one chose.
    const std::function<Vector2()> kStarts[] = {
        [&] {
            return PointOf({0, 0});
        },
        [&] {
            return Tap({3, 2}), MiddleOf("ResizeEndButton");
        },
        [&] {
            return Choose("TerrainHillPrimary"), PointOf({7, 5});
        },
        [&] {
            return Choose("TrackA"), PointOf({7, 2});
        },
        [&] { return MiddleOf("Content/DropZoneA"); },
    };
    for (const auto& prepare : kStarts) {
        for (bool losesFocus : {false, true}) {
            game->Press(prepare());
            game->MoveTo(PointOf({9, 2}));
            // In this round the pointer is lost in the middle of the drag, so the later move and
            // release must not finish it.
            if (losesFocus) Input::Post({.type = InputEvent::Type::PointersLost});
            game->MoveTo({2000, PointOf({9, 2}).y});
            game->Release({2000, PointOf({9, 2}).y});
            EXPECT_EQ(QuestModel::Describe(Quest()), before);
            EXPECT_TRUE(Mode() == Normal || Mode() == EditorMode::Place);
            PutAway();
        }
    }
    Choose("TerrainHillPrimary");
    // Cells reach half a unit around their centre, so the board begins at -0.5 and -0.8 lies below
    // it.
    Drag({4, -0.8f}, {4, 1});
    EXPECT_EQ(QuestModel::Describe(Quest()), before) << "it began off the board";
}

TEST_F(EditorGestures, ASecondFingerIsNotHeard) {
    game->usesTouch = true;
    game->Press(PointOf({0, 0}));
    game->MoveTo(PointOf({2, 2}));
    // Finger 1 presses while the first still drags the hero. Its second press outlasts the first
    // finger, and even then its move to {7, 7} must not count.
    game->Press(MiddleOf("DeleteButton"), 1);
    game->Release(MiddleOf("DeleteButton"), 1);
    game->Press(PointOf({6, 6}), 1);
    game->Release(PointOf({2, 2}));
    game->MoveTo(PointOf({7, 7}), 1);
    game->Release(PointOf({7, 7}), 1);
    EXPECT_EQ(Describe({2, 2}), "Character 2,2");
    EXPECT_EQ(Mode(), Normal);
}

TEST(EditorBoard, StaysInViewAndUnderThePointerAtEverySize) {
    Teacher teacher;
    for (Vector2Int size : {Vector2Int(8, 6), {14, 10}, {7, 5}, {3, 9}}) {
        teacher.Open(MakePlain(size.x, size.y));
        for (Vector2Int screen : {Vector2Int(1024, 768), {2560, 1080}, {800, 1280}}) {
            teacher.game->engine.screenSize = screen;
            teacher.game->Step(2);
            // Points just inside the outer edges: on a board of 8 by 6 the last cell is {7, 5},
            // and 7.49 still belongs to it. Finding the grid there means that no panel covers the
            // corner.
            const Vector2 corner = size - 1;
            for (Vector2 point :
                 {Vector2(-0.49f), corner + 0.49f, {-0.49f, corner.y + 0.49f}, {corner.x + 0.49f, -0.49f}}) {
                EXPECT_EQ(ObjectAt(teacher.PointOf(point)), teacher.Editor().GameGrid);
            }
            // Placing at +0.45 and deleting at -0.45 must hit the same cell, which fails if the
            // pointer and the drawn board drift apart.
            teacher.Place("ObstacleA", {corner + 0.45f});
            ASSERT_NE(teacher.Describe(corner), "");
            teacher.Command(corner - 0.45f, "DeleteItemButton");
        }
    }
}

}  // namespace

namespace {

/// The pixels of a cell, a row at a time from the top, each as its three colours.
std::vector<std::array<int, 3>> PixelsOf(const Bitmap& screen, const Rect& cell) {
    // The cell has to lie wholly on the screen, as the index is used as it is. Each pixel takes
    // four bytes, of which the fourth is left out.
    std::vector<std::array<int, 3>> pixels;
    // The screen's y points up, and a picture's rows go down.
    for (int y = screen.height - int(cell.max.y); y < screen.height - int(cell.min.y); ++y) {
        for (int x = int(cell.min.x); x < int(cell.max.x); ++x) {
            const size_t at = 4 * (size_t(y) * size_t(screen.width) + size_t(x));
            pixels.push_back({screen.rgba[at], screen.rgba[at + 1], screen.rgba[at + 2]});
        }
    }
    return pixels;
}

// Adds up the three colour distances: 20 in each makes 60 and still counts as the same, 21 in each
// makes 63 and differs.
bool Differ(const std::array<int, 3>& one, const std::array<int, 3>& other) {
    return std::abs(one[0] - other[0]) + std::abs(one[1] - other[1]) + std::abs(one[2] - other[2]) > 60;
}

}  // namespace

TEST_F(EditorGestures, WhatTheHeroStandsOnIsPlainlySeen) {
    // The corners are sorted, so the rectangle is right whichever way the board's axes run on the
    // screen.
    const auto cellAt = [&](Vector2 centre) {
        const Vector2 corner = PointOf(centre - Vector2(0.5f, 0.5f));
        const Vector2 opposite = PointOf(centre + Vector2(0.5f, 0.5f));
        return Rect{Vector2(std::min(corner.x, opposite.x), std::min(corner.y, opposite.y)),
                    Vector2(std::max(corner.x, opposite.x), std::max(corner.y, opposite.y))};
    };
    const Vector2 hero{0, 0}, apart{3, 3};
    game->Step(2);
    const Bitmap before = Screen::Capture();
    for (const char* entry : {"CollectibleA", "CheckpointX"}) {
        Place(entry, {hero, apart});
        game->Step(2);
        game->Screenshot(std::string("editor-hero-on-") + entry);
        const Bitmap after = Screen::Capture();
        // Of the pixels that the thing changes where it lies alone, those that it changes under the hero too.
        const auto empty = PixelsOf(before, cellAt(apart)), alone = PixelsOf(after, cellAt(apart));
        const auto heroAlone = PixelsOf(before, cellAt(hero)), heroOnIt = PixelsOf(after, cellAt(hero));
        int thing = 0, seen = 0;
        for (size_t i = 0; i < empty.size() && i < heroOnIt.size(); ++i) {
            if (!Differ(empty[i], alone[i])) continue;
            ++thing;
            seen += Differ(heroAlone[i], heroOnIt[i]);
        }
        // With 100 changed pixels, at least 81 must show under the hero too. If the thing changed
        // none at all, 0 / 0 is not a number and the check fails as well.
        EXPECT_GT(float(seen) / float(thing), 0.8f) << entry << ": " << seen << " of " << thing;

        // Switches deleting on, and off again below. Just the hero may remain, or the picture
        // taken before the loop would no longer fit the next entry.
        game->Tap("DeleteButton");
        for (const Vector2& cell : {hero, hero, apart}) Tap(cell);
        game->Tap("DeleteButton");
        game->Step(2);
        ASSERT_EQ(Map().GetAllObjects().size(), 1u);
    }
}
