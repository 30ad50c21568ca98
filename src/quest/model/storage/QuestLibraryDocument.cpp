#include "quest/model/storage/QuestLibraryDocument.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "base/Json.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "quest/model/QuestException.h"

namespace QuestModel {
namespace {

std::optional<std::int64_t> ParseTicks(pugi::xml_attribute attribute) {
    const std::string text = Text::Trim(attribute.value());
    const char* end = text.data() + text.size();
    std::int64_t ticks = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    if (error != std::errc() || stop != end) return std::nullopt;
    return ticks;
}

bool IsMarkerId(const Json& json) {
    if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

bool IsRow(const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), IsMarkerId);
}

bool IsProgram(const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), IsRow);
}

std::optional<QuestDTO> ReadRecord(pugi::xml_node element) {
    const pugi::xml_attribute name = element.attribute("name");
    const pugi::xml_attribute data = element.attribute("data");
    const auto date = ParseTicks(element.attribute("lastUpdatedDate"));
    const Json code = TryParseJson(element.attribute("code").value()).value_or(Json::value_t::discarded);
    if (!name || !data || !date || !(code.is_null() || IsProgram(code))) return std::nullopt;

    std::optional<MarkerProgram> blocks;
    if (!code.is_null()) blocks = code.get<MarkerProgram>();
    return QuestDTO(name.value(), *date, data.value(), std::move(blocks));
}

void WriteRecord(pugi::xml_node element, const QuestDTO& record) {
    const Json code = record.GetQuestCode() ? Json(*record.GetQuestCode()) : Json();
    element.append_attribute("name") = record.GetQuestName().c_str();
    element.append_attribute("lastUpdatedDate") = record.GetQuestDateTicks();
    element.append_attribute("data") = record.GetQuestData().c_str();
    element.append_attribute("code") = code.dump().c_str();
}

}  // namespace

QuestLibraryDocument QuestLibraryDocument::Parse(std::string_view xml) {
    pugi::xml_document document;
    try {
        LoadXml(document, xml);
    } catch (const Markup::Refusal& refusal) {
        throw QuestException(Text::Format("The XML is not well-formed: {0}.", refusal.what()));
    }
    const pugi::xml_node root = document.document_element();

    QuestLibraryDocument library;
    if (const pugi::xml_attribute date = root.attribute("lastModificationDate")) {
        library.lastModificationDate = ParseTicks(date);
        if (!library.lastModificationDate) throw QuestException("The lastModificationDate is not an integer.");
    }
    for (pugi::xml_node element : root.children()) {
        if (auto record = ReadRecord(element)) library.records.push_back(std::move(*record));
    }
    return library;
}

std::string QuestLibraryDocument::AsXML() const {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";

    pugi::xml_node root = document.append_child("quests");
    if (lastModificationDate) root.append_attribute("lastModificationDate") = *lastModificationDate;
    for (const QuestDTO& record : records) WriteRecord(root.append_child("quest"), record);

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace QuestModel
