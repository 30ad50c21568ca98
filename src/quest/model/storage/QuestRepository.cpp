/*
 * Holds a library's records in memory, finds them by id and hands changes to the subclass for
 * storing. `Save` and `RemoveById` first change the list and then call the matching flush hook
 * with the record concerned. Records stay in serialized form and are decoded when a quest is asked
 * for, which lets a damaged one remain listed and be removed.
 */
#include "quest/model/storage/QuestRepository.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"

namespace QuestModel {

std::vector<std::string> QuestRepository::GetIds() const {
    std::vector<std::string> ids;
    for (const QuestDTO& record : entities) ids.push_back(record.GetQuestId());
    return ids;
}

const QuestDTO* QuestRepository::FindRecord(std::string_view id) const {
    const auto found = std::ranges::find(entities, id, &QuestDTO::GetQuestId);
    return found == entities.end() ? nullptr : &*found;
}

QuestPtr QuestRepository::GetById(std::string_view id) const {
    const QuestDTO* record = FindRecord(id);
    return record ? record->DeserializeQuest() : nullptr;
}

std::vector<QuestPtr> QuestRepository::GetAll() const {
    std::vector<QuestPtr> quests;
    for (const QuestDTO& record : entities) {
        try {
            quests.push_back(record.DeserializeQuest());
        } catch (const std::exception& exception) {
            Log::Error(Text::Format("The quest \"{0}\" cannot be read: {1}", record.GetQuestName(), exception.what()));
        }
    }
    return quests;
}

void QuestRepository::Save(Quest& quest, const std::optional<std::string>& questNewName, bool keepOriginalQuestDate) {
    const std::string name = Text::Trim(questNewName.value_or(quest.name));
    if (Text::Length(name) < kMinNameLength) {
        Log::Error("Quest name has to contains at least 3 characters.");
        return;
    }
    // Date, name and id are set before the record is built, since it copies name and date from the
    // quest.
    if (!keepOriginalQuestDate) quest.lastUpdatedDate = DateTime::Now();
    quest.name = name;
    quest.id = QuestDTO::GenerateQuestID(name);

    // Asked before `Put`, after which the id would be found in either case.
    const bool existed = ExistsById(quest.id);
    // A full library still takes a save under a name it already has: with 100 records an update
    // passes, a new name throws.
    if (!existed && Count() >= kMaxQuests) throw TooManyQuestsException();
    const QuestDTO record(quest);
    Put(record);
    if (existed) {
        FlushUpdate(record);
    } else {
        FlushInsert(record);
    }
}

void QuestRepository::Remove(const Quest& quest) {
    // Goes by the name, so the quest's own `id` need not be set.
    RemoveById(QuestDTO::GenerateQuestID(quest.name));
}

void QuestRepository::RemoveById(std::string_view id) {
    const auto found = std::ranges::find(entities, id, &QuestDTO::GetQuestId);
    if (found == entities.end()) throw QuestException("Repository doesn't constains enitity with quest name");
    // Moved out before the erase, because the hook runs afterwards and still needs the record.
    const QuestDTO record = std::move(*found);
    entities.erase(found);
    FlushDelete(record);
}

QuestPtr QuestRepository::Clone(const Quest& quest, bool resetName) {
    QuestPtr copy = QuestDTO(quest).DeserializeQuest();
    if (resetName) {
        copy->name.clear();
        copy->id.clear();
    }
    return copy;
}

void QuestRepository::ReplaceEntities(const std::vector<QuestDTO>& records) {
    // Given its own list, the function would clear the source before copying it.
    if (&records == &entities) return;
    entities.clear();
    for (const QuestDTO& record : records) Put(record);
}

void QuestRepository::Put(const QuestDTO& record) {
    // A replaced record keeps its place: putting A, B and a newer A leaves the newer A, then B.
    const auto found = std::ranges::find(entities, record.GetQuestId(), &QuestDTO::GetQuestId);
    if (found == entities.end()) {
        entities.push_back(record);
    } else {
        *found = record;
    }
}

}  // namespace QuestModel
