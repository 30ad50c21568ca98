/*
 * Draws sample programs as blocks and checks their number, words, indentation and rebuilding. Init
 * looks up the visualiser and the block catalogue, then turns kSamples into marker programs in the
 * same order, so the tables and checks below name a program by its index. Show draws one program,
 * waits and compares the number of blocks; the other checks call it first and then look at the
 * children of BlocksContainer. A language set by a word check stays set afterwards.
 */
#include "selftest/smoke/VisualiserTests.h"

#include "base/Text.h"
#include "language/catalogue/BlocksManager.h"
#include "level/blocks/BlockPanels.h"
#include "level/program/Translator.h"
#include "selftest/IntegrationTest.h"
#include "shell/config/GameConfig.h"

namespace {

constexpr int kRawIds = 179;

/// Rows end with ";". The empty one stands for a row for each of the raw ids.
constexpr std::string_view kSamples[] = {
    "BEGIN;END",
    "BEGIN;STEP DIGIT_3;END",
    "BEGIN;IF IN_FRONT EMPTY_SQUARE;STEP DIGIT_1;END_IF_REPEAT;END",
    "BEGIN;TURN_LEFT;STEP DIGIT_5;TURN_RIGHT;STEP DIGIT_6;TURN_LEFT;STEP DIGIT_7;TURN_RIGHT;STEP DIGIT_8;TURN_LEFT;"
    "STEP DIGIT_9;TURN_RIGHT;STEP DIGIT_0;TURN_LEFT;STEP DIGIT_4;END",
    "",
    "BEGIN;REPEAT_WHILE IN_FRONT EMPTY_SQUARE;IF IN_FRONT OBJECT_OBSTACLE;STEP DIGIT_1;JUMP;"
    "ELSE_IF HERE OBJECT_ACTIONABLE;PLACE;ELSE;REPEAT DIGIT_4;TURN_RIGHT;END_IF_REPEAT;END_IF_REPEAT;END_IF_REPEAT;END",
    "DEFINE_FUNCTION FUNCTION_A;REPEAT FOREVER;CALL_FUNCTION FUNCTION_A;BREAK_FUNCTION;END_IF_REPEAT;END_FUNCTION",
};

/// What a reader expects the blocks of the first three samples to say. The words are written here, and not read from
/// the texts that the blocks are drawn from, so that a word that is lost or left blank there shows.
struct Words {
    std::string_view block, english, polish;
};

// CheckWords fails on a block that has no row here, so a sample added to its range needs its
// blocks listed too. An empty word means that the block must show no text.
constexpr Words kWords[] = {
    {"BEGIN", "Start", "Start"},
    {"END", "End", "Koniec"},
    {"STEP", "Step", "Krok"},
    {"IF", "If", "Jeżeli"},
    {"IN_FRONT", "In front", "Z przodu"},
    {"EMPTY_SQUARE", "Free", "Wolne"},
    {"END_IF_REPEAT", "End block", "Koniec bloku"},
    {"DIGIT_1", "", ""},
    {"DIGIT_3", "", ""},
};

struct Showing {
    size_t program;
    bool isForced;
};

// The order matters, since each step is judged against the one before. Showing program 0 a second
// time must keep its blocks, forcing it must replace them, and so must a change to another
// program.
constexpr Showing kCountSteps[] = {{0, false}, {0, false}, {0, true},  {1, false}, {0, false},
                                   {2, false}, {3, false}, {4, false}, {5, false}, {6, false}};

struct Nesting {
    size_t program;
    std::string_view depths;
};

// One digit for each row of the program, giving its depth. In program 2 only the STEP row lies
// inside the IF, hence "00100".
constexpr Nesting kIndentationSteps[] = {{0, "00"}, {1, "000"}, {2, "00100"}, {5, "00122121232100"}, {6, "012210"}};

// Lists the blocks expected on screen, in drawing order. Ids that the catalogue does not know are
// left out, which matters for the program of raw ids.
std::vector<BlockKind> KindsIn(const MarkerProgram& program, const BlocksManager& catalogue) {
    std::vector<BlockKind> kinds;
    for (const MarkerRow& row : program) {
        for (const int id : row) {
            if (const auto kind = catalogue.KindOf(id)) kinds.push_back(*kind);
        }
    }
    return kinds;
}

// The log gets the exact complaint, while the exception carries only a general message.
void Require(bool isThere, const char* complaint) {
    if (isThere) return;
    Log::Warning(complaint);
    throw std::runtime_error("The test's scene is not complete");
}

}  // namespace

Routine VisualiserTest::Run() {
    Init();
    co_yield Check();
    IntegrationTest::Pass();
}

void VisualiserTest::Init() {
    blocksVisualiser = Scenes::Find<BlocksVisualizer>();
    Require(bool(blocksVisualiser), "BlocksVisualiser is null");
    blocksManager = Translator::instance() ? Translator::instance()->blocksManager : nullptr;
    Require(blocksManager != nullptr, "BlocksManager is null");

    // Cleared first, so that the indices still match kSamples if Init runs again.
    programs.clear();
    for (const std::string_view sample : kSamples) {
        MarkerProgram& program = programs.emplace_back();
        if (sample.empty()) {
            // Gives one row with a single id for each number from 0 to 178.
            for (int id = 0; id < kRawIds; ++id) program.push_back({id});
            continue;
        }
        for (const std::string& names : Text::Split(sample, ';')) {
            MarkerRow& row = program.emplace_back();
            for (const std::string& name : Text::Split(names, ' ')) row.push_back(GetID(name));
        }
    }
}

int VisualiserTest::GetID(std::string_view name) const {
    // A name can stand for several ids, and the first one is used. An edition without the block
    // fails here with the block's name.
    const std::vector<int> ids = blocksManager->getIDListByName(name);
    Assert(!ids.empty(), Text::Format("This edition has no block {0}", name));
    return ids.front();
}

Routine VisualiserTest::Show(size_t program, bool forceRebuildProgram) {
    blocksVisualiser->visualizeProgram(programs[program], forceRebuildProgram);
    // The blocks are counted only after this wait, which gives the visualiser time to finish.
    co_yield Seconds(BEFORE_ASSERT_WAIT_TIME);
    const int shown = blocksVisualiser->BlocksContainer->ChildCount();
    const int expected = int(KindsIn(programs[program], *blocksManager).size());
    Assert(shown == expected, Text::Format("Program {0} is shown with {1} blocks, not {2}", program, shown, expected));
}

Routine VisualiserTest::CheckWords(std::string language, size_t programCount) {
    Localization::SetLanguage(language);
    for (size_t program = 0; program < programCount; ++program) {
        co_yield Show(program, true);
        int index = 0;
        for (const BlockKind kind : KindsIn(programs[program], *blocksManager)) {
            // The n-th child is taken to be the n-th kind. This holds because Show has just
            // checked that both counts agree.
            const std::string shown = WordOn(index++);
            const auto words = std::ranges::find(kWords, NameOf(kind), &Words::block);
            Assert(words != std::end(kWords), Text::Format("The test does not know the words of {0}", NameOf(kind)));
            // Any language other than "Polish" is compared with the English words.
            const std::string_view expected = language == "Polish" ? words->polish : words->english;
            Assert(shown == expected, Text::Format("{0} reads \"{1}\", not \"{2}\"", NameOf(kind), shown, expected));
        }
    }
}

std::string VisualiserTest::WordOn(int block) const {
    const ui::Label& label = *blocksVisualiser->BlocksContainer->Child(block)->Get<BlockLocalize>().primaryText;
    // A label that is switched off reads as empty, like a blank one. Line breaks become spaces, so
    // "End" and "block" on two lines match "End block".
    return label.IsActiveAndEnabled() ? Text::Trim(Text::Replace(label.GetText(), "\n", " ")) : "";
}

// The fallback language sets the measure: a block that has a word there must have one in every
// enabled language that Localization knows, and a block without one is not asked for any.
Routine VisualiserTest::CheckEveryBlockHasAWord() {
    constexpr size_t kEveryBlock = 4;
    Localization::SetLanguage(Localization::kFallbackLanguage);
    co_yield Show(kEveryBlock, true);
    const std::vector<BlockKind> kinds = KindsIn(programs[kEveryBlock], *blocksManager);
    std::vector<bool> hasWord;
    for (int block = 0; block < std::ssize(kinds); ++block) hasWord.push_back(!WordOn(block).empty());

    for (const auto& entry : GameConfigManager::instance()->LanguageConfig.languageConfig) {
        if (!entry.enabled || !Localization::HasLanguage(entry.language)) continue;
        Localization::SetLanguage(entry.language);
        // The same program is shown each time, so without forcing, the blocks drawn for the
        // previous language would be kept.
        co_yield Show(kEveryBlock, true);
        for (int block = 0; block < std::ssize(kinds); ++block) {
            Assert(!hasWord[size_t(block)] || !WordOn(block).empty(),
                   Text::Format("{0} has no word in {1}", NameOf(kinds[size_t(block)]), entry.language));
        }
    }
}

Routine VisualiserBlocksTexturesTest::BlocksTexturesTest() {
    co_yield CheckWords("Polish", 3);
    co_yield CheckEveryBlockHasAWord();
}

Routine VisualiserBlocksCountTest::BlocksCountTest() {
    std::optional<size_t> previous;
    for (const Showing& step : kCountSteps) {
        // The reference turns empty once its object is destroyed, so after Show it tells whether
        // the old first block survived.
        const Ref<SceneObject> oldBlock = blocksVisualiser->BlocksContainer->Child(0);
        co_yield Show(step.program, step.isForced);
        // The exchange stands first so that it runs at every step and records the program even
        // when the step is forced. At the first step `previous` is empty, which counts as a
        // change.
        const bool staysAsItIs = std::exchange(previous, step.program) == step.program && !step.isForced;
        Assert(bool(oldBlock) == staysAsItIs,
               Text::Format("Program {0} was {1}", step.program, staysAsItIs ? "rebuilt needlessly" : "not rebuilt"));
    }
}

Routine VisualiserBlocksIndentationTest::BlocksIndentationTest() {
    for (const Nesting& step : kIndentationSteps) {
        co_yield Show(step.program, false);
        CompareRows(programs[step.program], step.depths);
    }
}

void VisualiserBlocksIndentationTest::CompareRows(const MarkerProgram& program, std::string_view depths) const {
    // Running totals give the index of each row's first block. The rows of program 2 hold 1, 3, 2,
    // 1 and 1 blocks, so the list is 0, 1, 4, 6, 7, 8, and the last entry is the total.
    std::vector<int> firstBlocks{0};
    for (const MarkerRow& row : program) firstBlocks.push_back(firstBlocks.back() + int(row.size()));
    for (size_t a = 0; a < program.size(); ++a) {
        for (size_t b = 0; b < program.size(); ++b) {
            // A pair with the deeper row first is skipped, because the loops also meet it the
            // other way round.
            if (depths[a] > depths[b]) continue;
            const int first = firstBlocks[a], second = firstBlocks[b];
            Assert(depths[a] == depths[b] ? AreNotIndented(first, second) : AreIndented(first, second),
                   Text::Format("Rows {0} and {1} are not indented as in {2}", a, b, depths));
        }
    }
}

// Goes through the same two programs in both languages, so words left over from Polish would fail
// the English pass.
Routine VisualiserLanguageChangeTexturesTest::BlocksLanguageChangeTexturesTest() {
    co_yield CheckWords("Polish", 2);
    co_yield CheckWords("English", 2);
}

// The strip carries the BlocksVisualizer that Init later finds, so the scene must be built before
// the test runs.
void BuildVisualiserTestScene(Scene& scene) {
    ui::Builder canvas = ui::AddCanvas(scene).Background(ui::theme::kSky, 0);
    ui::Builder strip = BuildProgramStrip(canvas, "Program").Size(900, 920).Background(ui::theme::kCream);
    strip.Get<BlocksVisualizer>().shortensConditions = false;
}
