#pragma once

#include <deque>

#include "quest/model/Quest.h"
#include "quest/play/scene/QuestEnvironment.h"

namespace QuestModel {

/// The environments that this installation has.
class QuestEnvironmentRepository final : public IQuestEnvironments {
public:
    /// Reads the folder's "index.json" and the files that it lists. A mistake is a `FileError`.
    explicit QuestEnvironmentRepository(const std::string& folder);
    QuestEnvironmentRepository(const QuestEnvironmentRepository&) = delete;

    /// Makes this the one that all quests ask.
    void Initialize() const { shared = this; }
    /// Null before `Initialize`.
    static const QuestEnvironmentRepository* GetInstance();

    const QuestEnvironment* GetById(int id, bool returnDefaultIfNotExists) const;
    const QuestEnvironment& GetByQuest(const Quest& quest) const { return Resolve(quest.GetQuestEnvironmentId()); }
    const std::deque<QuestEnvironment>& GetAll() const { return environments; }

    int ResolveId(int id) const override { return Resolve(id).id; }
    const QuestEnvironment& Resolve(int id) const override { return *GetById(id, true); }

private:
    void Read(const std::string& path, const std::string& name);
    const QuestEnvironment& Named(const std::string& name) const;

    const QuestEnvironment* defaultEnvironment = nullptr;
    /// A deque, because environments point at their masters.
    std::deque<QuestEnvironment> environments;
};

}  // namespace QuestModel
