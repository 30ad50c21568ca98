/*
 * Computes digests and runs AES-128 in CBC mode through OpenSSL. Both directions of the cipher go
 * through `Apply`, which returns no value on failure: `Decrypt` passes that on, while `Encrypt`
 * turns it into an exception.
 */
#include "base/Crypto.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr size_t kBlockSize = 16;

Bytes Digest(ByteView data, const EVP_MD* algorithm) {
    Bytes digest(size_t(EVP_MD_get_size(algorithm)));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr)) {
        throw std::runtime_error("The system refused to compute a digest.");
    }
    return digest;
}

}  // namespace

Bytes Sha256(ByteView data) {
    return Digest(data, EVP_sha256());
}

Bytes Md5(ByteView data) {
    return Digest(data, EVP_md5());
}

AesCipher::AesCipher(std::string key, std::string iv) : key(std::move(key)), iv(std::move(iv)) {
    // `this->` is needed here, because the parameters of the same names have already been moved
    // from.
    if (this->key.size() != kBlockSize || this->iv.size() != kBlockSize) {
        throw std::invalid_argument("An AES key and its IV must have 16 bytes each.");
    }
}

Bytes AesCipher::Encrypt(ByteView plain) const {
    return Apply(plain, true).value();
}

std::optional<Bytes> AesCipher::Decrypt(ByteView encrypted) const {
    return Apply(encrypted, false);
}

std::optional<Bytes> AesCipher::Apply(ByteView input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    Bytes output(input.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    // The steps run in this order and stop at the first failure. The last one writes behind the
    // `body` bytes already there, and in decryption it fails when the padding is wrong.
    const bool done = EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, AsBytes(key).data(),
                                        AsBytes(iv).data(), encrypt) &&
                      EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), int(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), output.data() + body, &tail);
    if (!done) return std::nullopt;
    output.resize(size_t(body + tail));
    return output;
}
