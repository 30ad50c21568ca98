#pragma once

#include "quest/model/storage/QuestDTO.h"

namespace QuestModel {

/// The content of a "quests.xml"; see docs/quest-format.md.
struct QuestLibraryDocument {
    /// In ticks of the local clock.
    std::optional<std::int64_t> lastModificationDate;
    std::vector<QuestDTO> records;

    /// Passes over elements that are no records. Throws when the text as a whole is no library.
    static QuestLibraryDocument Parse(std::string_view xml);
    std::string AsXML() const;
};

}  // namespace QuestModel
