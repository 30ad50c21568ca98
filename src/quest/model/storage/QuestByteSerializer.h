#pragma once

#include "base/Bytes.h"
#include "quest/model/Quest.h"

namespace QuestModel {

/// The signed, bit-packed form in which quests are stored and shared; see docs/quest-format.md. It leaves out the
/// quest's id, name, date and saved program.
class QuestByteSerializer {
public:
    /// Signs with the setting "questSalt".
    QuestByteSerializer();

    /// Throws for a quest that is not valid, or that could not be read back as it is.
    Bytes Serialize(const Quest& quest) const;
    std::string SerializeToBase64(const Quest& quest) const;

    /// Any bytes at all give either a valid quest or a `QuestException`.
    QuestPtr Deserialize(ByteView bytes) const;
    /// Text that is not Base64 gives `std::invalid_argument`.
    QuestPtr DeserializeFromBase64(std::string_view text) const;

    /// The data, followed by its signature.
    Bytes SignByteArray(ByteView data) const;

private:
    std::string hashSalt;
};

}  // namespace QuestModel
