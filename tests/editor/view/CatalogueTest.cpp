/*
 * Feeds made-up panel entries to EnvironmentReader and spells out the groups it returns as text,
 * with the selected variant in brackets. The configuration is shared, so the shipped entries are
 * put back at the end.
 */
#include <gtest/gtest.h>

#include "Teacher.h"
#include "editor/EnvironmentReader.h"

namespace {

TEST(EditorCatalogue, ReadsVariantsOfAnyClassAndLeavesOutWhatIsNoElement) {
    Teacher teacher;
    teacher.Open(MakePlain());
    auto& configuration = VEXOEditorConfiguration::Instance();
    const struct {
        // The first pair is the selected element and the list holds its variants. A selection
        // missing from the list still comes first, an unknown variant is dropped, and an unknown
        // selection drops the whole group.
        PanelQuestMapObjectType configured;
        const char* read;
    } kCases[] = {
        {{{"QuestMapIsland", "A"}, {{"QuestMapIsland", "A"}, {"QuestModel.QuestMapBridge", "A"}}}, "[IslandA]BridgeA"},
        {{{"QuestMapObstacle", "C"}, {{"QuestMapObstacle", "A"}, {"QuestMapObstacle", "z"}}}, "[ObstacleC]ObstacleA"},
        {{{"QuestMapObstacle", "a"}, {{"QuestMapObstacle", "A"}}}, ""},
    };
    const auto shipped = configuration.PanelQuestMapObjectTypes;
    for (const auto& [configured, expected] : kCases) {
        configuration.PanelQuestMapObjectTypes = {configured};
        std::string read;
        for (const auto& group :
             LumaroEditor::EnvironmentReader::Read(teacher.Quest().GetQuestEnvironment(), configuration)) {
            for (const UIQuestMapItemPtr& variant : group->ChildrenUIQuestMapItems) {
                read += variant == group->SelectedUIQuestMapItem.Get() ? "[" + variant->Text + "]" : variant->Text;
            }
        }
        EXPECT_EQ(read, expected);
    }
    configuration.PanelQuestMapObjectTypes = shipped;
}

}  // namespace
