#pragma once

#include "level/blocks/BlocksVisualizer.h"
#include "selftest/smoke/UITest.h"

/// Hands sample programs to the scene's visualizer, and looks at what it makes of them.
class VisualiserTest : public UITest {
public:
    std::vector<MarkerProgram> programs;
    float BEFORE_ASSERT_WAIT_TIME = 0.2f;

protected:
    void Init();
    int GetID(std::string_view name) const;
    Routine Show(size_t program, bool forceRebuildProgram);
    /// Shows each of the first programs in that language, and compares the words on their blocks.
    Routine CheckWords(std::string language, size_t programCount);
    /// Every block that has a word in English has one in each language that the edition offers.
    Routine CheckEveryBlockHasAWord();
    /// The word on the program's block, as a reader sees it: nothing where it is hidden.
    std::string WordOn(int block) const;

    Ref<BlocksVisualizer> blocksVisualiser;
    const BlocksManager* blocksManager = nullptr;

private:
    Routine Run() final;
    virtual Routine Check() = 0;
};

/// There is a block for each marker of the edition, and the same program is rebuilt only by force.
class VisualiserBlocksCountTest : public VisualiserTest {
    Routine Check() override { return BlocksCountTest(); }
    Routine BlocksCountTest();
};

class VisualiserBlocksIndentationTest : public VisualiserTest {
    static constexpr float BLOCK_INDENTATION_THRESHOLD = 0.1f;

    Routine Check() override { return BlocksIndentationTest(); }
    Routine BlocksIndentationTest();
    /// `depths` has a digit for each row.
    void CompareRows(const MarkerProgram& program, std::string_view depths) const;
    bool AreIndented(int a, int b) const { return LeftOf(a) < LeftOf(b); }
    bool AreNotIndented(int a, int b) const { return std::abs(LeftOf(a) - LeftOf(b)) < BLOCK_INDENTATION_THRESHOLD; }
    float LeftOf(int block) const { return blocksVisualiser->BlocksContainer->Child(block)->transform.localPosition.x; }
};

class VisualiserBlocksTexturesTest : public VisualiserTest {
    Routine Check() override { return BlocksTexturesTest(); }
    Routine BlocksTexturesTest();
};

class VisualiserLanguageChangeTexturesTest : public VisualiserTest {
    Routine Check() override { return BlocksLanguageChangeTexturesTest(); }
    Routine BlocksLanguageChangeTexturesTest();
};

/// The visualizer for one of these tests to work on.
void BuildVisualiserTestScene(Scene& scene);
