// The subscriber list shared by the stores, the engine facade and the paddle input.

#include "util/subscriber_list.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using ritmora::util::SubscriberList;

TEST(SubscriberList, CallsInSubscriptionOrderWithTheArguments) {
    SubscriberList<std::string, int> list;
    std::vector<std::string> calls;
    const auto stopA = list.subscribe(
        [&](const std::string& s, int n) { calls.push_back("a:" + s + std::to_string(n)); });
    const auto stopB = list.subscribe(
        [&](const std::string& s, int n) { calls.push_back("b:" + s + std::to_string(n)); });
    list.notify("x", 1);
    stopA();
    list.notify("y", 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x1", "b:x1", "b:y2"}));
    EXPECT_EQ(list.size(), 1u);
}

// During one notification: a callback ends its own subscription and a later one's, and adds a
// new one; the later one is not called, the new one only from the next notification on.
TEST(SubscriberList, ChangesDuringANotificationApplyAtOnceOrFromTheNext) {
    SubscriberList<> list;
    std::vector<std::string> calls;
    SubscriberList<>::Unsubscribe stopFirst, stopLater, stopAdded;
    stopFirst = list.subscribe([&] {
        calls.push_back("first");
        stopFirst();
        stopLater();
        stopAdded = list.subscribe([&] { calls.push_back("added"); });
    });
    stopLater = list.subscribe([&] { calls.push_back("later"); });
    list.notify();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    list.notify();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_EQ(list.size(), 1u);
}

// A subscriber that outlives its source may still end its subscription, and do it twice.
TEST(SubscriberList, UnsubscribingAfterTheListIsGoneDoesNothing) {
    auto list = std::make_unique<SubscriberList<int>>();
    int calls = 0;
    const auto stop = list->subscribe([&](int) { ++calls; });
    const auto stopOther = list->subscribe([&](int) { ++calls; });
    stop();
    stop();
    list->notify(1);
    EXPECT_EQ(calls, 1);
    list.reset();
    stopOther();
    stopOther();
}
