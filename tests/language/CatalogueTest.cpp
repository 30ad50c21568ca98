/*
 * Holds the block catalogues to their rules. A small one built by hand pins down what Init derives
 * from dictionaries, then the loaded editions are checked for texts, images and ids. The allowed
 * and forbidden lists must split the id range between them, and pento, casko and twistel may not
 * share an id. The last test runs start and end ids through Mirrored, so that such a tile seen in
 * a mirror does not read as another one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "Language.h"
#include "base/Assets.h"
#include "base/Json.h"
#include "support/LogWatch.h"

using Orvani::Markers::Range;
using Ranges = std::vector<Range>;

namespace {

/// What a marker reads as in a mirror: its five base-4 digits, reversed.
int Mirrored(int id) {
    int mirrored = 0;
    // Five digits are taken even when the high ones are zero, because those become the low end of
    // the result: 30 goes through 2, 11, 45 and 180 to 720.
    for (int digit = 0; digit < 5; ++digit, id /= 4) mirrored = mirrored * 4 + id % 4;
    return mirrored;
}

bool Holds(const Ranges& ranges, int id) {
    return std::ranges::any_of(ranges, [id](Range range) { return range.Contains(id); });
}

TEST(BlocksManager, DerivesItsListsAndItsJsonFromTheDictionaries) {
    using enum BlockKind;
    BlocksManager catalogue;
    catalogue.blocksDictionaries = {
        {{{30, BEGIN}, {31, STEP}}, {{30, 31}}, {{30, 40}, {1000, 1023}}, {30}, {}},
        {{{10, BEGIN}, {11, BEGIN}}, {{10, 11}}, {{10, 20}}, {10, 11}, {}},
    };
    // Init has to get by without a blockConfig: it logs the problem and leaves an empty JSON
    // object.
    catalogue.Init();
    EXPECT_TRUE(WasLogged("Cannot find blocks config!"));
    EXPECT_EQ(catalogue.getJSON(), "{}");

    catalogue.blockConfig = BlockLocalizeConfig::Load();
    catalogue.Init();
    EXPECT_EQ(Json::parse(catalogue.getJSON()), Json::parse(R"({
        "30": {"Text": "Start"}, "31": {"Text": "Move", "Type": "function", "Parameter": "true"},
        "10": {"Text": "Start"}, "11": {"Text": "Start"}})"));
    // These are the gaps between the allowed ranges 10-20, 30-40 and 1000-1023. The dictionaries
    // are given out of order, so the ranges must be sorted first.
    EXPECT_EQ(catalogue.ForbiddenList, (Ranges{{0, 9}, {21, 29}, {41, 999}}));
    EXPECT_EQ(catalogue.CoreIDS, (Ranges{{10, 11}, {30, 31}}));
    EXPECT_EQ(catalogue.StartingIDS, (std::vector{10, 11, 30}));
    // One id comes from each dictionary, in dictionary order, so 11, the second BEGIN beside 10,
    // is left out.
    EXPECT_EQ(catalogue.getIDListByName("BEGIN"), (std::vector{30, 10}));
    EXPECT_TRUE(catalogue.isBlockTypeOf(31, "STEP"));
    EXPECT_EQ(catalogue.getBlockNameById(25), std::nullopt);
    // Unlike 25, which lies in a gap, 35 is within an allowed range but has no block.
    EXPECT_EQ(catalogue.getBlockNameById(35), std::nullopt);
    EXPECT_THROW(ProgramFromNames(catalogue, {"JUMP"}), std::invalid_argument);

    // 31 is already a STEP in the first dictionary, so a second meaning for it must be refused.
    catalogue.blocksDictionaries[1].blocks.push_back({31, JUMP});
    EXPECT_THROW(catalogue.Init(), std::invalid_argument);
}

TEST(Catalogues, EveryKindHasATextOfItsOwnAndALook) {
    const BlockLocalizeConfig& config = *Pento().blockConfig;
    for (int number = 0; number < kBlockKindCount; ++number) {
        const auto kind = static_cast<BlockKind>(number);
        SCOPED_TRACE(NameOf(kind));
        const auto* block = config.Find(kind);
        ASSERT_TRUE(block);
        EXPECT_EQ(config.FindByTranslatorName(block->TranslatorName), block);
        EXPECT_FALSE(Pento().getIDListByName(NameOf(kind)).empty());
        if (kind == BlockKind::NONE) continue;

        EXPECT_TRUE(std::filesystem::exists(Assets::Path("art/" + block->iconImage + ".svg")));
        const auto* body = config.FindBaseImage(block->baseImage);
        ASSERT_TRUE(body);
        EXPECT_GE(Contrast(body->bodyColor, body->textColor), 4.5f);
    }
}

TEST(Catalogues, EachEditionKnowsAllItsTilesAndNoOthers) {
    EXPECT_EQ(Pento().AllowedIDs, (Ranges{{0, 178}}));
    EXPECT_EQ(Pento().KindOf(0), BlockKind::NONE);
    EXPECT_EQ(BlocksManager::Load("vexo").getJSON(), Pento().getJSON());

    std::set<int> taken;
    // An id that a former edition has put into taken fails here. The JSON of vexo equals that of
    // pento, so its ids would collide.
    for (const char* edition : {"pento", "casko", "twistel"}) {
        const BlocksManager catalogue = BlocksManager::Load(edition);
        for (int id = BlocksManager::MIN_RANGE_VALUE; id <= BlocksManager::MAX_RANGE_VALUE; ++id) {
            const bool known = catalogue.KindOf(id).has_value();
            EXPECT_EQ(Holds(catalogue.AllowedIDs, id), known) << edition << ' ' << id;
            EXPECT_NE(Holds(catalogue.ForbiddenList, id), known) << edition << ' ' << id;
            EXPECT_TRUE(!known || taken.insert(id).second) << edition << ' ' << id;
        }
        for (const MarkerRow& row :
             ProgramFromNames(catalogue, {"BEGIN", "REPEAT 9", "STEP MINUS", "END_IF_REPEAT 0"})) {
            EXPECT_TRUE(Holds(catalogue.CoreIDS, row.front())) << edition;
            // The last tile is a core one only where it is also the first, as in the row BEGIN.
            EXPECT_EQ(Holds(catalogue.CoreIDS, row.back()), row.size() == 1) << edition;
        }
    }
}

TEST(Catalogues, NoStartOrEndTileIsOneInAMirror) {
    for (const char* edition : {"pento", "casko", "twistel", "vexo"}) {
        const BlocksManager catalogue = BlocksManager::Load(edition);
        std::set<int> ids(catalogue.StartingIDS.begin(), catalogue.StartingIDS.end());
        ids.insert(catalogue.EndIDS.begin(), catalogue.EndIDS.end());
        EXPECT_GE(ids.size(), 2u);
        // An id that is its own mirror image fails too, since the set holds the id itself.
        for (int id : ids) EXPECT_FALSE(ids.contains(Mirrored(id))) << edition << ' ' << id;
    }
}

}  // namespace
