/*
 * Reads an edition's book from JSON in two steps: "books" gives the edition a list of chapter
 * names, and "chapters" holds the chapters under those names, so editions can share one.
 */
#include "level/tutorials/CompendiumBook.h"

#include "base/Assets.h"
#include "base/Json.h"
#include "base/Text.h"

namespace {

CompendiumBook::Entry ReadEntry(const std::string& blocks, const Json& terms) {
    // The first term is the name and the last the description; a single term serves as both.
    CompendiumBook::Entry entry{.name = terms.front(), .description = terms.back()};
    // The key itself lists the blocks, separated by spaces, so one entry can cover several.
    for (const std::string& name : Text::Split(blocks, ' ')) entry.blocks.push_back(ParseBlockKind(name));
    return entry;
}

CompendiumBook::Chapter ReadChapter(const Json& json) {
    CompendiumBook::Chapter chapter{.title = json.at("title"), .icon = json.at("icon")};
    for (const auto& [name, picture] : json.at("tutorials").items()) chapter.lessons.push_back({name, picture});
    for (const auto& [blocks, terms] : json.at("blocks").items()) chapter.entries.push_back(ReadEntry(blocks, terms));
    return chapter;
}

}  // namespace

CompendiumBook CompendiumBook::Load(std::string_view edition) {
    return ReadJsonFile(Assets::Path("tutorials/compendium.json"), [&](const Json& json) {
        CompendiumBook book;
        for (const Json& name : json.at("books").at(std::string(edition)))
            book.chapters.push_back(ReadChapter(json.at("chapters").at(name.get<std::string>())));
        return book;
    });
}
