// The reminder a day after the player leaves: what is scheduled on focus changes and quitting, through a
// recording back end; and the desktop back end's own bookkeeping.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "engine/time/SteppedWallClock.h"
#include "services/notify/DesktopNotificationBackend.h"
#include "services/notify/LocalNotification.h"
#include "services/notify/NotificationMgr.h"

namespace {

using namespace Quellin::Notification;
using Quellin::Manager::NotificationMgr;

// Keeps what it is told to schedule instead of showing anything, so the tests can inspect the
// pending list directly.
struct Recorded : INotificationBackend {
    // Set to false to play a service that cannot start.
    bool starts = true;
    struct Item {
        int id;
        int64_t delay;
        std::string title, message, profile;
        core::DateTime at;
    };
    std::vector<Item> pending;
    int handOffs = 0;
    bool Start() override { return starts; }
    void Schedule(int id, int64_t delay, const std::string& t, const std::string& m,
                  const std::string& p) override {
        // Appends without looking for the same id. A second Schedule with no Cancel before it
        // would therefore leave two items, which is what the test that leaves twice would catch.
        pending.push_back({id, delay, t, m, p, core::WallClock::CurrentNow()});
    }
    void Cancel(int id) override {
        std::erase_if(pending, [id](const Item& i) { return i.id == id; });
    }
    void CancelAll() override { pending.clear(); }
    void Tick(core::DateTime) override {}
    void HandOff(core::DateTime) override { ++handOffs; }
};

struct Reminder : testing::Test {
    explicit Reminder(bool installBackend = true) {
        Quellin::Global::GLOBAL::ResetForTests();
        // The recorder is installed before the NotificationMgr node is added, so it is in place
        // from that behaviour's first frame. The member is declared further down, but its
        // initialiser has already run when this body starts.
        if (installBackend) LocalNotification::UseBackend(backend);
        engine::HarnessOptions o;
        o.scene = "";
        h = std::make_unique<engine::SceneHarness>(o);
        h->engine().CreateNode("Notifications")->AddBehaviour<NotificationMgr>();
        h->StepFrames(1);
    }
    ~Reminder() override {
        // The harness goes first, while the back end and the global state its nodes may use are
        // still there. The other two lines clear static state that would otherwise reach the next
        // test.
        h.reset();
        LocalNotification::UseBackend(nullptr);
        Quellin::Global::GLOBAL::ResetForTests();
    }
    // Posting only queues the event; the stepped frame is what delivers it, so its effects can be
    // checked on return.
    void App(engine::AppEventKind kind) {
        h->engine().PostApp({kind});
        h->StepFrames(1);
    }
    std::shared_ptr<Recorded> backend = std::make_shared<Recorded>();
    std::unique_ptr<engine::SceneHarness> h;
};

TEST_F(Reminder, LeavingSchedulesOneReminderADayAheadAndComingBackCancelsIt) {
    App(engine::AppEventKind::FocusLost);
    ASSERT_EQ(backend->pending.size(), 1u);
    const auto& r = backend->pending[0];
    EXPECT_EQ(r.id, 1);
    // The delay is in seconds: 24 * 3600 = 86400, one day.
    EXPECT_EQ(r.delay, 24 * 3600);
    EXPECT_EQ(r.title, "Harnok");
    EXPECT_EQ(r.message, "쌓여있는 에너지로 근육을 키우세요!");
    EXPECT_EQ(r.profile, "default");
    EXPECT_TRUE(Quellin::Global::GLOBAL::bNotiSet);
    App(engine::AppEventKind::FocusGained);
    EXPECT_TRUE(backend->pending.empty());
}

TEST_F(Reminder, LeavingTwiceLeavesOneReminderTimedFromTheSecondTime) {
    App(engine::AppEventKind::FocusLost);
    h->StepSeconds(30);
    const core::DateTime second = core::WallClock::CurrentNow();
    App(engine::AppEventKind::FocusLost);
    ASSERT_EQ(backend->pending.size(), 1u);
    // The reminder must not be stamped earlier than the second leaving. Had the first one
    // survived, its stamp would lie about 30 s before and the difference would be positive.
    EXPECT_LE(second.MillisecondsSince(backend->pending[0].at), 0);
}

TEST_F(Reminder, QuittingSchedulesTheReminderAndHandsItOn) {
    App(engine::AppEventKind::Quit);
    EXPECT_EQ(backend->pending.size(), 1u);
    EXPECT_EQ(backend->handOffs, 1);
}

// Runs the same scene but never installs the recorder, so LocalNotification has no back end.
struct NoService : Reminder {
    NoService() : Reminder(false) {}
};

TEST_F(NoService, WithoutAServiceNothingIsScheduledAndNothingLogged) {
    App(engine::AppEventKind::FocusLost);
    EXPECT_FALSE(LocalNotification::_initialized);
    // Zero is the answer when nothing was scheduled, here for want of a service and below for one
    // that failed to start.
    EXPECT_EQ(LocalNotification::SendNotification(1, 10, "t", "m", "default"), 0);
    EXPECT_FALSE(h->LogContains("notification"));
}

TEST(LocalNotificationStart, ABackEndThatCannotStartIsLoggedAndSchedulesNothing) {
    auto backend = std::make_shared<Recorded>();
    backend->starts = false;
    LocalNotification::UseBackend(backend);
    // Capturing has to begin before Initialize, which writes the line looked for.
    core::LogCapture log;
    LocalNotification::Initialize();
    EXPECT_TRUE(log.Contains("Failed to initialize the notification manager."));
    EXPECT_EQ(LocalNotification::SendNotification(1, 10, "t", "m", "default"), 0);
    EXPECT_TRUE(backend->pending.empty());
    LocalNotification::UseBackend(nullptr);
}

TEST(DesktopNotificationBackend, KeepsOneReminderPerIdAndShowsItWhenDue) {
    auto clock = std::make_shared<core::ManualWallClock>(core::DateTime::FromCivil(2024, 3, 15, 12, 0, 0));
    core::WallClock::Install(clock);
    NotifySettings s;
    s.delaySeconds = 5;  // as the by-hand setting does
    DesktopNotificationBackend b(s);
    b.Schedule(1, 86400, "Harnok", "back", "default");
    b.Schedule(1, 86400, "Harnok", "back", "default");
    ASSERT_EQ(b.PendingNotifications().size(), 1u);
    // The 5 s from the settings replace the 86400 s passed to Schedule, so the reminder is due at
    // 12:00:05.
    EXPECT_EQ(b.PendingNotifications()[0].due, clock->Now().AddSeconds(5));
    core::LogCapture log;
    // The clock itself stands still; Tick goes by the time it is given. At 12:00:04 the reminder
    // stays pending, and at 12:00:05, exactly when due, it goes.
    b.Tick(clock->Now().AddSeconds(4));
    EXPECT_EQ(b.PendingNotifications().size(), 1u);
    b.Tick(clock->Now().AddSeconds(5));
    EXPECT_TRUE(b.PendingNotifications().empty()) << "shown (or logged where the desktop shows none) once";
    b.Tick(clock->Now().AddSeconds(60));
    b.Schedule(2, 10, "Harnok", "x", "default");
    b.CancelAll();
    EXPECT_TRUE(b.PendingNotifications().empty());
    // The installed clock is shared by the whole process, so the manual one is taken out again.
    core::WallClock::Install(nullptr);
}

TEST(NotifySettings, TurnedOffByTheEnvironment) {
    setenv("HARNOK_NOTIFY", "off", 1);
    setenv("HARNOK_NOTIFY_DELAY", "12", 1);
    const NotifySettings s = NotifySettings::Load();
    // The values are already in s, so the variables are removed before any check and later tests
    // do not see them.
    unsetenv("HARNOK_NOTIFY");
    unsetenv("HARNOK_NOTIFY_DELAY");
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.delaySeconds, 12);
    // Switched off, the back end reports that it cannot start, the same answer the recorder gives
    // with starts set to false.
    EXPECT_FALSE(DesktopNotificationBackend(s).Start());
}

}  // namespace
