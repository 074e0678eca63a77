// The reporter against a real event server on 127.0.0.1: what arrives (method, headers, body), and the
// transport's answers when the server fails, is too slow, or is not there.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/files/DataDir.h"
#include "engine/harness/SceneHarness.h"
#include "sdk/appevent/AppEventLogHandler.h"
#include "sdk/appevent/AppEventMgr.h"
#include "services/http/CurlHttpPut.h"
#include "support/TempDir.h"

namespace {

using namespace Tarvik::AppEvent;
using Quellin::Platform::MakeCurlHttpPut;
using namespace std::chrono_literals;

// Copies of the request parts the tests check. They are copied because the handler sees the
// request only by reference. A header the client did not send is recorded as an empty string.
struct Received {
    std::string method, contentType, apiKey, body;
};

// Handlers run on httplib's threads while the test thread changes the settings and reads the
// record. So status and delayMs are atomic and can be changed between requests, and received_ is
// touched only under mutex_.
class EventServer {
public:
    std::atomic<int> status{200};
    // Zero means the handler answers without sleeping.
    std::atomic<int> delayMs{0};

    EventServer() {
        server_.Put("/api/appevent", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The request is recorded before the delay and the lock is released before the
                // sleep. So a request the client gives up on still counts as received, and
                // Received_() is not held up by a slow answer.
                std::lock_guard lock(mutex_);
                received_.push_back({req.method, req.get_header_value("Content-Type"),
                                     req.get_header_value("x-api-key"), req.body});
            }
            if (const int d = delayMs.load()) std::this_thread::sleep_for(std::chrono::milliseconds(d));
            res.status = status.load();
            res.set_content(res.status < 400 ? "stored" : "try later", "text/plain");
        });
        // Binding happens on the test's thread, so port_ is known before the listening thread
        // starts and Url() is usable once the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Polls for at most 500 times 2 ms, about one second, because listening begins on the
        // other thread.
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(2ms);
    }
    ~EventServer() { Stop(); }
    // A test may call this early and the destructor calls it again; the joinable() check keeps the
    // second call from joining twice.
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url() const { return Host() + "/api/appevent"; }
    std::vector<Received> Received_() {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<Received> received_;
};

// Waits (in wall time, bounded) for the worker thread's answer.
bool WaitDone(const HttpReply& r, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!r.IsDone() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(2ms);
    // Asks once more after the loop, so a reply that finishes right at the limit still counts. A
    // timeout is returned as false, which is why callers assert on it before they read the reply's
    // fields.
    return r.IsDone();
}

TEST(CurlHttpPut, SendsAPutWithTheBodyAndHeadersAndReadsTheAnswer) {
    EventServer server;
    auto put = MakeCurlHttpPut();
    auto r = put->Put(server.Url(), R"({"ev_name":"session_start"})",
                      {{"Content-Type", "application/json"}, {"x-api-key", "k123"}}, 5);
    ASSERT_TRUE(WaitDone(*r));
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, "stored");
    const auto got = server.Received_();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "PUT");
    EXPECT_EQ(got[0].contentType, "application/json");
    EXPECT_EQ(got[0].apiKey, "k123");
    EXPECT_EQ(got[0].body, R"({"ev_name":"session_start"})");
}

TEST(CurlHttpPut, AnErrorStatusASlowServerAndNoServerAreFailures) {
    EventServer server;
    auto put = MakeCurlHttpPut();
    server.status = 500;
    auto failed = put->Put(server.Url(), "{}", {}, 5);
    ASSERT_TRUE(WaitDone(*failed));
    EXPECT_FALSE(failed->ok);
    EXPECT_EQ(failed->error, "HTTP 500");

    server.status = 200;
    // The server would answer 200 after 1.5 s, but the request below allows only 1 s, so the
    // failure can come from the timeout alone.
    server.delayMs = 1500;
    auto slow = put->Put(server.Url(), "{}", {}, 1);
    ASSERT_TRUE(WaitDone(*slow));
    EXPECT_FALSE(slow->ok) << "an answer after the timeout is a failure";
    EXPECT_FALSE(slow->error.empty());

    server.delayMs = 0;
    const std::string url = server.Url();
    // Once the server is stopped nothing listens on that port, so this request fails without
    // reaching any handler.
    server.Stop();
    auto down = put->Put(url, "{}", {}, 2);
    ASSERT_TRUE(WaitDone(*down));
    EXPECT_FALSE(down->ok);
    EXPECT_FALSE(down->error.empty());
}

TEST(AppEventReporterOverHttp, AServerThatFailsAndRecoversGetsTheEventOnceStoredInOrder) {
    EventServer server;
    server.status = 500;
    // Declared before the harness, so the folder is removed only after the harness is gone.
    const testsupport::TempDir dir("appevent-http");
    engine::HarnessOptions o;
    o.scene = "";
    engine::SceneHarness h(o);
    engine::DataDir::Set(dir.path());
    AppEventSettings s;
    s.liveHost = server.Host();
    s.appId = s.keyAppId = "com.harnok.game";
    s.apiKeyAos = "Qm7tRw2LpZx9HcV4nKd8YsJf3GbT6aUe";
    s.timeoutSeconds = 2;
    AppEventMgr::UseSettings(s);
    AppEventMgr::UseTransport(MakeCurlHttpPut());
    AppEventMgr::Initialize("device-7", std::make_shared<Prj::Util::AppEventLogHandler>());
    AppEventMgr::PurchaseEvent(std::vector<EvParam>{{"price", 100}});

    // Frames run while the worker waits for the server; the game never waits for it.
    const auto stepUntil = [&](auto done) {
        // The limit is 15 s of real time, since the answer comes over a real socket. The 1 ms
        // sleep after each frame gives the worker thread time to run.
        const auto end = std::chrono::steady_clock::now() + 15s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            h.StepFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        return done();
    };
    // The failure must be seen before the status changes. Otherwise the first attempt could
    // already get a 200 and there would be no retry to check.
    ASSERT_TRUE(stepUntil([&] { return h.LogContains("Res: HTTP 500"); }));
    server.status = 200;
    h.StepSeconds(3.1);  // the first retry
    // An empty send list means both events have been dealt with, so the server's record is
    // complete when it is read below.
    ASSERT_TRUE(stepUntil([&] { return AppEventMgr::InstanceOrNull()->_sendDataList.empty(); }));

    const auto got = server.Received_();
    ASSERT_EQ(got.size(), 3u) << "the failed attempt, then the two events once each";
    EXPECT_EQ(nlohmann::json::parse(got[0].body)["ev_name"], "session_start");
    EXPECT_EQ(got[1].body, got[0].body) << "the same head is sent again";
    const auto purchase = nlohmann::json::parse(got[2].body);
    EXPECT_EQ(purchase["ev_name"], "purchase");
    EXPECT_EQ(purchase["params"][0]["numeric_value"], 100.0);
    for (const auto& r : got) EXPECT_EQ(r.apiKey, "Qm7tRw2LpZx9HcV4nKd8YsJf3GbT6aUe");
    // Settings and transport are static and outlive the test, so both are put back for the tests
    // that follow.
    AppEventMgr::UseSettings(std::nullopt);
    AppEventMgr::UseTransport(nullptr);
}

}  // namespace
