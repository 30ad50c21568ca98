/*
 * Turns an XML document into one encrypted file and back. Both directions build their cipher from
 * the same pair of settings, so a file can be read only with the values it was written with.
 * Reading falls back to plain text when decryption does not lead to XML.
 */
#include "shell/accounts/EncryptedXml.h"

#include <pugixml.hpp>
#include <sstream>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Markup.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "base/Xml.h"

namespace {

AesCipher CipherOf(const std::string& settingName) {
    return {Settings::Get(settingName + "Key"), Settings::Get(settingName + "Iv")};
}

}  // namespace

void EncryptedXml::DecryptAndDeserialize(const std::string& path, pugi::xml_document& document) const {
    const std::string stored = Markup::ReadFile(path);
    const std::optional<Bytes> decrypted = CipherOf(settingName).Decrypt(AsBytes(stored));
    // A file that was written before the files were encrypted is plain XML.
    std::optional<Markup::Refusal> encryptedRefusal;
    // Bytes that decrypt need not be XML, so a refusal here is kept and the stored text still gets
    // its turn.
    if (decrypted) {
        try {
            return LoadXml(document, AsText(*decrypted));
        } catch (const Markup::Refusal& refusal) {
            encryptedRefusal = refusal;
        }
    }
    try {
        LoadXml(document, stored);
    } catch (const Markup::Refusal& refusal) {
        // If the file did decrypt, that refusal is reported, as the one about the raw cipher text
        // would say little.
        throw FileError(path, Text::Format("neither encrypted nor plain XML: {0}",
                                           encryptedRefusal ? encryptedRefusal->what() : refusal.what()));
    }
}

void EncryptedXml::EncryptAndSerialize(const std::string& path, const pugi::xml_document& document) const {
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // The declaration is already written above, so pugixml is told to leave out its own.
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    Files::Write(path, AsText(CipherOf(settingName).Encrypt(AsBytes(text.view()))));
}
