/*
 * Packs numbers of given widths into bytes and takes them out again. The stream holds neither
 * names nor widths, so a reader must ask for the same fields in the same order as they were
 * written.
 */
#include "quest/model/storage/BitStream.h"

#include "base/Text.h"
#include "quest/model/QuestException.h"

namespace QuestModel {

void BitWriter::Write(BitField field, std::int64_t number) {
    if (number < 0 || number >> field.bits != 0) {
        throw QuestException(Text::Format("Cannot write the quest: its {0}, {1}, does not fit in {2} bits.", field.name,
                                          number, field.bits));
    }
    for (int bit = field.bits - 1; bit >= 0; --bit, ++length) {
        if (length % 8 == 0) bytes.push_back(0);
        // In an empty stream, 1 in two bits goes in as 0, then 1, which makes the byte 2.
        bytes.back() |= static_cast<std::uint8_t>((number >> bit & 1) << length % 8);
    }
}

int BitReader::Read(BitField field) {
    if (position + field.bits > bytes.size() * 8) {
        throw QuestException(Text::Format("Invalid quest: the data ends before its {0}.", field.name));
    }
    int number = 0;
    for (int bit = 0; bit < field.bits; ++bit, ++position)
        number = number << 1 | (bytes[position / 8] >> position % 8 & 1);
    return number;
}

}  // namespace QuestModel
