// The event bus: exact-type delivery in registration order, a callback held once, and dispatch over the
// list as it was when the fire began.
#include <gtest/gtest.h>

#include <string>

#include "sdk/event/BannerEvents.h"
#include "sdk/event/EventMgr.h"

namespace {

using namespace Tarvik::Event;

// The bus lives for the process, so each test fires event types of its own.
template <int N>
struct Ev {};
// A real inheritance pair: a function taking const Base& would accept a Derived, so silence in the
// test below comes from the bus matching the exact type and not from C++ overload rules.
struct Base {};
struct Derived : Base {};

// Covers both ways of having no listener: Ev<1> was never registered, Ev<2> was registered and
// then emptied again.
TEST(EventMgr, FiringATypeWithNoEntryOrAnEmptyListDoesNothing) {
    auto& bus = EventMgr::Instance();
    bus.Fire(Ev<1>{});
    int calls = 0;
    EventCallback<Ev<2>> cb([&](const Ev<2>&) { ++calls; });
    bus.RegisterEvent(cb);
    bus.UnregisterEvent(cb);
    bus.Fire(Ev<2>{});
    EXPECT_EQ(calls, 0);
}

TEST(EventMgr, ACallbackIsHeldOnceAndRegisteringAgainMovesItToTheEnd) {
    auto& bus = EventMgr::Instance();
    std::string order;
    EventCallback<Ev<3>> a([&](const Ev<3>&) { order += 'A'; });
    EventCallback<Ev<3>> b([&](const Ev<3>&) { order += 'B'; });
    bus.RegisterEvent(a);
    bus.RegisterEvent(a);
    bus.Fire(Ev<3>{});
    EXPECT_EQ(order, "A");
    order.clear();
    bus.RegisterEvent(b);
    // The list is A, B at this point; registering A again takes it out of the front and appends
    // it, hence "BA" and not "ABA".
    bus.RegisterEvent(a);
    bus.Fire(Ev<3>{});
    EXPECT_EQ(order, "BA");
}

TEST(EventMgr, UnregisteringAStrangerOrANullCallbackLeavesTheOthers) {
    auto& bus = EventMgr::Instance();
    int calls = 0;
    EventCallback<Ev<4>> a([&](const Ev<4>&) { ++calls; });
    // Adds 100 rather than 1, so a call that should not happen cannot pass for the expected one.
    EventCallback<Ev<4>> stranger([&](const Ev<4>&) { calls += 100; });
    bus.RegisterEvent(a);
    bus.UnregisterEvent(stranger);
    // A default-constructed callback holds no function. Removing or adding one must neither
    // disturb the list nor be called during Fire.
    bus.UnregisterEvent(EventCallback<Ev<4>>{});
    bus.RegisterEvent(EventCallback<Ev<4>>{});
    bus.Fire(Ev<4>{});
    EXPECT_EQ(calls, 1);
}

TEST(EventMgr, OnlyTheExactTypeIsHeardNeitherSiblingsNorDerivedClasses) {
    auto& bus = EventMgr::Instance();
    int shows = 0, bases = 0;
    EventCallback<ShowBannerEvent> onShow([&](const ShowBannerEvent&) { ++shows; });
    EventCallback<Base> onBase([&](const Base&) { ++bases; });
    bus.RegisterEvent(onShow);
    bus.RegisterEvent(onBase);
    bus.Fire(HideBannerEvent{});
    bus.Fire(BannerLoadedEvent{});
    bus.Fire(Derived{});
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(bases, 0);
    bus.Fire(ShowBannerEvent{});
    EXPECT_EQ(shows, 1);
    // These types are not numbered ones owned by this test, and the callbacks refer to its local
    // counters, so they come off the bus before those counters go out of scope.
    bus.UnregisterEvent(onShow);
    bus.UnregisterEvent(onBase);
}

TEST(EventMgr, ChangesMadeDuringDispatchTakeEffectOnTheNextFire) {
    auto& bus = EventMgr::Instance();
    std::string order;
    EventCallback<Ev<5>> late([&](const Ev<5>&) { order += 'L'; });
    EventCallback<Ev<5>> second([&](const Ev<5>&) { order += 'S'; });
    // Changes the list from inside its own dispatch. The first fire still reaches second and not
    // late: "FS". The second fire repeats both calls, but second is already gone and late is just
    // registered again, so the result is "FL" with a single L.
    EventCallback<Ev<5>> first([&](const Ev<5>&) {
        order += 'F';
        bus.UnregisterEvent(second);
        bus.RegisterEvent(late);
    });
    bus.RegisterEvent(first);
    bus.RegisterEvent(second);
    bus.Fire(Ev<5>{});
    EXPECT_EQ(order, "FS");
    order.clear();
    bus.Fire(Ev<5>{});
    EXPECT_EQ(order, "FL");
}

}  // namespace
