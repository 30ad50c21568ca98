#pragma once

#include "sharing/portal/cloud/VexoCloudService.h"

/// Reads the text of a login QR code: "dmV4bw==", then the institution, the user name and the password, each a colon
/// and Base64 of UTF-8. Nothing for any other text.
std::optional<VexoCloudService::VexoAuthData> ParseLoginCode(std::string_view text);
