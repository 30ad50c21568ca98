#pragma once

#include "base/Ref.h"

namespace QuestModel {

/// A visual theme. The model stores only its id; the scenes define the rest.
class QuestEnvironment;

/// Where quests look up their environment.
class IQuestEnvironments : public Tracked {
public:
    virtual ~IQuestEnvironments() = default;

    /// `id` if an environment has it, or else the id of the default environment.
    virtual int ResolveId(int id) const = 0;
    /// The environment of `ResolveId(id)`.
    virtual const QuestEnvironment& Resolve(int id) const = 0;

    /// The one that all quests ask. While it is empty, a quest's id stands as it is.
    static inline Ref<const IQuestEnvironments> shared;
};

}  // namespace QuestModel
