#pragma once

#include "quest/model/rules/QuestError.h"

namespace QuestModel {

class Quest;

/// Lists what is wrong with a quest.
class QuestValidator {
public:
    explicit QuestValidator(const Quest& quest) : quest(quest) {}

    /// Objects off the map, then objects where they may not stand, then wrong counts, then missing drop zones.
    QuestErrorList GetErrors() const;
    bool IsValid() const { return GetErrors().empty(); }

private:
    const Quest& quest;
};

}  // namespace QuestModel
