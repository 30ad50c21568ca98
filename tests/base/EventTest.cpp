/*
 * Tests references and events tied to the lifetime of `Tracked` objects, including listeners that
 * change the event, or destroy it, in the middle of a call.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

TEST(Ref, ReadsAsEmptyOnceItsTargetHasGone) {
    auto target = std::make_unique<Tracked>();
    const Ref<Tracked> ref = *target;
    const Tracked copy = *target;
    EXPECT_EQ(ref, target.get());

    target.reset();
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->IsAlive(), std::logic_error);
    // A copy has a life of its own, so the end of the original does not touch it.
    EXPECT_TRUE(copy.IsAlive());
}

TEST(Event, BearsListenersThatComeAndGoDuringACall) {
    Event<char> event;
    Tracked stays, removed;
    auto destroyed = std::make_unique<Tracked>();
    std::string heard;
    event.Add(stays, [&](char round) {
        heard += round;
        if (round != '1') return;
        event.Remove(removed);
        destroyed.reset();
        event.Add(stays, [&] { heard += "n"; });
    });
    event.Add(removed, [&] { heard += "r"; });
    event.Add(*destroyed, [&] { heard += "d"; });
    event.Add(stays, [&] { heard += "s"; });

    event.Raise('1');
    event.Raise('2');
    // "r" and "d" lose their owners before their turn in round 1; "n", added during that round, is
    // first heard in round 2.
    EXPECT_EQ(heard, "1s2sn");
}

TEST(Event, MayBeDestroyedByItsOwnListener) {
    auto event = std::make_unique<Event<>>();
    Tracked owner;
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        event->Add(owner, [&] {
            event.reset();
            ++calls;
        });
    }
    event->Raise();
    // The first listener takes the second away with the event, so the count stops at 1.
    EXPECT_EQ(calls, 1);
}
