#pragma once

#include <optional>
#include <string>

#include "base/Bytes.h"

Bytes Sha256(ByteView data);
Bytes Md5(ByteView data);

/// AES-128 in CBC mode with PKCS#7 padding.
class AesCipher {
public:
    /// Throws unless both have 16 bytes.
    AesCipher(std::string key, std::string iv);

    Bytes Encrypt(ByteView plain) const;
    /// Nothing when the length or the padding shows that this cipher did not write the bytes.
    std::optional<Bytes> Decrypt(ByteView encrypted) const;

private:
    std::optional<Bytes> Apply(ByteView input, bool encrypt) const;

    std::string key;
    std::string iv;
};
