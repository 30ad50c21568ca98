/*
 * Converts between a live quest and a flat record. The serialized data lacks the name, date and
 * program, so they are kept beside it and put back after decoding, together with the id, which is
 * derived from the name.
 */
#include "quest/model/storage/QuestDTO.h"

#include "base/Crypto.h"
#include "base/Text.h"
#include "quest/model/storage/QuestByteSerializer.h"

namespace QuestModel {

QuestDTO::QuestDTO(const Quest& quest)
    : QuestDTO(quest.GetName(), quest.GetLastUpdatedDate().ToTicks(), QuestByteSerializer().SerializeToBase64(quest),
               quest.GetCodeBlocks()) {}

// The id is made before the name is moved away, because members are initialized in the order of
// their declaration.
QuestDTO::QuestDTO(std::string questName, std::int64_t questDate, std::string questData,
                   std::optional<MarkerProgram> questBlocks)
    : questId(GenerateQuestID(questName)),
      questName(std::move(questName)),
      questDate(questDate),
      questData(std::move(questData)),
      questBlocks(std::move(questBlocks)) {}

std::string QuestDTO::GenerateQuestID(std::string_view name) {
    return ToHex(Sha256(AsBytes(Text::ToLower(name))));
}

DateTime QuestDTO::GetQuestDate() const {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // 25,000,000 ticks become 20,000,000, which is 2 seconds.
    return DateTime::FromTicks(questDate - questDate % kTicksPerSecond);
}

QuestPtr QuestDTO::DeserializeQuest() const {
    QuestPtr quest = QuestByteSerializer().DeserializeFromBase64(questData);
    quest->id = questId;
    quest->name = questName;
    quest->lastUpdatedDate = GetQuestDate();
    quest->codeBlocks = questBlocks;
    return quest;
}

}  // namespace QuestModel
