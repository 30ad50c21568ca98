/*
 * Throws 600 random gusts of pointer input at the editor and checks its state after each one. Gust
 * picks the action, AnyPoint and AnyWidget pick where it lands, and ExpectSceneShowsModel compares
 * the drawn pieces with the quest model. The board and the gusts draw on one generator seeded with
 * the test parameter.
 */
#include <gtest/gtest.h>

#include "Teacher.h"
#include "engine/draw/Screen.h"
#include "engine/ui/Controls.h"
#include "quest/model/storage/QuestByteSerializer.h"
#include "quest/play/scene/QuestSceneBuilder.h"
#include "quest/samples/SampleQuests.h"

using namespace QuestModel;
using LumaroEditor::EditorMode;

namespace {

class EditorStorm : public testing::TestWithParam<int>, public Teacher {
protected:
    Vector2 AnyPoint() {
        // One roll shares out the points: 10% on the screen or up to a fifth of its size beyond
        // it, 35% on an object, the rest on or just around the board. An empty map sends the
        // middle share to the last.
        const float dice = random.Float();
        if (dice < 0.1f) return Vector2(random.Float(-0.2f, 1.2f), random.Float(-0.2f, 1.2f)) * Screen::Size();
        if (dice < 0.45f && !Map().GetAllObjects().empty())
            return PointOf(random.Pick(Map().GetAllObjects())->GetPosition());
        return PointOf(
            Vector2(random.Float(-0.7f, float(Map().GetCols())), random.Float(-0.7f, float(Map().GetRows()))));
    }

    Vector2 AnyWidget() {
        const bool hasMenu = game->IsShown("ItemContextMenu") && random.Chance(0.7f);
        const auto controls =
            game->Find(hasMenu ? "ItemContextMenu" : "Canvas/Editor").FindAllInChildren<ui::Control>();
        return game->PointOf(random.Pick(controls)->object);
    }

    void Gust() {
        game->usesTouch = random.Chance(0.5f);
        const float dice = random.Float();
        if (dice < 0.1f) return PutAway();
        if (dice < 0.35f) return game->TapAt(AnyWidget());
        if (dice < 0.6f) return game->TapAt(AnyPoint());

        // The remaining 40% of gusts are drags. With a resize handle showing, 60% of them start on
        // it; otherwise rolls below 0.7 start on a widget.
        const bool hasHandles = game->IsShown("ResizeEndButton") && random.Chance(0.6f);
        game->Press(hasHandles ? MiddleOf("ResizeEndButton") : dice < 0.7f ? AnyWidget() : AnyPoint());
        game->MoveTo(AnyPoint());
        if (game->usesTouch && random.Chance(0.2f)) {
            const Vector2 point = AnyWidget();
            game->Press(point, 1);
            game->Release(point, 1);
        }
        // The move and the release below follow even after this loss, so the editor also meets a
        // release that comes too late.
        if (random.Chance(0.05f)) Input::Post({.type = InputEvent::Type::PointersLost});
        const Vector2 end = AnyPoint();
        game->MoveTo(end);
        game->Release(end);
    }

    void ExpectSceneShowsModel() {
        const auto& builder = Editor().object.Get<QuestSceneBuilder>();
        int pieces = 0;
        for (const ObjectPtr& object : Map().GetAllObjects()) {
            const auto instances = builder.FindQuestMapObjectGOs(object);
            // A big object is drawn with one instance per cell, in the order of its cells, so an
            // area of 2 by 4 needs 8.
            const auto cells = EditHelper::IsBigObject(object->GetClass()) ? object->GetBoundaries().Cells()
                                                                           : std::vector{object->GetPosition()};
            ASSERT_EQ(instances.size(), cells.size());
            for (size_t i = 0; i < cells.size(); ++i, ++pieces) {
                ASSERT_LT(glm::distance(Vector2(instances[i]->transform.localPosition), Vector2(cells[i])), 0.21f);
            }
        }
        // Equal totals show that no instance of a removed object stays behind.
        ASSERT_EQ(builder.objectsContainer->ChildCount(), pieces);
        ASSERT_EQ(builder.tilesContainer->ChildCount(), Map().GetCols() * Map().GetRows());
        ASSERT_EQ(Editor().ValidQuest, Quest().IsValid());
    }

    Random random{std::uint64_t(GetParam())};
    QuestByteSerializer serializer;
};

TEST_P(EditorStorm, LeavesTheSceneTrueAndAValidQuestSavable) {
    Open(GetParam() == 1 ? MakePlain(9, 7) : MakeRandomQuest(random));
    // The storm stays within the editor.
    for (const char* door : {"ExitButton", "NewQuestButton", "TutorialButton", "RequirementsButton", "ActionButtons",
                             "RightPanelToggle"}) {
        for (auto* button : game->Find(door).FindAllInChildren<ui::Button>()) button->onClick.Clear();
    }
    int changes = 0;
    Map().onChange.Add(Editor(), [&] { ++changes; });
    for (int gust = 0; gust < 600; ++gust) {
        SCOPED_TRACE(gust);
        Gust();
        // The gust has released its pointers, so the modes that last while one is held must be
        // over.
        for (EditorMode passing : {EditorMode::Drag, EditorMode::PlaceAndDrag, EditorMode::Resize})
            ASSERT_NE(Mode(), passing);
        // An ASSERT inside the helper ends the helper alone; this wrapper makes it stop the test
        // too.
        ASSERT_NO_FATAL_FAILURE(ExpectSceneShowsModel());
        if (!Editor().ValidQuest) continue;
        const QuestPtr copy = serializer.Deserialize(serializer.Serialize(Quest()));
        ASSERT_EQ(QuestModel::Describe(*copy), QuestModel::Describe(Quest()));
    }
    EXPECT_GT(changes, 30) << "the storm missed the board";
}

// Range leaves out its end, so the seeds are 1 to 4, and seed 1 gets the plain board.
INSTANTIATE_TEST_SUITE_P(Seeds, EditorStorm, testing::Range(1, 5));

}  // namespace
