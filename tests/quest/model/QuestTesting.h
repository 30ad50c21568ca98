#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "quest/model/Quest.h"
#include "quest/model/QuestException.h"
#include "quest/model/QuestMapObjects.h"
#include "quest/samples/SampleQuests.h"

namespace QuestModel {

using enum Utils::Direction;
using enum QuestRequirements::Rate;

/// The message with which `action` is refused, or "accepted".
std::string RefusalOf(auto action) {
    try {
        action();
    } catch (const QuestException& exception) {
        return exception.what();
    }
    return "accepted";
}

#define EXPECT_REFUSED(statement, message) EXPECT_EQ(RefusalOf([&] { statement; }), message)

/// Notes the events that it hears, in order.
class Diary : public Tracked {
public:
    void Watch(auto& event, std::string name) {
        event.Add(*this, [this, name] { text += (text.empty() ? "" : " ") + name; });
    }
    std::string Take() { return std::exchange(text, {}); }

private:
    std::string text;
};

}  // namespace QuestModel
