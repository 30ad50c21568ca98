/*
 * Reads a quest library from XML and writes it back. `Parse` needs the whole text to be
 * well-formed, while `Salvage` looks at one start tag at a time. Both hand the root to `ReadRoot`
 * and other elements to `ReadChild`, which files them as records or, if they merely resemble one,
 * as raw text in the notes. `AsXML` puts that raw text back among the records, so an unreadable
 * record outlives a save.
 */
#include "quest/model/storage/QuestLibraryDocument.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "base/Json.h"
#include "base/Markup.h"
#include "base/Text.h"
#include "base/Xml.h"
#include "quest/model/QuestException.h"

namespace QuestModel {
namespace {

// One of these is enough to make an element resemble a record; `ReadRecord` decides whether it is
// one.
constexpr const char* kRecordAttributes[] = {"name", "lastUpdatedDate", "data", "code"};

// The whole trimmed text must be one integer that fits 64 bits. "12x" gives none, and so does a
// missing attribute, which reads as empty text.
std::optional<std::int64_t> ParseTicks(pugi::xml_attribute attribute) {
    const std::string text = Text::Trim(attribute.value());
    const char* end = text.data() + text.size();
    std::int64_t ticks = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    if (error != std::errc() || stop != end) return std::nullopt;
    return ticks;
}

bool IsMarkerId(const Json& json) {
    // Large unsigned numbers must be tested as unsigned. Read as signed, 18446744073709551615
    // would turn into -1 and pass for an id.
    if (json.is_number_unsigned()) return std::in_range<int>(json.get<std::uint64_t>());
    return json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

bool IsRow(const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), IsMarkerId);
}

// An empty list is a program too, as is a list with empty rows.
bool IsProgram(const Json& json) {
    return json.is_array() && std::all_of(json.begin(), json.end(), IsRow);
}

std::optional<QuestDTO> ReadRecord(pugi::xml_node element) {
    const pugi::xml_attribute name = element.attribute("name");
    const pugi::xml_attribute data = element.attribute("data");
    const auto date = ParseTicks(element.attribute("lastUpdatedDate"));
    // JSON null means that the quest has no program. Text that cannot be parsed becomes a
    // discarded value instead, which is neither null nor a program, so the record is refused
    // rather than stripped of its code.
    const Json code = TryParseJson(element.attribute("code").value()).value_or(Json::value_t::discarded);
    if (!name || !data || !date || !(code.is_null() || IsProgram(code))) return std::nullopt;

    std::optional<MarkerProgram> blocks;
    if (!code.is_null()) blocks = code.get<MarkerProgram>();
    return QuestDTO(name.value(), *date, data.value(), std::move(blocks));
}

bool HasRecordAttribute(pugi::xml_node element) {
    return std::ranges::any_of(kRecordAttributes, [&](const char* name) { return bool(element.attribute(name)); });
}

std::string AsText(pugi::xml_node element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

void WriteRecord(pugi::xml_node element, const QuestDTO& record) {
    // Without a program the attribute holds the text "null", which `ReadRecord` turns back into
    // none.
    const Json code = record.GetQuestCode() ? Json(*record.GetQuestCode()) : Json();
    element.append_attribute("name") = record.GetQuestName().c_str();
    element.append_attribute("lastUpdatedDate") = record.GetQuestDateTicks();
    element.append_attribute("data") = record.GetQuestData().c_str();
    element.append_attribute("code") = code.dump().c_str();
}

/// A damaged root loses the date, but never the account or the deletions.
void ReadRoot(pugi::xml_node root, QuestLibraryDocument& library, bool isDamaged) {
    if (const pugi::xml_attribute date = root.attribute("lastModificationDate")) {
        library.lastModificationDate = ParseTicks(date);
        // A date that is there but unreadable fails a strict reading. In a damaged file it merely
        // stays empty.
        if (!library.lastModificationDate && !isDamaged)
            throw QuestException("The lastModificationDate is not an integer.");
    }
    library.notes.account = root.attribute("account").value();
    // The form is "id:ticks" with spaces between: "ab:500 cd:900" gives two deletions. Ids are
    // hexadecimal, so they contain neither separator. An entry without a colon, or with anything
    // but an integer after it, is skipped.
    for (const std::string& deletion : Text::Split(root.attribute("deletedQuests").value(), ' ')) {
        const size_t colon = deletion.find(':');
        if (colon == std::string::npos) continue;
        std::int64_t date = 0;
        const char* end = deletion.data() + deletion.size();
        const auto [stop, error] = std::from_chars(deletion.data() + colon + 1, end, date);
        if (error == std::errc() && stop == end)
            library.notes.deletedQuests.push_back({deletion.substr(0, colon), date});
    }
    if (const pugi::xml_attribute replaces = root.attribute("replacesPortalAsOf"); replaces && !isDamaged) {
        library.notes.replacesPortalAsOf = ParseTicks(replaces);
    }
}

void ReadChild(pugi::xml_node element, QuestLibraryDocument& library) {
    if (auto record = ReadRecord(element)) {
        library.records.push_back(std::move(*record));
    } else if (HasRecordAttribute(element)) {
        library.notes.otherElements.push_back(AsText(element));
    }
}

bool IsNameStart(char c) {
    // The casts matter, as `isalpha` is undefined for negative values, which bytes from 0x80 up
    // can be as plain `char`. Those bytes belong to names outside ASCII in UTF-8.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

bool LooksLikeRecord(std::string_view tag) {
    return std::ranges::any_of(kRecordAttributes,
                               [&](const char* name) { return Text::Contains(tag, std::string(name) + "="); });
}

/// The element of a start tag on its own, as if it had no content; none when the tag cannot be read.
pugi::xml_node ReadTag(std::string_view tag, pugi::xml_document& fragment) {
    std::string text(tag);
    // Closes the tag in itself, so that it parses alone: <quest name="a"> becomes <quest
    // name="a"/>. The tag must end in ">", which `Salvage` checks before the call.
    if (!text.ends_with("/>")) text.insert(text.size() - 1, "/");
    try {
        LoadXml(fragment, text);
    } catch (const Markup::Refusal&) {
        return {};
    }
    // The node points into `fragment`, so the caller must keep that document as long as it uses
    // the node.
    return fragment.document_element();
}

}  // namespace

std::vector<std::string> QuestLibraryDocument::Notes::UnreadableIds() const {
    std::vector<std::string> ids;
    // An element that does not parse or has no name adds no id, so the result can be shorter than
    // `otherElements`.
    for (const std::string& element : otherElements) {
        pugi::xml_document fragment;
        try {
            LoadXml(fragment, element);
        } catch (const Markup::Refusal&) {
            continue;
        }
        if (const pugi::xml_attribute name = fragment.document_element().attribute("name"))
            ids.push_back(QuestDTO::GenerateQuestID(name.value()));
    }
    return ids;
}

QuestLibraryDocument QuestLibraryDocument::Parse(std::string_view xml) {
    pugi::xml_document document;
    try {
        LoadXml(document, xml);
    } catch (const Markup::Refusal& refusal) {
        throw QuestException(Text::Format("The XML is not well-formed: {0}.", refusal.what()));
    }
    const pugi::xml_node root = document.document_element();

    QuestLibraryDocument library;
    ReadRoot(root, library, /*isDamaged=*/false);
    for (pugi::xml_node element : root.children()) {
        // Skips comments and text between the elements. Only direct children of the root count
        // here, whereas `Salvage` takes records at any depth.
        if (element.type() == pugi::node_element) ReadChild(element, library);
    }
    return library;
}

// Each start tag is read on its own, so that a garbled one spoils no other and a cut file gives all that stand before
// the cut. No tree is built, however deep the text is nested.
QuestLibraryDocument QuestLibraryDocument::Salvage(std::string_view text, int& lost) {
    QuestLibraryDocument library;
    lost = 0;
    bool isFirst = true;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        // Passes over end tags, comments and declarations, whose "<" is followed by "/", "!" or
        // "?".
        if (at + 1 == text.size() || !IsNameStart(text[at + 1])) continue;
        const size_t end = text.find_first_of("<>", at + 1);
        // If another "<" or the end of the text comes before a ">", the tag was cut short and is
        // not parsed.
        const bool isWhole = end != std::string_view::npos && text[end] == '>';
        const std::string_view tag = text.substr(at, isWhole ? end + 1 - at : std::string_view::npos);
        // A tag without "=" has no attributes and so nothing to rescue. The first one must still
        // go on, to use up `isFirst`; otherwise the element after a bare root would be taken for
        // the root.
        if (!isFirst && tag.find('=') == std::string_view::npos) continue;

        pugi::xml_document fragment;
        const pugi::xml_node element = isWhole ? ReadTag(tag, fragment) : pugi::xml_node();
        // The exchange stands first in the condition, so it clears the flag whatever the other
        // tests say. When the file has lost its beginning, the first tag may itself be a record,
        // and it is then read as one below.
        if (std::exchange(isFirst, false) && element && !ReadRecord(element)) {
            ReadRoot(element, library, /*isDamaged=*/true);
        } else if (element) {
            ReadChild(element, library);
        } else if (LooksLikeRecord(tag)) {
            ++lost;
        }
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
    if (!notes.account.empty()) root.append_attribute("account") = notes.account.c_str();
    if (!notes.deletedQuests.empty()) {
        std::vector<std::string> deletions;
        for (const auto& [id, date] : notes.deletedQuests) deletions.push_back(id + ":" + std::to_string(date));
        // Must match what `ReadRoot` splits: a space between entries and a colon before the date.
        root.append_attribute("deletedQuests") = Text::Join(deletions, " ").c_str();
    }
    if (notes.replacesPortalAsOf) root.append_attribute("replacesPortalAsOf") = *notes.replacesPortalAsOf;
    for (const QuestDTO& record : records) WriteRecord(root.append_child("quest"), record);
    // Parses the kept text into the tree again, so it is saved as elements and not as escaped
    // characters.
    for (const std::string& element : notes.otherElements) root.append_buffer(element.data(), element.size());

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace QuestModel
