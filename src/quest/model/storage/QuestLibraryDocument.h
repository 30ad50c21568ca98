#pragma once

#include "quest/model/storage/QuestDTO.h"

namespace QuestModel {

/// The content of a "quests.xml"; see docs/quest-format.md.
struct QuestLibraryDocument {
    /// What the file says besides its records.
    /// A quest deleted here, by id, at that date in ticks of the local clock.
    struct Deletion {
        std::string id;
        std::int64_t date = 0;

        bool operator==(const Deletion&) const = default;
    };

    struct Notes {
        /// The portal account whose quests these are; empty while no account has had them.
        std::string account;
        /// Until a synchronisation has deleted them there, the portal may still have these. Its copies that are no
        /// newer than the deletion are not taken back at a login.
        std::vector<Deletion> deletedQuests;
        /// The date when these quests came to replace the portal's: copies from the portal that are no newer are not
        /// taken back at a login.
        std::optional<std::int64_t> replacesPortalAsOf;
        /// Elements that are no records, as they were written, so that no save drops them.
        std::vector<std::string> otherElements;

        /// The ids that elements among `otherElements` name, as records that could not be read.
        std::vector<std::string> UnreadableIds() const;

        bool operator==(const Notes&) const = default;
    };

    /// In ticks of the local clock.
    std::optional<std::int64_t> lastModificationDate;
    std::vector<QuestDTO> records;
    Notes notes;

    /// Keeps elements that are no records in the notes. Throws when the text as a whole is no library.
    static QuestLibraryDocument Parse(std::string_view xml);
    /// What can still be read of a text that `Parse` refuses: every whole record, wherever it stands, and those of the
    /// root's attributes that make sense, but never `replacesPortalAsOf`, since the records that it speaks of are not
    /// all there. `lost` counts what looked like a record and could not be read.
    static QuestLibraryDocument Salvage(std::string_view text, int& lost);
    std::string AsXML() const;
};

}  // namespace QuestModel
