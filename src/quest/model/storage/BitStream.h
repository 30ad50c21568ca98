#pragma once

#include <string_view>

#include "base/Bytes.h"

// A field goes into the stream with its highest bit first, and the stream fills each byte from its lowest bit up.

namespace QuestModel {

/// A number's width in the stream, and its name in error messages.
struct BitField {
    std::string_view name;
    int bits;
};

class BitWriter {
public:
    /// Throws when the number does not fit.
    void Write(BitField field, std::int64_t number);
    /// Padded with zero bits.
    const Bytes& GetBytes() const { return bytes; }

private:
    Bytes bytes;
    std::size_t length = 0;
};

class BitReader {
public:
    explicit BitReader(ByteView bytes) : bytes(bytes) {}

    /// Throws when the data ends early. A field has at most 31 bits.
    int Read(BitField field);

private:
    ByteView bytes;
    std::size_t position = 0;
};

}  // namespace QuestModel
