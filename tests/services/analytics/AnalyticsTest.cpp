// The analytics reports in a headless scene: each operation's event name, "_F" variants in the first
// session, its properties and the common ones, checked against the table's transcription, read back
// from analytics.jsonl; and the launch event of a first and a later launch.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/GLOBAL.h"
#include "engine/files/DataDir.h"
#include "engine/harness/SceneHarness.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsBehaviours.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/analytics/AnalyticsTable.h"
#include "services/analytics/AnalyticsUploader.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestHttpServer.h"

namespace {

using Quellin::Global::GLOBAL;
using Quellin::Manager::AnalyticsMgr;
using Quellin::Platform::Analytics;
using testsupport::AnalyticsEvent;

// Boots a headless scene with the analytics behaviours, calls the reporting methods and reads the
// resulting events back from the run's analytics.jsonl. Boot fixes the first-launch flag before
// the scene exists, and a launch event is expected ahead of whatever a test reports, so the test's
// own events start at index 1. Events flushes the manager and then parses the file. The upload
// test at the end does without the fixture: it restarts a scene on one kept data directory and
// collects what reaches a local server.
class AnalyticsTest : public testing::Test {
protected:
    void Boot(bool firstLaunch) {
        // The reset has to precede the flag, so that the value chosen here is the one the scene
        // starts with.
        GLOBAL::ResetForTests();
        GLOBAL::bFirst = firstLaunch;
        engine::HarnessOptions o;
        o.scene = "AnalyticsScene";
        o.setup = [](engine::Engine& e) {
            Quellin::Platform::RegisterAnalyticsBehaviours(e.registry());
            e.templates().AddTemplate("Scenes/AnalyticsScene", R"({"children": [
                {"name": "Analytics", "behaviours": [{"class": "AnalyticsMgr"}, {"class": "Analytics"},
                                                     {"class": "FirebaseMgr"}]}]})");
        };
        h = std::make_unique<engine::SceneHarness>(o);
        // These frames let the behaviours start and the launch event go out before a test adds its
        // own; the indices used below rely on that order.
        h->StepFrames(3);
    }
    std::vector<AnalyticsEvent> Events() {
        // The file is read directly, so lines still waiting to be written must reach it first;
        // without the flush the counts could come up short.
        AnalyticsMgr::Inst->Flush();
        return testsupport::ReadAnalytics((h->dataDir() / "analytics.jsonl").string());
    }
    ~AnalyticsTest() override {
        // The scene is torn down while the globals still hold this run's values; only then are
        // they reset for the next test.
        h.reset();
        GLOBAL::ResetForTests();
    }
    std::unique_ptr<engine::SceneHarness> h;
};

TEST_F(AnalyticsTest, AFirstLaunchSendsGameInstallAndALaterOneAppLaunched) {
    for (bool first : {true, false}) {
        Boot(first);
        const auto events = Events();
        // One event in the second round as well shows that the later launch does not read the
        // first launch's lines.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, first ? "GAME_INSTALL" : "App_Launched");
        EXPECT_EQ(testsupport::CheckAgainstTable(events[0]), "");
        EXPECT_TRUE(h->LogContains(first ? "onGameInstall" : "onAppLaunch"));
    }
}

TEST_F(AnalyticsTest, EveryReportSendsItsTablesNameAndPropertiesFirstSessionNamesWhileTheFlagIsSet) {
    // One reporting call and what it must produce. Both names are equal where the report has no
    // first-session variant, and props lists just the event's own properties, since the common
    // ones are covered by the table check.
    struct Case {
        std::function<void(Analytics&)> report;
        const char* firstName;
        const char* laterName;
        std::map<std::string, std::string> props;
    };
    const std::vector<Case> cases = {
        {[](Analytics& a) { a.onMentalLevelUp(12); },
         "Mental_LevelUp_F",
         "Mental_LevelUp",
         {{"GAME_LEVEL", "12"}}},
        {[](Analytics& a) { a.onSkillLevelUp(2, 4); },
         "Skill_LevelUp_F",
         "Skill_LevelUp",
         {{"SKILL_TYPE", "2"}, {"GAME_LEVEL", "4"}}},
        {[](Analytics& a) { a.onMuscleLevelUp(7, 31); },
         "Muscle_LevelUp_F",
         "Muscle_LevelUp",
         {{"MUSCLE_TYPE", "7"}, {"GAME_LEVEL", "31"}}},
        {[](Analytics& a) { a.onJobSelect(3); }, "Select_Job_F", "Select_Job", {{"GAME_LEVEL", "3"}}},
        {[](Analytics& a) { a.onHomeLevelUp(5); }, "Home_LevelUp_F", "Home_LevelUp", {{"GAME_LEVEL", "5"}}},
        {[](Analytics& a) { a.onVehiclesLevelUp(6); },
         "Vehicles_LevelUp_F",
         "Vehicles_LevelUp",
         {{"GAME_LEVEL", "6"}}},
        {[](Analytics& a) { a.onTutoCompleted(9); }, "F_LEVEL_UP", "F_LEVEL_UP", {{"TUTO_IDX", "9"}}},
        {[](Analytics& a) { a.onMiniCompleted(1); },
         "MINIGAME_COMPELETED",
         "MINIGAME_COMPELETED",
         {{"MINI_TYPE", "1"}}},
        {[](Analytics& a) { a.onAppRatingAccessed(); }, "Accessed_App_Rating", "Accessed_App_Rating", {}},
        {[](Analytics& a) { a.onMoregameAccessed(); }, "Accessed_More_Game", "Accessed_More_Game", {}},
        {[](Analytics& a) { a.onShareToFacebook(); },
         "Attempted_Share",
         "Attempted_Share",
         {{"SharePlatform", "0"}}},
        {[](Analytics& a) { a.onShareToTwitter(); },
         "Attempted_Share",
         "Attempted_Share",
         {{"SharePlatform", "1"}}},
        {[](Analytics& a) { a.onShareToNative(); },
         "Attempted_Share",
         "Attempted_Share",
         {{"SharePlatform", "2"}}},
        {[](Analytics& a) { a.onSocialAuth(true); },
         "Attempted_Social_Auth",
         "Attempted_Social_Auth",
         {{"Platform_Name", "Unknown"}, {"Social_Auth_Succeed", "1"}}},
        {[](Analytics& a) { a.onGameRank(); }, "GAME_RANK", "GAME_RANK", {}},
        {[](Analytics& a) { a.onGameConfig(); }, "GAME_CONFIG", "GAME_CONFIG", {}},
        {[](Analytics& a) { a.onAppLikeAccessed(); }, "Accessed_Page_Like", "Accessed_Page_Like", {}},
        {[](Analytics& a) { a.onLeaderboardsAccessed(); },
         "Accessed_Leaderboards",
         "Accessed_Leaderboards",
         {}},
    };
    for (bool first : {true, false}) {
        Boot(first);
        // Inst is looked up after Boot because each Boot builds a new scene. The calls follow the
        // order of the cases, which is what lets events be matched to them by index.
        for (const Case& c : cases) c.report(*Analytics::Inst);
        const auto events = Events();
        // The 18 cases plus the launch event make 19 lines. A report that sent nothing, or sent
        // twice, stops the test here before the indices shift.
        ASSERT_EQ(events.size(), cases.size() + 1);  // after the launch event
        for (size_t i = 0; i < cases.size(); ++i) {
            const AnalyticsEvent& e = events[i + 1];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(e.name, first ? cases[i].firstName : cases[i].laterName);
            EXPECT_EQ(testsupport::CheckAgainstTable(e), "");
            // The table check compares property names but not these values. For onSkillLevelUp(2,
            // 4) swapped arguments would still give the right names; only this loop notices that
            // SKILL_TYPE is not "2".
            for (const auto& [k, v] : cases[i].props) EXPECT_EQ(e.props.at(k), v) << k;
        }
    }
}

TEST_F(AnalyticsTest, FirstGameStartAtMostOncePerRunAndTheCallersMapIsKeptUnderTheCommonOnes) {
    Boot(false);
    Analytics::Inst->onFirstGameStart();
    Analytics::Inst->onFirstGameStart();
    // The map tries to replace a common property. Stage must survive, while ClientGroup must come
    // out as the common "0".
    Analytics::Inst->onGameStart({{"Stage", "4"}, {"ClientGroup", "overwritten"}});
    const auto events = Events();
    // Launch, one F_GAME_START and Started_Play: a total of three proves that the repeated
    // onFirstGameStart sent nothing.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].name, "F_GAME_START");
    EXPECT_EQ(events[2].name, "Started_Play");
    EXPECT_EQ(events[2].props.at("Stage"), "4");
    EXPECT_EQ(events[2].props.at("ClientGroup"), "0");
}

TEST_F(AnalyticsTest, ElapsedTimeCountsUnscaledSecondsSinceTheStart) {
    Boot(false);
    // With the time scale at zero, scaled time stands still, so an ElapsedTime built on it would
    // stay near zero instead of following the ten seconds.
    h->engine().clock().SetTimeScale(0);
    h->StepSeconds(10);
    Analytics::Inst->onGameRank();
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // Boot's frames add a little to the ten seconds stepped here; the tolerance accepts 9.95 to
    // 10.15.
    EXPECT_NEAR(std::stod(events[1].props.at("ElapsedTime")), 10.05, 0.1);
}

}  // namespace

namespace {

// The uploader behind the manager: off without a URL; with one, the reports reach a real local server on
// the engine clock's interval, and what the first run could not send goes at the next start.
TEST(AnalyticsUpload, OffByDefaultOnWithAUrlPostingOnTheIntervalAndCatchingUpAtTheNextStart) {
    // The handler writes to these from the server's thread. They are declared before the server so
    // that they are destroyed after it.
    std::mutex mutex;
    std::vector<std::string> received;
    std::atomic<int> status{503};
    testsupport::TestHttpServer server;
    server.server().Post("/collect", [&](const httplib::Request& req, httplib::Response& res) {
        res.status = status.load();
        // A refused batch is not recorded, so received holds only events from accepted posts, in
        // order of arrival.
        if (res.status != 200) return;
        const auto batch = nlohmann::json::parse(req.body, nullptr, false);
        std::lock_guard lock(mutex);
        for (const auto& e : batch) received.push_back(e.value("event", ""));
    });
    server.Start();
    auto boot = [](std::filesystem::path dataDir) {
        engine::HarnessOptions o;
        o.scene = "UploadScene";
        o.setup = [dataDir](engine::Engine& e) {
            // An empty path keeps the harness's own directory. The two upload runs pass the same
            // one, which is how unsent events survive from one to the next.
            if (!dataDir.empty()) engine::DataDir::Set(dataDir);
            Quellin::Platform::RegisterAnalyticsBehaviours(e.registry());
            e.templates().AddTemplate("Scenes/UploadScene", R"({"children": [
                {"name": "Analytics", "behaviours": [{"class": "AnalyticsMgr"}, {"class": "Analytics"}]}]})");
        };
        return std::make_unique<engine::SceneHarness>(o);
    };
    GLOBAL::ResetForTests();
    {
        auto h = boot({});
        h->StepFrames(3);
        AnalyticsMgr::Inst->Flush();
        // This run has to come before the URL is set below: it shows that without one there is
        // neither an uploader nor a file of unsent events.
        EXPECT_EQ(AnalyticsMgr::Inst->uploader(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(h->dataDir() / "analytics_unsent.jsonl"));
    }
    testsupport::ScopedEnv url("HARNOK_ANALYTICS_URL", (server.Host() + "/collect").c_str());
    testsupport::ScopedEnv interval("HARNOK_ANALYTICS_INTERVAL", "2");
    testsupport::TempDir keep("analytics-keep");
    {
        auto h = boot(keep.path());
        h->StepFrames(3);
        Analytics::Inst->onGameRank();
        // Real seconds pass in play between a report and the next post; the fast-forward waits for
        // the workers instead.
        h->StepSeconds(1);
        // The events must have got through the workers before time moves on. The steps so far come
        // to a little over 1 s, short of the 2 s interval; the next 1.5 s crosses it and triggers
        // the post.
        AnalyticsMgr::Inst->Flush();
        h->StepSeconds(1.5);  // one post, refused by the server
        AnalyticsMgr::Inst->Flush();
        EXPECT_GE(AnalyticsMgr::Inst->uploader()->FailedPosts(), 1u);
    }
    // The server accepts from here on, before the second run starts, so that run's first post can
    // deliver what the 503 left behind.
    status = 200;
    {
        auto h = boot(keep.path());  // the next start sends what waited at once
        h->StepSeconds(1);
        AnalyticsMgr::Inst->Flush();
        h->StepSeconds(1.5);  // and this run's launch on the interval
        AnalyticsMgr::Inst->Flush();
    }
    std::lock_guard lock(mutex);
    // The first two are the refused run's events in their original order, the third is the second
    // run's launch. Both launches say GAME_INSTALL because the globals are not reset between the
    // runs. A lost or repeated event would change the list.
    EXPECT_EQ(received, (std::vector<std::string>{"GAME_INSTALL", "GAME_RANK", "GAME_INSTALL"}));
    GLOBAL::ResetForTests();
}

}  // namespace
