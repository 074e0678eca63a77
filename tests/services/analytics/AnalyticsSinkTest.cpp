// The analytics file and the uploader: lines in order and rotated at the size limit with nothing lost;
// the uploader against a real HTTP server on 127.0.0.1 (taking the batch, 500, slow beyond its timeout,
// down), keeping unsent events across runs and dropping none of them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsUploader.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

namespace {

using Quellin::Manager::AnalyticsLog;
using Quellin::Manager::AnalyticsUploader;

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Event(int n) {
    return nlohmann::json{{"event", "E"}, {"n", n}}.dump();
}

TEST(AnalyticsLog, AppendsLinesInOrderAndRotatesAtTheLimitLosingNone) {
    testsupport::TempDir dir("analytics-log");
    const auto file = dir.path() / "analytics.jsonl";
    {
        AnalyticsLog log(file, 200);
        for (int i = 0; i < 40; ++i) log.Append(Event(i));
        log.Flush();
        EXPECT_LE(std::filesystem::file_size(file), 200u);
        EXPECT_TRUE(std::filesystem::exists(log.RotatedFile()));
    }
    // The newest lines are in the file, the ones before them in the rotated file, in order.
    auto rotated = Lines(dir.path() / "analytics.1.jsonl");
    const auto current = Lines(file);
    rotated.insert(rotated.end(), current.begin(), current.end());
    ASSERT_GE(rotated.size(), current.size());
    const int first = 40 - static_cast<int>(rotated.size());
    for (size_t i = 0; i < rotated.size(); ++i) EXPECT_EQ(rotated[i], Event(first + static_cast<int>(i)));
    EXPECT_EQ(current.back(), Event(39));
}

TEST(AnalyticsLog, AnUnwritableFileIsLoggedOnceAndAppendingGoesOn) {
    core::LogCapture log;
    testsupport::TempDir dir("analytics-log");
    {
        AnalyticsLog sink(dir.path() / "missing" / "analytics.jsonl");
        for (int i = 0; i < 5; ++i) sink.Append(Event(i));
        sink.Flush();
    }
    EXPECT_EQ(log.Count("analytics: cannot write"), 1u);
}

// A collecting server: answers each post as `status` says, or too late when `delayMs` is set.
class Collector {
public:
    Collector() {
        http.server().Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
            if (const int delay = delayMs.load()) {
                // Answers long after the client gave up; what it would have taken is not counted.
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                return;
            }
            std::lock_guard lock(mutex);
            ++posts;
            res.status = status.load();
            if (res.status != 200) return;
            const auto batch = nlohmann::json::parse(req.body, nullptr, false);
            if (!batch.is_array()) {
                res.status = 400;
                return;
            }
            for (const auto& e : batch) received.push_back(e.dump());
            res.set_content("not json at all", "text/plain");  // the answer's body is not read
        });
        http.Start();
    }
    std::string Url() const { return http.Host() + "/events"; }
    std::vector<std::string> Received() {
        std::lock_guard lock(mutex);
        return received;
    }

    std::atomic<int> status{200}, delayMs{0};
    std::mutex mutex;
    std::vector<std::string> received;
    int posts = 0;
    testsupport::TestHttpServer http;  // last: stopped before what its handler writes goes
};

class UploaderTest : public testing::Test {
protected:
    testsupport::TempDir dir{"analytics-up"};
    std::filesystem::path spool = dir.path() / "analytics_unsent.jsonl";
    Collector server;
    core::LogCapture log;
};

TEST_F(UploaderTest, AKickPostsOneBatchAndTakesItOffTheSpool) {
    AnalyticsUploader up(server.Url(), spool, 4);
    for (int i = 0; i < 6; ++i) up.Enqueue(Event(i));
    up.WaitIdle();
    EXPECT_EQ(Lines(spool).size(), 6u);  // kept before anything is sent
    up.Kick();
    up.WaitIdle();
    EXPECT_EQ(server.Received().size(), 4u);
    EXPECT_EQ(Lines(spool).size(), 2u);
    up.Kick();
    up.WaitIdle();
    const auto got = server.Received();
    ASSERT_EQ(got.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(got[static_cast<size_t>(i)], Event(i));
    EXPECT_TRUE(Lines(spool).empty());
}

TEST_F(UploaderTest, AFailingSlowOrDeadServerKeepsEveryEventForTheNextTry) {
    struct Case {
        const char* what;
        int status, delayMs;
        bool dead;
    };
    for (const Case& c : {Case{"500", 500, 0, false}, Case{"slow beyond the timeout", 200, 1500, false},
                          Case{"down", 200, 0, true}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(spool);
        server.status = c.status;
        server.delayMs = c.delayMs;
        const size_t before = server.Received().size();
        {
            AnalyticsUploader up(c.dead ? testsupport::TestHttpServer::DeadHost() + "/events" : server.Url(),
                                 spool, 50, 300);
            for (int i = 0; i < 3; ++i) up.Enqueue(Event(i));
            up.Kick();
            up.WaitIdle();
            EXPECT_EQ(up.FailedPosts(), 1u);
        }
        EXPECT_EQ(Lines(spool).size(), 3u);
        // The next run, with the server answering again, sends them all once.
        server.status = 200;
        server.delayMs = 0;
        AnalyticsUploader next(server.Url(), spool, 50, 2000);
        next.Kick();
        next.WaitIdle();
        EXPECT_EQ(server.Received().size() - before, 3u);
        EXPECT_TRUE(Lines(spool).empty());
    }
}

TEST_F(UploaderTest, ADamagedSpoolLineIsLeftOutAndTheRestSent) {
    {
        std::ofstream out(spool);
        out << Event(1) << "\n{\"event\":\"cut sho\n" << Event(2) << "\n";
    }
    AnalyticsUploader up(server.Url(), spool, 50);
    up.Kick();
    up.WaitIdle();
    EXPECT_EQ(server.Received(), (std::vector<std::string>{Event(1), Event(2)}));
    EXPECT_TRUE(log.Contains("1 damaged lines left out"));
    EXPECT_TRUE(Lines(spool).empty());
}

}  // namespace
