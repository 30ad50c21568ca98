/*
 * Draws programs as blocks and checks their joints, titles, scale and spacing, and when they are
 * built anew. The fixture puts a visualizer and an empty palette on one canvas, and the tests feed
 * them programs made from block names. Language changes are applied to blocks that are already
 * shown, so these must adapt without the program being visualized again.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "language/catalogue/ProgramFromNames.h"
#include "level/blocks/BlockList.h"
#include "level/blocks/BlockPanels.h"
#include "level/screen/ScreenLayout.h"
#include "playing/RunningGame.h"
#include "shell/config/GameConfig.h"

namespace {

// Nests a loop in an IF in a loop, so the three END_IF_REPEAT rows close REPEAT FOREVER, IF and
// REPEAT_WHILE in that order. Its rows hold from one to several blocks, which gives joints both
// sideways and downwards.
const std::vector<std::string> kNested{"BEGIN",
                                       "REPEAT_WHILE IN_FRONT EMPTY_SQUARE",
                                       "IF ON_THE_LEFT OBJECT_OBSTACLE",
                                       "STEP MINUS 12",
                                       "ELSE_IF HERE OBJECT_ACTIONABLE",
                                       "PLACE BEHIND",
                                       "ELSE",
                                       "REPEAT FOREVER",
                                       "VARIABLE_X EQUALS VARIABLE_Y PLUS 1",
                                       "CALL_FUNCTION FUNCTION_A",
                                       "END_IF_REPEAT",
                                       "END_IF_REPEAT",
                                       "END_IF_REPEAT",
                                       "END"};

// Takes the rows as they are and adds no BEGIN or END, so a test can also show a fragment.
MarkerProgram Program(const std::vector<std::string>& rows) {
    return ProgramFromNames(GameConfigManager::instance()->GameConfig.BlocksManager, rows);
}

Vector2 CornerOf(const Ref<BlockLocalize>& block) {
    return block->transform.localPosition;
}

class Blocks : public testing::Test {
protected:
    Blocks() {
        game->Show([this](Scene& scene) {
            ui::Builder row = ui::AddCanvas(scene).Row("Table").Fill().Background(ui::theme::kCream, 0).Padding(24);
            visualizer = BuildProgram(row, "Program", 0.6f);
            palette = row.Flow("Palette").Size(1000, 1000).Spacing(18);
        });
    }

    // Declared before the two references, so the game is there before them and is destroyed after
    // them.
    RunningGame game;
    Ref<BlocksVisualizer> visualizer;
    Ref<SceneObject> palette;
};

TEST_F(Blocks, JointsMeetAndWordsFitInEveryLanguage) {
    // Starts at 1, so the kind with value 0 is not built.
    for (int kind = 1; kind < kBlockKindCount; ++kind) BuildScaledBlock(*palette, BlockKind(kind), 0.7f);
    visualizer->visualizeProgram(Program(kNested), false);

    for (const std::string& language : Localization::Languages()) {
        SCOPED_TRACE(language);
        Localization::SetLanguage(language);
        game->Screenshot("blocks-" + Localization::CodeOf());
        EXPECT_EQ(game->LayoutFaults(), std::vector<std::string>());

        const auto& blocks = visualizer->blocks;
        // `i` starts at 1 because each block is compared with one before it. `rowStart` is the
        // index of the first block in the current row.
        for (size_t i = 1, rowStart = 0; i < blocks.size(); ++i) {
            SCOPED_TRACE(blocks[i]->object.name);
            const BlockShape& shape = blocks[i]->Shape();
            // Blocks at the same height are in one row and meet side by side. A different height
            // means that this block begins a new row.
            if (CornerOf(blocks[i]).y == CornerOf(blocks[i - 1]).y) {
                EXPECT_EQ(shape.left, blocks[i - 1]->Shape().right);
                EXPECT_EQ(CornerOf(blocks[i]) + shape.LeftJoint().value(),
                          CornerOf(blocks[i - 1]) + blocks[i - 1]->Shape().RightJoint().value());
            } else {
                // Hands out the first block of the row above and makes this one the new row start.
                // When block 1 begins the second row, `above` is block 0 and rowStart becomes 1.
                const auto& above = blocks[std::exchange(rowStart, i)];
                EXPECT_EQ(CornerOf(blocks[i]) + shape.TopJoint().value(),
                          CornerOf(above) + above->Shape().BottomJoint().value());
            }
        }
    }
}

TEST_F(Blocks, ShowTheirTitlesInTheLanguageChosen) {
    // As a reader of each language expects them, not as the texts have them.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"English", {"Start", "Step", "If", "In front", "Free", "End block", "End"}},
        {"Polish", {"Start", "Krok", "Jeżeli", "Z przodu", "Wolne", "Koniec bloku", "Koniec"}},
        {"Arabic (U.A.E.)", {"ابدأ", "خطوة", "إذا", "أمام", "فارغ", "نهاية الكتلة", "النهاية"}},
    };
    visualizer->visualizeProgram(Program({"BEGIN", "STEP 3", "IF IN_FRONT EMPTY_SQUARE", "END_IF_REPEAT", "END"}),
                                 false);
    for (const auto& [language, expected] : cases) {
        Localization::SetLanguage(language);
        game->Step();
        std::vector<std::string> titles;
        for (const auto& block : visualizer->blocks) {
            // Takes out the right-to-left marks, and the next lines turn line breaks into spaces,
            // so just the words are compared. A block whose primary text is switched off adds no
            // title, which is why the 3 of "STEP 3" is missing from the lists.
            const std::string title = Text::Replace(block->primaryText->GetText(), "\u200f", "");
            if (block->primaryText->IsActiveAndEnabled()) titles.push_back(Text::Replace(title, "\n", " "));
        }
        EXPECT_EQ(titles, expected) << language;
    }
}

TEST_F(Blocks, StayReadableInTheStripWhenAConditionIsAsked) {
    const Ref<BlocksVisualizer> strip = BuildProgramStrip(*palette, "Strip").Size(ScreenLayout::kProgramWidth, 600);
    strip->visualizeProgram(Program({"REPEAT_WHILE IN_FRONT OBJECT_OBSTACLE", "IF ON_THE_LEFT OBJECT_PICKABLE", "JUMP",
                                     "ELSE_IF ON_THE_RIGHT OBJECT_ACTIONABLE", "PLACE IN_FRONT"}),
                            false);
    for (const std::string& language : Localization::Languages()) {
        Localization::SetLanguage(language);
        game->Step();
        // The container is scaled as a whole, so its scale tells how small the words get. Rows of
        // three blocks, such as the ELSE_IF one, need the most width.
        EXPECT_GE(strip->BlocksContainer->transform.scale.x, 0.5f) << language;
    }
}

TEST_F(Blocks, AreRebuiltOnlyWhenThereIsSomethingElseToShow) {
    // Keeps a reference to the first old block, which turns empty once that block is destroyed.
    // With no old block the answer rests on the child count alone, so every program passed here
    // must show exactly two blocks.
    const auto rebuilds = [this](const MarkerProgram& program, bool force = false) {
        const Ref<BlockLocalize> old = visualizer->blocks.empty() ? nullptr : visualizer->blocks.front();
        visualizer->visualizeProgram(program, force);
        return !old && visualizer->BlocksContainer->ChildCount() == 2;
    };
    EXPECT_TRUE(rebuilds({{1, 2}}));
    // A fixed value for {{1, 2}}, so any change to how the hash is computed shows up here.
    EXPECT_EQ(visualizer->lastVisualizedProgramHashValue, 16370);
    EXPECT_FALSE(rebuilds({{1, 2}}));
    EXPECT_TRUE(rebuilds({{1, 2}}, true));
    EXPECT_TRUE(rebuilds({{1}, {2}})) << "the same ids in other rows";
    // A clear has to forget the last program as well as remove its blocks, or the same program
    // would be taken for one already shown.
    visualizer->clearCurrentVisualization();
    EXPECT_EQ(visualizer->BlocksContainer->ChildCount(), 0);
    EXPECT_TRUE(rebuilds({{1}, {2}})) << "the same program after a clear";
    EXPECT_TRUE(rebuilds({{1, 1023}, {}, {2}})) << "a foreign marker and an empty row are left out";
}

TEST_F(Blocks, OverlapAndRiseByTheVisualizersGaps) {
    // Added directly instead of through BuildProgram, so it works with the gaps it has by default.
    // It needs a container before it can show anything.
    auto& plain = palette->Add<BlocksVisualizer>();
    plain.BlocksContainer = palette->AddChild("Container");
    plain.visualizeProgram(Program({"IF", "JUMP", "ELSE_IF HERE", "END_IF_REPEAT", "END_IF_REPEAT", "END"}), false);

    std::vector<Vector2> corners;
    for (const auto& block : plain.blocks) corners.push_back(CornerOf(block));
    // HERE begins 30 before the right edge of ELSE_IF and sits 24 lower, at -144 against -120.
    // JUMP is indented by 35 inside the IF, and the rows that continue or close it return to 0.
    const float afterElseIf = plain.blocks[2]->Shape().width - 30;
    // The second closing row has nothing to close, and stays in sight.
    EXPECT_EQ(corners, (std::vector<Vector2>{
                           {0, 0}, {35, -69}, {0, -120}, {afterElseIf, -144}, {0, -166}, {0, -218}, {0, -293}}));
    // The last row starts at -293, and the container reaches 100 below that.
    EXPECT_EQ(plain.BlocksContainer->transform.sizeDelta.y, 393);
}

TEST_F(Blocks, FillThePalettesLastGroupThatTakesThem) {
    using enum BlockLocalizeConfig::BaseBlockImages;
    SceneObject& first = palette->AddChild("First");
    SceneObject& second = palette->AddChild("Second");
    // Both groups accept PURPLE_END, so END has to land in the second one, while BEGIN and
    // OBJECT_HILL have just the first to go to. STEP matches neither group and is left out.
    palette->Add<BlockList>().groups = {{first, {PURPLE_BEGIN, PURPLE_END, BROWN}}, {second, {PURPLE_END}}};
    // The groups are set before this step, in which the list fills them.
    game->Step();

    EXPECT_TRUE(first.Child("BEGIN") && second.Child("END") && first.Child("OBJECT_HILL"));
    EXPECT_FALSE(first.Child("END") || first.Child("NONE") || first.Child("STEP"));
}

}  // namespace
