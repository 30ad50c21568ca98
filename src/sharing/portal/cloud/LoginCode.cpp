/*
 * Turns the text of a scanned code into login data in one pass: split at the colons, compare the
 * prefix as it stands, then decode each remaining field on its own. One bad field rejects the
 * whole code.
 */
#include "sharing/portal/cloud/LoginCode.h"

#include <stdexcept>

#include "base/Bytes.h"
#include "base/Text.h"

namespace {

constexpr std::string_view kPrefix = "dmV4bw==";

std::optional<std::string> DecodeField(const std::string& field) {
    // Refused before decoding, so blanks and line breaks never depend on how lenient the decoder
    // is.
    if (field.find_first_of(" \t\n\v\f\r") != std::string::npos) return std::nullopt;
    try {
        const std::string value(AsText(FromBase64(field)));
        const bool isUtf8 = Text::FromCodePoints(Text::ToCodePoints(value)) == value;
        return isUtf8 ? std::optional(value) : std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<VexoCloudService::VexoAuthData> ParseLoginCode(std::string_view text) {
    const std::vector<std::string> fields = Text::Split(text, ':');
    // Base64 has no colon, so a proper code gives exactly four fields.
    if (fields.size() != 4 || fields[0] != kPrefix) return std::nullopt;
    const auto institutionId = DecodeField(fields[1]);
    const auto username = DecodeField(fields[2]);
    const auto password = DecodeField(fields[3]);
    if (!institutionId || !username || !password) return std::nullopt;
    return VexoCloudService::VexoAuthData{*institutionId, *username, *password};
}
