// Timelines on a fake millisecond tick: start, end, restart, printing, sorting, tags and the 31-bit wrap.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/log/Log.h"
#include "sdk/util/TimelineManager.h"

namespace {

using Tarvik::Util::TimelineManager;

// Exercises timelines on a clock that moves when a test adds to tick, so the expected times are
// exact. Times are counted from the tick at construction: 5000 on the clock reads as 0, and 5250
// as 250. Tests start timelines, advance the tick, end or print them, and then check the getters
// or the captured log. The log is where printed output arrives, so its last line shows what the
// latest print produced.
class TimelineManagerTest : public testing::Test {
protected:
    // Declared before tm because members are initialised in this order and tm's callback reads it.
    uint32_t tick = 5000;
    TimelineManager tm{[this] { return tick; }};
    core::LogCapture log;
};

// A start time of 0 counts as not running, so "a" does not run although it was started. Ten
// milliseconds later "b" starts at 10 and does.
TEST_F(TimelineManagerTest, StartedInTheConstructionMillisecondIsNeverRunning) {
    tm.StartTimeline("a", {});
    EXPECT_EQ(tm.GetStartTime("a"), 0);
    EXPECT_FALSE(tm.IsRunning("a"));
    tick += 10;
    tm.StartTimeline("b", {});
    EXPECT_TRUE(tm.IsRunning("b"));
}

TEST_F(TimelineManagerTest, RunningElapsedIsMinusStartAndPrintingEndsIt) {
    tick += 250;
    tm.StartTimeline("load", {"boot"});
    tick += 1500;
    // The end time is still 0 while running, so end minus start gives 0 - 250.
    EXPECT_EQ(tm.GetElapsedTime("load"), -250);
    tm.PrintTimeline("load");
    // Printing a single running timeline ends it at the current tick: 250 + 1500 = 1750, a span of
    // 1.5 seconds.
    EXPECT_EQ(tm.GetEndTime("load"), 1750);
    EXPECT_FALSE(tm.IsRunning("load"));
    EXPECT_TRUE(log.Contains("[load]\nElapsedTime: 1.5 secs\nStartTime: 250\nEndTime: 1750"));
}

TEST_F(TimelineManagerTest, UnknownIdsAnswerMinusOneFalseOrNothing) {
    EXPECT_FALSE(tm.DoesExist("x"));
    EXPECT_FALSE(tm.IsRunning("x"));
    EXPECT_EQ(tm.GetStartTime("x"), -1);
    EXPECT_EQ(tm.GetEndTime("x"), -1);
    EXPECT_EQ(tm.GetElapsedTime("x"), -1);
    // Ending or printing an unknown id neither creates it nor writes to the log.
    tm.EndTimeline("x");
    tm.PrintTimeline("x");
    EXPECT_FALSE(tm.DoesExist("x"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TimelineManagerTest, RestartReplacesTagsAndByTagsFiltersInStartOrder) {
    tick += 30;
    tm.StartTimeline("late", {"net", "ads"});
    tick += 1;
    tm.StartTimeline("early", {"net"});
    tm.StartTimeline("late", {"ui"});  // restarted: starts after "early" now, tags replaced
    tick += 9;
    tm.EndTimeline("early");
    tm.PrintTimelineByTags({"net"});
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().text.find("[early]"), std::string::npos);
    EXPECT_EQ(log.Lines().back().text.find("[late]"), std::string::npos);
    // "ads" went away when "late" was restarted with new tags, so nothing matches and the message
    // stands in for the list.
    tm.PrintTimelineByTags({"ads"});
    EXPECT_EQ(log.Lines().back().text, "Couldn't get proper timelines with the tags.");
    // No tags means no filter: both timelines are printed.
    tm.PrintTimelineByTags({});
    const std::string all = log.Lines().back().text;
    // Both start times are 31 after the restart, so this also fixes the order of a tie: "early"
    // stays in front. Its end time is 31 + 9 = 40.
    EXPECT_LT(all.find("[early]"), all.find("[late]"));
    EXPECT_NE(all.find("EndTime: 40\n\n"), std::string::npos);  // blocks end with an empty line
    EXPECT_TRUE(tm.IsRunning("late"));                          // printed by tags, not ended
}

TEST_F(TimelineManagerTest, DisabledIgnoresStartsAndEnds) {
    tick += 5;
    tm.StartTimeline("a", {});
    tm.DisableTimeline();
    EXPECT_TRUE(tm.IsDisabled());
    tick += 5;
    tm.EndTimeline("a");
    tm.StartTimeline("b", {});
    // The end was ignored, so the end time keeps its 0. Clear, unlike starts and ends, still works
    // while disabled.
    EXPECT_EQ(tm.GetEndTime("a"), 0);
    EXPECT_FALSE(tm.DoesExist("b"));
    tm.Clear();
    EXPECT_FALSE(tm.DoesExist("a"));
}

// The start is 0x7FFFFF10 - 0x7FFFFF00 = 0x10. The end tick 0x80000110 is masked to 0x110, far
// below the start tick, so the span comes out negative.
TEST(TimelineManager, AWrapOfThe31BitTickGivesANegativeSpanUncorrected) {
    uint32_t tick = 0x7FFFFF00u;
    TimelineManager tm([&] { return tick; });
    tick += 0x10;
    tm.StartTimeline("w", {});
    tick += 0x200;  // past 0x7FFFFFFF: the masked tick starts again near 0
    tm.EndTimeline("w");
    EXPECT_LT(tm.GetElapsedTime("w"), 0);
    EXPECT_GE(tm.GetStartTime("w"), 0);
}

}  // namespace
