/*
 * Checks the order, copying and lifetime of event subscriptions, above all when the list changes
 * during a call.
 */
#include <gtest/gtest.h>

#include "common/eventEx.h"

namespace {

using Event = eventEx<std::function<void(std::string)>>;

TEST(EventEx, CallsEverySubscriptionInOrderWithItsOwnCopy) {
    Event event;
    std::string heard;
    // The text is changed before it is heard. Were it shared, the second call would add "a!!".
    const auto listener = [&](std::string text) { heard += text += "!"; };
    const auto first = event.add(listener);
    event.add(listener);
    event.onTrigger("a");
    event.remove(first);
    event.remove(first);
    event.onTrigger("b");
    EXPECT_EQ(heard, "a!a!b!");
}

TEST(EventEx, ACallbackMayChangeTheListWhileItRuns) {
    Event event;
    std::string heard;
    Event::Handle self = nullptr, victim = nullptr;
    // The callback removes itself and then still reads its captured string, so the event must keep
    // it alive until it returns. A victim removed before its turn is not called, and a newcomer
    // waits for the next trigger.
    self = event.add([&, name = std::string(40, 'a')](std::string) {
        event.remove(self);
        event.remove(victim);
        event.add([&](std::string) { heard += "new "; });
        heard += name.substr(39) + " ";
    });
    victim = event.add([&](std::string) { heard += "removed "; });
    event.add([&](std::string) { heard += "c "; });

    event.onTrigger("");
    EXPECT_EQ(heard, "a c ");
    event.onTrigger("");
    EXPECT_EQ(heard, "a c c new ");
}

TEST(EventEx, ASubscriptionEndsWithItsHolderAndMayOutliveTheEvent) {
    int calls = 0;
    // Declared before the event and so destroyed after it: ending this subscription must not touch
    // the dead event.
    engine::Subscription late;
    Event event;
    late = event.subscribe([&](std::string) { calls += 1; });
    {
        const auto brief = event.subscribe([&](std::string) { calls += 10; });
    }
    event.onTrigger("");
    EXPECT_EQ(calls, 1);
}

}  // namespace
