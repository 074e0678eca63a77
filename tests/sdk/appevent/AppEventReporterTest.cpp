// The app event reporter in the headless harness with a scripted transport: the queue, the retry rhythm,
// the restore file across launches, the bounds and the refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/DataDir.h"
#include "engine/files/Files.h"
#include "engine/harness/SceneHarness.h"
#include "sdk/appevent/AppEventLogHandler.h"
#include "sdk/appevent/AppEventMgr.h"
#include "support/TempDir.h"

namespace {

using namespace Tarvik::AppEvent;

// Answers every request at once, as `answer` says; records what was sent and when.
struct ScriptedTransport : IHttpPut {
    // Gets the number of requests recorded before this one, so the first attempt is 0. By default
    // all requests succeed.
    std::function<bool(size_t attempt)> answer = [](size_t) { return true; };
    // Set by Launch to the engine's unscaled time; without it the times are recorded as 0.
    std::function<double()> now;
    std::vector<std::string> bodies;
    std::vector<HttpHeaders> headers;
    std::vector<double> times;

    // The reply is already done when it is returned, so a test needs no extra frames for the
    // network. The answer is asked before the body is stored, which makes the attempt number
    // zero-based. A refusal also carries an error text, which the reporter is expected to log.
    std::shared_ptr<HttpReply> Put(const std::string&, std::string body, HttpHeaders h, long) override {
        auto r = std::make_shared<HttpReply>();
        r->ok = answer(bodies.size());
        r->status = r->ok ? 200 : 503;
        if (!r->ok) r->error = "HTTP 503";
        bodies.push_back(std::move(body));
        headers.push_back(std::move(h));
        times.push_back(now ? now() : 0);
        r->done = true;
        return r;
    }
    // Retries send the same event again, so a name appears once per attempt and not once per
    // event.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& b : bodies) out.push_back(nlohmann::json::parse(b)["ev_name"].get<std::string>());
        return out;
    }
};

// The keys apply when appId equals keyAppId. A test that wants the reporter to refuse changes
// appId in its copy.
AppEventSettings Settings() {
    AppEventSettings s;
    s.liveHost = "https://events.example.test";
    s.appId = s.keyAppId = "com.harnok.game";
    s.apiKeyAos = "Qm7tRw2LpZx9HcV4nKd8YsJf3GbT6aUe";
    s.apiKeyIOS = "Pk5wNc8Hq2Lr7Xz4Dv9Tm3Bs6Gy1Fj0E";
    return s;
}

// One launch of the game: a harness on the kept data folder with the reporter's transport scripted.
struct Launch {
    // The transport member is declared before the harness and so is set first. Settings and
    // transport are handed to AppEventMgr here, but the reporter is started separately, so a test
    // can still swap the settings in between.
    explicit Launch(const std::filesystem::path& dataDir, std::shared_ptr<ScriptedTransport> t)
        : transport(std::move(t)), h(Options()) {
        engine::DataDir::Set(dataDir);
        // Reads this launch's engine through this, so the Launch must stay in place and the
        // transport must not be used once it is gone.
        transport->now = [this] { return h.engine().clock().unscaledTime(); };
        AppEventMgr::UseSettings(Settings());
        AppEventMgr::UseTransport(transport);
    }
    // Settings and transport are static in AppEventMgr and would leak into the next launch. The
    // body of a destructor runs before the members are destroyed, so they are withdrawn while the
    // engine still exists.
    ~Launch() {
        AppEventMgr::UseSettings(std::nullopt);
        AppEventMgr::UseTransport(nullptr);
    }
    // Static because the constructor calls it while h is still being built. No scene is named, as
    // the reporter needs no nodes.
    static engine::HarnessOptions Options() {
        engine::HarnessOptions o;
        o.scene = "";
        return o;
    }
    void Start() { AppEventMgr::Initialize("device-1", std::make_shared<Prj::Util::AppEventLogHandler>()); }
    std::shared_ptr<ScriptedTransport> transport;
    engine::SceneHarness h;
};

// A missing file yields a text of its own, so it can be told apart from an empty queue, which is
// "[]".
std::string RestoreText(const std::filesystem::path& dir) {
    return engine::Files::ReadText(dir / "AppEventRestore.json").value_or("<missing>");
}

// Reads the file with the product's own reader. The flags for readability and skipped entries are
// ignored, so a missing or broken file simply gives an empty list.
std::vector<std::string> RestoredNames(const std::filesystem::path& dir) {
    bool readable = false;
    int skipped = 0;
    std::vector<std::string> out;
    for (const auto& e : RestoreQueue::Read(RestoreText(dir), readable, skipped))
        out.push_back(e.EventData.EvName);
    return out;
}

// The attempts fall at 0, 3, 9 and 18 seconds, since the pause grows by three seconds with each
// failure. Stepping 19 seconds after the first frame therefore covers exactly four.
TEST(AppEventReporter, WithoutNetworkTheSessionStartIsKeptAndRetriedAfterThreeSixAndNineSeconds) {
    const testsupport::TempDir dir("appevent");
    auto t = std::make_shared<ScriptedTransport>();
    t->answer = [](size_t) { return false; };
    Launch run(dir.path(), t);
    run.Start();
    ASSERT_EQ(t->bodies.size(), 1u) << "the first attempt goes out at once";
    // One frame is enough for the queue to reach the restore file, even though the first attempt
    // has already failed.
    run.h.StepFrames(1);
    EXPECT_EQ(RestoredNames(dir.path()), std::vector<std::string>{"session_start"});

    // Queued behind the failing session start: it shows up in the restore file but not among the
    // requests.
    AppEventMgr::PurchaseEvent(std::vector<EvParam>{{"price", 3}});
    run.h.StepSeconds(19);
    ASSERT_EQ(t->times.size(), 4u);
    // The tolerance allows for retries being noticed on a frame, not at the exact instant.
    EXPECT_NEAR(t->times[1] - t->times[0], 3, 0.05);
    EXPECT_NEAR(t->times[2] - t->times[1], 6, 0.05);
    EXPECT_NEAR(t->times[3] - t->times[2], 9, 0.05);
    EXPECT_EQ(t->Names(), std::vector<std::string>(4, "session_start"))
        << "the head waits; nothing overtakes it";
    EXPECT_EQ(RestoredNames(dir.path()), (std::vector<std::string>{"session_start", "purchase"}));
    EXPECT_TRUE(run.h.LogContains("AppEventMgr / [SendEventIdx 1, session_start, Res: HTTP 503"));
}

// Three launches share one data folder. The first cannot send and leaves three events in the file,
// the second delivers those and then its own start, and the third finds nothing left. The inner
// blocks end one launch before the next begins, so that its settings and transport are withdrawn
// first.
TEST(AppEventReporter, TheNextLaunchSendsTheRestoredEventsFirstInTheirOrderThenItsOwnStart) {
    const testsupport::TempDir dir("appevent");
    {
        auto down = std::make_shared<ScriptedTransport>();
        down->answer = [](size_t) { return false; };
        Launch first(dir.path(), down);
        first.Start();
        AppEventMgr::LevelStartEvent(std::vector<EvParam>{{"level", 2}});
        AppEventMgr::LevelClearEvent();
        // Shorter than the first retry pause of three seconds, so the events are written to the
        // file without a second attempt.
        first.h.StepSeconds(1);
    }
    {
        auto up = std::make_shared<ScriptedTransport>();
        Launch second(dir.path(), up);
        second.Start();
        second.h.StepSeconds(0.5);
        // The first session_start is the restored one from the launch before, the last is this
        // launch's own.
        EXPECT_EQ(up->Names(),
                  (std::vector<std::string>{"session_start", "level_start", "level_clear", "session_start"}));
        EXPECT_TRUE(second.h.LogContains("AppEventMgr / Restore Cnt: 3"));
        EXPECT_EQ(RestoreText(dir.path()), "[]") << "an empty queue is written as an empty array";
        // Delivered bodies keep their parameters; an event without any carries "params": null.
        EXPECT_EQ(nlohmann::json::parse(up->bodies[1])["params"][0]["numeric_value"], 2.0);
        EXPECT_TRUE(nlohmann::json::parse(up->bodies[2])["params"].is_null());
    }
    auto later = std::make_shared<ScriptedTransport>();
    Launch third(dir.path(), later);
    third.Start();
    third.h.StepSeconds(0.5);
    EXPECT_EQ(later->Names(), std::vector<std::string>{"session_start"})
        << "nothing is restored after delivery";
}

TEST(AppEventReporter, EachRequestCarriesTheJsonTypeAndTheAndroidKey) {
    const testsupport::TempDir dir("appevent");
    auto t = std::make_shared<ScriptedTransport>();
    Launch run(dir.path(), t);
    run.Start();
    ASSERT_EQ(t->headers.size(), 1u);
    EXPECT_EQ(t->headers[0], (HttpHeaders{{"Content-Type", "application/json"},
                                          {"x-api-key", "Qm7tRw2LpZx9HcV4nKd8YsJf3GbT6aUe"}}));
    const auto body = nlohmann::json::parse(t->bodies[0]);
    EXPECT_EQ(body["user_id"], "device-1");
    // Separate from user_id, which is the value given to Initialize and is sent unchanged.
    EXPECT_EQ(body["p_user_id"].get<std::string>().size(), 32u) << "the kept device identifier";
    EXPECT_EQ(AppEventMgr::GetUserId(), "device-1");
}

TEST(AppEventReporter, AnEmptyNameOrAnAppWithoutAKeyQueuesNothing) {
    const testsupport::TempDir dir("appevent");
    auto t = std::make_shared<ScriptedTransport>();
    Launch run(dir.path(), t);
    AppEventSettings other = Settings();
    // Now appId no longer matches keyAppId, so no key is found and both the session start and the
    // event below are refused.
    other.appId = "com.someone.else";
    AppEventMgr::UseSettings(other);
    run.Start();
    AppEventMgr::Event("level_fail");
    EXPECT_TRUE(t->bodies.empty());
    EXPECT_TRUE(run.h.LogContains("AppEventMgr / Config is Null or ApiKey is Empty!"));
    // With matching settings a second Initialize succeeds, so the refusal before it did not block
    // the reporter for good.
    AppEventMgr::UseSettings(Settings());
    run.Start();
    AppEventMgr::Event("");
    EXPECT_TRUE(run.h.LogContains("AppEventMgr / EventName is Empty!"));
    // A single request in total: the events refused earlier were dropped, not held back until a
    // key was there.
    EXPECT_EQ(t->Names(), std::vector<std::string>{"session_start"});
}

// The file has three entries: a complete one, one without event data and a bare number. The first
// is sent ahead of the launch's own start, and the damaged original stays in the folder under
// another name.
TEST(AppEventReporter, ADamagedRestoreFileIsKeptAsideAndWhatStillReadsIsSent) {
    const testsupport::TempDir dir("appevent");
    // The stream is a temporary and closes at the end of the statement, so the text is fully on
    // disk before the launch reads it.
    std::ofstream(dir / "AppEventRestore.json")
        << R"([{"Idx": 7, "EventData": {"ev_name": "purchase", "user_id": "u", "p_user_id": "d", "params": null},
               "EventParam": null}, {"Idx": "x"}, 42])";
    {
        auto t = std::make_shared<ScriptedTransport>();
        Launch run(dir.path(), t);
        run.Start();
        run.h.StepSeconds(0.5);
        EXPECT_EQ(t->Names(), (std::vector<std::string>{"purchase", "session_start"}));
        bool aside = false;
        // The end of the file name varies, so the folder is searched for the fixed beginning.
        for (const auto& f : std::filesystem::directory_iterator(dir.path()))
            aside |= f.path().filename().string().starts_with("AppEventRestore.json.damaged-");
        EXPECT_TRUE(aside);
    }

    // Now the text is not JSON at all, so there is nothing to rescue. Opening the stream again
    // replaces the old content.
    std::ofstream(dir / "AppEventRestore.json") << "{ not json";
    auto again = std::make_shared<ScriptedTransport>();
    Launch next(dir.path(), again);
    next.Start();
    EXPECT_EQ(again->Names(), std::vector<std::string>{"session_start"}) << "the reporter still starts";
}

// With the session start, 1006 events are queued against a bound of 1000, so six must go. The
// session start is exempt as the one being sent, and e0 to e5 are dropped, leaving it and e6 to
// e1004.
TEST(AppEventReporter, TheQueueKeepsItsBoundByDroppingTheOldestWaitingEvent) {
    const testsupport::TempDir dir("appevent");
    auto t = std::make_shared<ScriptedTransport>();
    // Refusing all requests keeps the queue from draining, so the bound is really reached.
    t->answer = [](size_t) { return false; };
    Launch run(dir.path(), t);
    run.Start();
    // Names made with append: GCC 12 warns falsely on "e" + std::to_string(i) at -O3.
    const auto name = [](size_t i) { return std::string("e").append(std::to_string(i)); };
    for (size_t i = 0; i < AppEventMgr::kMaxQueue + 5; ++i) AppEventMgr::Event(name(i));
    run.h.StepFrames(1);
    const auto names = RestoredNames(dir.path());
    ASSERT_EQ(names.size(), AppEventMgr::kMaxQueue);
    EXPECT_EQ(names.front(), "session_start") << "the event on its way stays";
    EXPECT_EQ(names[1], "e6") << "1000 kept: the one on its way and the newest 999";
    // The loop ends at i = kMaxQueue + 4, so this is e1004, the newest event.
    EXPECT_EQ(names.back(), name(AppEventMgr::kMaxQueue + 4));
    EXPECT_TRUE(run.h.LogContains("queue full (1000): dropped the oldest event e0"));
}

}  // namespace
