#include "shell/accounts/EncryptedXml.h"

#include <pugixml.hpp>
#include <sstream>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Settings.h"

namespace {

AesCipher CipherOf(const std::string& settingName) {
    return {Settings::Get(settingName + "Key"), Settings::Get(settingName + "Iv")};
}

}  // namespace

void EncryptedXml::DecryptAndDeserialize(const std::string& path, pugi::xml_document& document) const {
    const std::string stored = Files::Read(path);
    const std::optional<Bytes> decrypted = CipherOf(settingName).Decrypt(AsBytes(stored));
    if (decrypted && document.load_buffer(decrypted->data(), decrypted->size())) return;
    if (!document.load_buffer(stored.data(), stored.size())) throw FileError(path, "neither encrypted nor plain XML");
}

void EncryptedXml::EncryptAndSerialize(const std::string& path, const pugi::xml_document& document) const {
    std::ostringstream text;
    text << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    Files::Write(path, AsText(CipherOf(settingName).Encrypt(AsBytes(text.view()))));
}
