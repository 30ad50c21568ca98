#pragma once

#include <string>

namespace pugi {
class xml_document;
}

/// An XML file that holds nothing but AES cipher text. The settings NAMEKey and NAMEIv give its cipher.
class EncryptedXml {
public:
    explicit EncryptedXml(const char* settingName) : settingName(settingName) {}

    /// Also reads a file of plain text. Throws a `FileError` when it is well-formed neither way.
    void DecryptAndDeserialize(const std::string& path, pugi::xml_document& document) const;
    void EncryptAndSerialize(const std::string& path, const pugi::xml_document& document) const;

private:
    std::string settingName;
};
