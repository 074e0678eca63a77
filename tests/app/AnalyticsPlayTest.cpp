// The analytics of a played game: the scripted player's first twenty minutes and its return the next
// day write every report into analytics.jsonl, each event as the reporting table lists it, with the
// first-session names on the first day and the plain ones after, and with levels that match the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/popup/SystemBrowser.h"
#include "harnok-sim/ScriptedPlayer.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/analytics/AnalyticsTable.h"
#include "support/TempDir.h"

namespace {

using harnok::ScriptedPlayer;
using Quellin::Global::GLOBAL;
using POPUP = ScriptedPlayer::POPUP;

std::vector<testsupport::AnalyticsEvent> EventsOf(ScriptedPlayer& p) {
    Quellin::Manager::AnalyticsMgr::Inst->Flush();
    return testsupport::ReadAnalytics((p.harness().dataDir() / "analytics.jsonl").string());
}

size_t CountOf(const std::vector<testsupport::AnalyticsEvent>& events, const std::string& name) {
    return static_cast<size_t>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}

TEST(AnalyticsPlay, APlayedDayAndTheReturnWriteEveryReportAsTheTableListsIt) {
    testsupport::TempDir tmp("analytics-play");
    const auto keep = tmp.path() / "save";
    std::vector<std::string> opened;
    Prj::Popup::SystemBrowser::SetOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    const core::DateTime evening = core::DateTime::FromCivil(2024, 3, 15, 19, 0, 0);
    size_t firstDay = 0;  // the events of the first day, which the kept data directory carries on
    {
        ScriptedPlayer p({.start = evening});
        ASSERT_TRUE(p.StepUntilScene("GameScene", 10));
        p.Play(20 * 60);
        ASSERT_TRUE(p.CloseAllPopups());
        ASSERT_TRUE(p.TapButton(p.FindButton("BtnSetup")));
        ASSERT_TRUE(p.WaitForPopup(POPUP::POPUP_CONFIG));
        ASSERT_TRUE(p.PressInPopup("BtnRate"));
        ASSERT_TRUE(p.PressInPopup("BtnMoregame"));
        ASSERT_TRUE(p.CloseAllPopups());

        const auto events = EventsOf(p);
        ASSERT_FALSE(events.empty());
        for (const auto& e : events) EXPECT_EQ(testsupport::CheckAgainstTable(e), "");
        EXPECT_EQ(events.front().name, "GAME_INSTALL");
        EXPECT_EQ(CountOf(events, "App_Launched"), 0u);
        // One report per purchase, with the level each one reached.
        EXPECT_EQ(CountOf(events, "Mental_LevelUp_F"), static_cast<size_t>(GLOBAL::MentalStat.iLevel - 1));
        EXPECT_EQ(CountOf(events, "Mental_LevelUp"), 0u);
        const auto lastMental = std::find_if(events.rbegin(), events.rend(),
                                             [](const auto& e) { return e.name == "Mental_LevelUp_F"; });
        ASSERT_NE(lastMental, events.rend());
        EXPECT_EQ(lastMental->props.at("GAME_LEVEL"), std::to_string(GLOBAL::MentalStat.iLevel));
        int muscleLevels = 0;
        for (const auto& m : GLOBAL::MuscleStat) muscleLevels += m.iLevel - 1;
        EXPECT_EQ(CountOf(events, "Muscle_LevelUp_F"), static_cast<size_t>(muscleLevels));
        EXPECT_GE(CountOf(events, "Select_Job_F"), 3u);
        EXPECT_GE(CountOf(events, "Home_LevelUp_F"), 1u);
        EXPECT_EQ(CountOf(events, "Accessed_App_Rating"), 1u);
        EXPECT_EQ(CountOf(events, "Accessed_More_Game"), 1u);
        EXPECT_EQ(opened.size(), 2u);
        // Times run with the play.
        EXPECT_LT(events.front().time, events.back().time);
        firstDay = events.size();
        ASSERT_TRUE(p.Leave(keep));
    }
    ScriptedPlayer p({.start = evening.AddHours(14), .restoreFrom = keep});
    ASSERT_TRUE(p.StepUntilScene("GameScene", 5));
    p.Play(60);
    auto events = EventsOf(p);
    ASSERT_GT(events.size(), firstDay);
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(firstDay));
    EXPECT_EQ(events.front().name, "App_Launched");
    for (const auto& e : events) {
        EXPECT_EQ(testsupport::CheckAgainstTable(e), "");
        EXPECT_EQ(e.name.find("_F"), std::string::npos) << e.name << " after the first launch";
    }
    Prj::Popup::SystemBrowser::SetOpener({});
}

}  // namespace
