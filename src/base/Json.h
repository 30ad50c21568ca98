#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/Files.h"
#include "base/Markup.h"

/// Objects keep the order of their file. This header is heavy: include it from .cpp files only.
using Json = nlohmann::ordered_json;

/// Every reader of JSON goes through these, so that none takes a text beyond the bounds of `Markup`. Comments are
/// allowed. A text that is not JSON, or is too large or too deep, is a `Markup::Refusal` that gives the place of the
/// mistake.
Json ParseJson(std::string_view text);
/// The same, with nothing for every refusal: for texts that the parser's messages must not quote.
std::optional<Json> TryParseJson(std::string_view text);

/// Throws a `FileError` that gives the place of a mistake.
Json ReadJsonFile(const std::string& path);

/// Hands the file's content to `read` and returns its result. Whatever `read` throws, for a missing field or a wrong
/// value, becomes a `FileError` that names the file.
template <class Reader>
auto ReadJsonFile(const std::string& path, Reader read) {
    const Json json = ReadJsonFile(path);
    try {
        return read(json);
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& exception) {
        throw FileError(path, exception.what());
    }
}
