/*
 * Probes the bounds on depth and size that the JSON and XML readers share, with generated texts
 * just within them, just beyond and far beyond. A refusal must come as an exception, leave no
 * half-read document, and name the file when there is one.
 */
#include "base/Markup.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "base/Json.h"
#include "base/TempFolder.h"
#include "base/Text.h"
#include "base/Xml.h"

namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

std::string NestedJson(int depth) {
    // Each piece opens two levels, an object and a list. Depth 5 gives two pieces and "[]" inside:
    // 2 * 2 + 1.
    return Repeated("{\"a\": [", depth / 2) + (depth % 2 ? "[]" : "0") + Repeated("]}", depth / 2);
}

std::string NestedXml(int depth) {
    return "<?xml version=\"1.0\"?>\n" + Repeated("<a x='1'><!-- a --> ", depth) + "text" + Repeated("</a>", depth);
}

}  // namespace

TEST(Markup, TextsNestedBeyondTheBoundAreRefusedAndThoseWithinAreRead) {
    const int bound = Markup::kMaxDepth;
    EXPECT_NO_THROW(ParseJson(NestedJson(bound)));
    EXPECT_NO_THROW(ParseJson("// comment\n" + Repeated("[", bound) + Repeated("]", bound)));
    pugi::xml_document document;
    EXPECT_NO_THROW(LoadXml(document, NestedXml(bound)));
    EXPECT_TRUE(document.child("a"));

    for (const int depth : {bound + 1, 200'000}) {
        EXPECT_THROW(ParseJson(NestedJson(depth)), Markup::Refusal) << depth;
        EXPECT_THROW(ParseJson(Repeated("[", depth) + Repeated("]", depth)), Markup::Refusal) << depth;
        EXPECT_FALSE(TryParseJson(NestedJson(depth))) << depth;
        EXPECT_THROW(LoadXml(document, NestedXml(depth)), Markup::Refusal) << depth;
        // The document still held the earlier text before the first refusal, so a refused load
        // must empty it.
        EXPECT_FALSE(document.first_child()) << depth;
    }
    // Brackets in texts and comments are not nesting.
    const std::string quoted = "\"" + Repeated("[{\\\"", 300) + "\"";
    // Each escaped piece reads back as three characters, so 300 of them make 900.
    EXPECT_EQ(ParseJson("/* " + Repeated("[", 300) + " */ [" + quoted + "]").at(0).get<std::string>().size(), 900u);
}

TEST(Markup, TextsAndFilesBeyondTheSizeAreRefusedWithThePath) {
    // The brackets and quotes put this text four characters over the bound.
    const std::string huge = "[\"" + std::string(Markup::kMaxSize, 'x') + "\"]";
    EXPECT_THROW(ParseJson(huge), Markup::Refusal);
    pugi::xml_document document;
    EXPECT_THROW(LoadXml(document, "<a>" + huge + "</a>"), Markup::Refusal);

    const TempFolder folder;
    for (const std::string& content : {huge, NestedJson(200'000), std::string("{\"a\": ")}) {
        const std::string path = folder.Path("preferences.json");
        Files::Write(path, content);
        try {
            ReadJsonFile(path);
            ADD_FAILURE() << content.size();
        } catch (const FileError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(path)) << error.what();
            // A short message shows that the content, however long, is not quoted in it.
            EXPECT_LT(std::string_view(error.what()).size(), 300u);
        }
    }
}
