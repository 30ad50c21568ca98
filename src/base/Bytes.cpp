/*
 * Turns bytes into hex or Base64 text, and Base64 back into bytes, with Qt doing the conversion.
 */
#include "base/Bytes.h"

#include <QByteArray>
#include <stdexcept>

namespace {

// No copy is made, so the result must not outlive the memory behind `bytes`.
QByteArray Borrow(ByteView bytes) {
    return QByteArray::fromRawData(AsText(bytes).data(), qsizetype(bytes.size()));
}

}  // namespace

std::string ToHex(ByteView bytes) {
    return Borrow(bytes).toHex().toStdString();
}

std::string ToBase64(ByteView bytes) {
    return Borrow(bytes).toBase64().toStdString();
}

Bytes FromBase64(std::string_view text) {
    const QByteArray digits = Borrow(AsBytes(text)).simplified().replace(' ', "");
    const auto result = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
    // Qt lets missing padding pass, so the length is checked too: `YQ` is refused, while `YQ==`
    // gives one byte.
    if (!result || digits.size() % 4 != 0) throw std::invalid_argument("The text is not valid Base64.");
    return {result.decoded.begin(), result.decoded.end()};
}
