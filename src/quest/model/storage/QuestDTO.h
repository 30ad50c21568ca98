#pragma once

#include <cstdint>

#include "quest/model/Quest.h"

namespace QuestModel {

/// A quest as a library keeps it. Its data is not looked at until the quest is asked for.
class QuestDTO {
public:
    /// Throws for a quest that cannot be serialized.
    explicit QuestDTO(const Quest& quest);
    /// `questDate` is in ticks of the local clock, `questData` in Base64.
    QuestDTO(std::string questName, std::int64_t questDate, std::string questData,
             std::optional<MarkerProgram> questBlocks = {});

    /// Names that differ only in letter case are the same quest.
    static std::string GenerateQuestID(std::string_view name);

    const std::string& GetQuestId() const { return questId; }
    const std::string& GetQuestName() const { return questName; }
    /// Cut to whole seconds.
    DateTime GetQuestDate() const;
    std::int64_t GetQuestDateTicks() const { return questDate; }
    const std::string& GetQuestData() const { return questData; }
    const std::optional<MarkerProgram>& GetQuestCode() const { return questBlocks; }

    /// A new quest on each call. Throws when the data is damaged.
    QuestPtr DeserializeQuest() const;

    bool operator==(const QuestDTO&) const = default;

private:
    std::string questId;
    std::string questName;
    std::int64_t questDate;
    std::string questData;
    std::optional<MarkerProgram> questBlocks;
};

}  // namespace QuestModel
