#pragma once

#include <string_view>

namespace pugi {
class xml_document;
}

/// Every reader of XML goes through this, so that none takes a text beyond the bounds of `Markup`. A text that is not
/// well-formed, or is too large or too deep, is a `Markup::Refusal` with the reason, and leaves `document` empty.
void LoadXml(pugi::xml_document& document, std::string_view text);
/// Refuses a text as `LoadXml` does, for a reader of its own such as the painter of pictures.
void CheckXml(std::string_view text);
