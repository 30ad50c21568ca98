#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "base/Files.h"

/// Objects keep the order of their file. This header is heavy: include it from .cpp files only.
using Json = nlohmann::ordered_json;

/// Throws a `FileError` that gives the place of a mistake. Comments are allowed.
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
