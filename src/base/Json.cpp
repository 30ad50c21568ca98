#include "base/Json.h"

Json ReadJsonFile(const std::string& path) {
    try {
        return Json::parse(Files::Read(path), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& exception) {
        throw FileError(path, exception.what());
    }
}
