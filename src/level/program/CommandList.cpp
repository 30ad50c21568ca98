/*
 * Keeps a registry that maps block texts to marker ids and back, and records the texts and size of
 * a program. The registry is shared by all components of this kind and is built anew when one is
 * created, from the blocks JSON of the translator. Recording a program turns its ids into texts,
 * counts them and asks the translator for the line count, so the program should have been compiled
 * by then.
 */
#include "level/program/CommandList.h"

#include "base/Json.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "language/catalogue/BlocksManager.h"
#include "level/program/Translator.h"

namespace {

struct Registry {
    std::vector<CommandList::Block> blocks;
    bool isCreated = false;
};

}  // namespace

void CommandList::OnCreate() {
    // Emptied first, because loading only appends. Without a translator the registry counts as
    // created but stays empty.
    Shared<Registry>() = {.isCreated = true};
    if (const auto& translator = Translator::instance()) LoadDataFromJson(translator->blocksManager->getJSON());
}

void CommandList::LoadDataFromJson(const std::string& json) {
    auto& blocks = Shared<Registry>().blocks;
    const Json members = ParseJson(json);
    for (const auto& member : members.items()) {
        const std::string text = member.value().at("Text");
        const auto known = std::ranges::find(blocks, text, &Block::text);
        // Ids with the same text share one block. If members "3" and "7" both have the text "If",
        // the block holds 3 and 7: either id leads to "If", while the text leads back to 3, the
        // first one. The keys have to be whole numbers.
        Block& block = known != blocks.end() ? *known : blocks.emplace_back(Block{text, {}});
        block.ids.push_back(Text::ToInt(member.key()).value());
    }
}

std::optional<std::string> CommandList::getMarkerStringById(int value) {
    if (!Shared<Registry>().isCreated) {
        Log::Error("CommandList getMarkerStringById(): Blocks is null");
        // A missing registry gives an empty text, but an id that is not registered gives no value.
        return "";
    }
    for (const Block& block : getDictionary()) {
        if (std::ranges::count(block.ids, value) > 0) return block.text;
    }
    return std::nullopt;
}

int CommandList::getMarkerIdByString(std::string_view text) {
    for (const Block& block : getDictionary()) {
        if (block.text == text) return block.ids.front();
    }
    throw std::out_of_range(Text::Format("No block has the text \"{0}\".", text));
}

const std::vector<CommandList::Block>& CommandList::getDictionary() {
    return Shared<Registry>().blocks;
}

const MarkerProgram& CommandList::getFunction(const std::string& name) {
    return Translator::instance()->getFunction(name);
}

void CommandList::setMarkersAndCount(TextRows rows) {
    markersStrings = std::move(rows);
    markersCount = 0;
    for (const auto& row : markersStrings) markersCount += int(row.size());
    markersLineCount = Translator::instance()->getNumberOfLine();
    Log::Info(Text::Format("CommandList markers count: {0} line count: {1} {2}", markersCount, markersLineCount,
                           markersNamesToString("  ")));
}

void CommandList::setMarkersAndCount(const std::optional<MarkerProgram>& program) {
    // Without a program the recorded texts stay, and only the counts are taken again. The rows are
    // passed by value, so the member can be handed to its own setter.
    if (!program) return setMarkersAndCount(markersStrings);
    TextRows rows;
    for (const MarkerRow& ids : *program) {
        auto& texts = rows.emplace_back();
        // An unknown id becomes an empty text and so still counts as a marker.
        for (int id : ids) texts.push_back(getMarkerStringById(id).value_or(""));
    }
    setMarkersAndCount(std::move(rows));
}

std::string CommandList::markersNamesToString(std::string_view lineSeparator) const {
    std::string names = "Markers: ";
    for (const auto& row : markersStrings) {
        for (const std::string& text : row) names += text + ' ';
        names += lineSeparator;
    }
    return names;
}
