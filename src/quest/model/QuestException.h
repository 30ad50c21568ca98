#pragma once

#include <stdexcept>

namespace QuestModel {

/// A change that the rules refuse, or data that is no quest.
class QuestException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace QuestModel
