#pragma once

#include "quest/model/QuestException.h"
#include "quest/model/storage/QuestDTO.h"

namespace QuestModel {

/// A library of quests with one record per name. A subclass decides where the records are kept.
class QuestRepository {
public:
    static constexpr int kMaxQuests = 100;
    static constexpr int kMinNameLength = 3;

    struct TooManyQuestsException : QuestException {
        TooManyQuestsException() : QuestException("The quest library is full.") {}
    };

    QuestRepository() = default;
    QuestRepository(const QuestRepository&) = delete;
    QuestRepository& operator=(const QuestRepository&) = delete;
    virtual ~QuestRepository() = default;

    void Initialize() { LoadEntities(); }
    /// Replaces the records by the stored ones.
    virtual void LoadEntities() = 0;
    virtual DateTime GetLastModificationDate() const = 0;

    /// The name is not trimmed.
    bool ExistsByName(std::string_view name) const { return ExistsById(QuestDTO::GenerateQuestID(name)); }
    bool ExistsById(std::string_view id) const { return FindRecord(id) != nullptr; }
    int Count() const { return static_cast<int>(entities.size()); }
    std::vector<std::string> GetIds() const;
    /// Damaged records too, in the order they were first stored.
    const std::vector<QuestDTO>& GetRecords() const { return entities; }
    /// Null when there is none; good until the library next changes.
    const QuestDTO* FindRecord(std::string_view id) const;

    /// A new quest on each call, or null for an unknown id. Throws when its record is damaged.
    QuestPtr GetById(std::string_view id) const;
    /// New quests on each call. A damaged record is logged and left out here, but stays in the library.
    std::vector<QuestPtr> GetAll() const;

    /// Gives the quest its trimmed name, id and date, and stores it in place of any quest of that name. A name that is
    /// too short is logged and nothing happens.
    void Save(Quest& quest, const std::optional<std::string>& questNewName = {}, bool keepOriginalQuestDate = false);
    void Remove(const Quest& quest);
    /// The record may be a damaged one.
    void RemoveById(std::string_view id);

    /// An independent copy of a valid quest, as it would be after saving and loading.
    static QuestPtr Clone(const Quest& quest, bool resetName);

    /// Raised by the subclass when a save or a removal has been stored.
    Event<> onChange;

protected:
    // Called after `entities` has changed.
    virtual void FlushInsert(const QuestDTO& record) = 0;
    virtual void FlushUpdate(const QuestDTO& record) = 0;
    virtual void FlushDelete(const QuestDTO& record) = 0;

    /// Of records with one id, the last takes the place of the first.
    void ReplaceEntities(const std::vector<QuestDTO>& records);

private:
    void Put(const QuestDTO& record);

    std::vector<QuestDTO> entities;
};

}  // namespace QuestModel
