// The consent manager through a fake prompt and its configuration request against a real HTTP server on
// 127.0.0.1: what the server's answers mean, the form that is sent, the count-up across launches, and
// answers handed over only in Tick.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/log/Log.h"
#include "engine/files/Preferences.h"
#include "services/consent/AppTrackingTransparencyManager.h"
#include "services/consent/FakeTrackingPrompt.h"
#include "services/consent/MockUpAppTrackingTransparencyManager.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

namespace {

using namespace Tarvik::ATT;
using testsupport::FakeTrackingPrompt;
using testsupport::PollUntil;

// Drives the consent manager from start-up to the player's answer, with a scripted HTTP server for
// the configuration and a fake for the system prompt. A Mode picks the server's reply; the
// fixture's Make builds a manager on the shared preferences and prompt, and InitializeAndWait
// ticks it until the configuration has answered. Tests then count up, request, and answer the
// fake. Replies that arrive from outside the frame loop reach the caller in Tick, so a test must
// tick before expecting them.
enum class Mode { Enabled, Disabled, Error500, Slow, Garbage, NoReturnData };

class ConsentServer {
public:
    explicit ConsentServer(Mode mode) {
        http.server().Post(
            AppTrackingTransparencyServerRequest::kPath,
            [this, mode](const httplib::Request& req, httplib::Response& res) {
                ++hits;
                // Keeps the raw form field of the latest request, so a test can parse exactly what
                // was sent.
                packet = req.get_param_value("packet_param");
                switch (mode) {
                    case Mode::Enabled:
                        res.set_content(R"({"return_code":"0","return_data":{"ATT_ENABLE":1}})",
                                        "application/json");
                        break;
                    case Mode::Disabled:
                        res.set_content(R"({"return_code":"0","return_data":{"ATT_ENABLE":0}})",
                                        "application/json");
                        break;
                    case Mode::Error500:
                        // The body still says enabled, so the case fails if the manager reads it
                        // without looking at the status.
                        res.status = 500;
                        res.set_content(R"({"return_data":{"ATT_ENABLE":1}})", "application/json");
                        break;
                    case Mode::Slow:
                        // Well beyond the 300 ms timeout that the test of these modes gives its
                        // manager, so the client gives up first.
                        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                        res.set_content(R"({"return_data":{"ATT_ENABLE":1}})", "application/json");
                        break;
                    case Mode::Garbage:
                        res.set_content("<html>oops", "text/html");
                        break;
                    case Mode::NoReturnData:
                        res.set_content(R"({"return_code":"0"})", "application/json");
                        break;
                }
            });
        http.Start();
    }
    std::string Packet() {
        std::lock_guard lock(mutex);
        return packet;
    }

    std::atomic<int> hits{0};
    std::mutex mutex;
    std::string packet;
    testsupport::TestHttpServer http;  // last: stopped before what its handler writes goes
};

class ConsentTest : public testing::Test {
protected:
    // Each call gives a fresh manager with its own request object on the same prompt and
    // preferences, which is how a test plays a new launch.
    std::unique_ptr<AppTrackingTransparencyManager> Make(const std::string& host, long timeoutMs = 3000) {
        return std::make_unique<AppTrackingTransparencyManager>(
            prompt, prefs, std::make_unique<AppTrackingTransparencyServerRequest>(host, timeoutMs));
    }
    // Initialises and ticks until the configuration has answered.
    bool InitializeAndWait(AppTrackingTransparencyManager& m) {
        bool done = false;
        m.Initialize([&] { done = true; });
        // Tick runs as part of the polling because the completion is delivered from there; waiting
        // without it would never see done become true.
        return PollUntil([&] { return done; }, [&] { m.Tick(); });
    }

    testsupport::TempDir dir{"consent"};
    engine::Preferences prefs{dir.path() / "prefs.json"};
    std::shared_ptr<FakeTrackingPrompt> prompt = std::make_shared<FakeTrackingPrompt>();
    core::LogCapture log;
};

TEST_F(ConsentTest, TheServersAnswerEnablesThePromptOnlyWhenItFinishedWithAttEnable1) {
    struct Case {
        Mode mode;
        bool enabled;
        bool errorLogged;
    };
    // Two kinds of "not enabled" are told apart. Disabled and NoReturnData are readable answers
    // and log nothing, while a 500, a timeout and an unparsable body must also leave an error in
    // the log.
    for (const Case& c : {Case{Mode::Enabled, true, false}, Case{Mode::Disabled, false, false},
                          Case{Mode::Error500, false, true}, Case{Mode::Slow, false, true},
                          Case{Mode::Garbage, false, true}, Case{Mode::NoReturnData, false, false}}) {
        // The capture belongs to the fixture and spans all rounds; an error left from one mode
        // would otherwise count against the next.
        log.Clear();
        ConsentServer server(c.mode);
        auto m = Make(server.http.Host(), 300);
        ASSERT_TRUE(InitializeAndWait(*m)) << static_cast<int>(c.mode);
        EXPECT_EQ(m->IsEnabled(), c.enabled) << static_cast<int>(c.mode);
        EXPECT_EQ(log.Contains("consent configuration"), c.errorLogged) << static_cast<int>(c.mode);
        EXPECT_EQ(server.hits.load(), 1);
        // Fails only if a prompt is offered while the configuration is not enabled. An enabled
        // manager may return either value here.
        EXPECT_FALSE(m->CountUpToRequest() && !c.enabled);
    }
}

TEST_F(ConsentTest, SendsTheGameIndexAndVersionAsOneFormFieldToTheFixedPath) {
    ConsentServer server(Mode::Enabled);
    auto m = Make(server.http.Host());
    ASSERT_TRUE(InitializeAndWait(*m));
    // Parsing without exceptions turns a malformed packet into a value that fails the comparison
    // instead of throwing. Both numbers are expected as strings.
    const auto packet = nlohmann::json::parse(server.Packet(), nullptr, false);
    EXPECT_EQ(packet, (nlohmann::json{{"game_index", "6"}, {"game_version", "103"}}));
}

TEST_F(ConsentTest, AServerThatIsDownOrNoHostAnswersDisabledAndRequestAnswersAtOnce) {
    for (const std::string& host : {testsupport::TestHttpServer::DeadHost(), std::string("http://")}) {
        auto m = Make(host, 1000);
        ASSERT_TRUE(InitializeAndWait(*m));
        EXPECT_FALSE(m->IsEnabled());
        EXPECT_FALSE(m->CountUpToRequest());
        bool answered = false;
        // With the prompt disabled, the callback must run inside Request itself, as no Tick
        // follows, and the system prompt must stay untouched.
        m->Request([&] { answered = true; });
        EXPECT_TRUE(answered);
        EXPECT_EQ(prompt->prompts, 0);
    }
}

TEST_F(ConsentTest, AStatusDecidedAtStartUpNeverSendsTheRequest) {
    ConsentServer server(Mode::Enabled);
    // Set before the manager is made, so the decision is already there at start-up. The server
    // would enable the prompt if asked, which leaves the status as the only reason for refusing.
    prompt->status = TrackingStatus::DENIED;
    auto m = Make(server.http.Host());
    bool done = false;
    m->Initialize([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(m->IsDetermined());
    // Gives a request sent by mistake from another thread time to arrive, so that the zero hits
    // below mean something.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    m->Tick();
    EXPECT_EQ(server.hits.load(), 0);
    EXPECT_FALSE(m->CountUpToRequest());
}

TEST_F(ConsentTest, EveryThirdCountUpOffersThePromptCountedAcrossLaunchesUntilAnswered) {
    ConsentServer server(Mode::Enabled);
    std::vector<bool> offers;
    for (int launch = 0; launch < 4; ++launch) {
        auto m = Make(server.http.Host());  // a new launch: same stored preferences
        ASSERT_TRUE(InitializeAndWait(*m));
        for (int ad = 0; ad < 2; ++ad) offers.push_back(m->CountUpToRequest());
    }
    // Four launches with two count-ups each make eight. The 3rd and 6th offer the prompt, at
    // indices 2 and 5, although each falls in a different launch from the count before or after
    // it.
    EXPECT_EQ(offers, (std::vector<bool>{false, false, true, false, false, true, false, false}));
    // After eight count-ups the stored value is 2, not 8: the count starts over with each offer,
    // so one more reaches the third again.
    EXPECT_EQ(prefs.GetInt("ATTRequestCount"), 2);

    auto m = Make(server.http.Host());
    ASSERT_TRUE(InitializeAndWait(*m));
    ASSERT_TRUE(m->CountUpToRequest());  // the 9th
    bool answered = false;
    m->Request([&] { answered = true; });
    std::thread player([&] { prompt->Answer(TrackingStatus::AUTHORIZED); });  // off the frame loop
    // Joining first makes sure the answer has been given, so the callback is still unanswered
    // because it waits for Tick and not because the thread is late.
    player.join();
    EXPECT_FALSE(answered);  // handed over in the next Tick
    m->Tick();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(m->IsDetermined());
    const int stored = prefs.GetInt("ATTRequestCount");
    // Five count-ups span more than a full round of three, so a manager still counting would make
    // an offer or change the stored value.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(m->CountUpToRequest());
    EXPECT_EQ(prefs.GetInt("ATTRequestCount"), stored);
}

TEST_F(ConsentTest, ASecondRequestWhileOneIsPendingAnswersAtOnceWithoutASecondPrompt) {
    ConsentServer server(Mode::Enabled);
    auto m = Make(server.http.Host());
    ASSERT_TRUE(InitializeAndWait(*m));
    int first = 0, second = 0;
    m->Request([&] { ++first; });
    m->Request([&] { ++second; });
    // The second caller is answered inside its own Request, while the first stays pending until
    // the prompt is answered.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(prompt->prompts, 1);
    prompt->Answer(TrackingStatus::DENIED);
    m->Tick();
    // Another Tick after the delivery shows that the callback is let go once used; first would
    // otherwise reach 2.
    m->Tick();
    EXPECT_EQ(first, 1);
}

TEST(MockUpAppTrackingTransparencyManager, AsksNothingAndAnswersAtOnce) {
    core::LogCapture log;
    MockUpAppTrackingTransparencyManager m;
    bool init = false, requested = false;
    m.Initialize([&] { init = true; });
    EXPECT_TRUE(init);
    EXPECT_FALSE(m.IsDetermined());
    EXPECT_FALSE(m.IsEnabled());
    // Unlike the real manager, the mock offers a request on the first count-up even though it
    // reports itself as not enabled.
    EXPECT_TRUE(m.CountUpToRequest());
    m.Request([&] { requested = true; });
    EXPECT_TRUE(requested);
    EXPECT_TRUE(log.Contains("Request App Tracking Transparency (ATT)"));
}

}  // namespace
