/*
 * Parses JSON within the size and depth bounds of Markup and turns the library's exceptions into
 * refusals. ParseJson does the work; TryParseJson swaps a refusal for nothing, and ReadJsonFile
 * adds the file's path.
 */
#include "base/Json.h"

Json ParseJson(std::string_view text) {
    Markup::CheckSize(text);
    // The parser builds its tree without recursion, but tells the depth of each value as it begins.
    const Json::parser_callback_t bound = [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost value has depth 0, so kMaxDepth nested levels pass and the next is
        // refused.
        if (opens && depth >= Markup::kMaxDepth) Markup::RefuseDepth();
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), bound, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& exception) {
        throw Markup::Refusal(exception.what());
    }
}

std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const Markup::Refusal&) {
        return std::nullopt;
    }
}

Json ReadJsonFile(const std::string& path) {
    // Read outside the try, so that only refusals from parsing are rewrapped here.
    const std::string text = Markup::ReadFile(path);
    try {
        return ParseJson(text);
    } catch (const Markup::Refusal& refusal) {
        throw FileError(path, refusal.what());
    }
}
