// The designers' balance run: what it writes for each kind of player, and how it measures gaps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harnok-sim/BalanceSim.h"
#include "support/TempDir.h"

namespace {

using harnok::BalanceReport;

// A file that cannot be opened gives an empty vector, which the size checks then catch.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Splits at every comma, with no quoting. An empty last field is dropped: "a,b," gives two fields.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    return out;
}

TEST(BalanceReport, LongestGapCountsFromTheStartAndToTheEndOfTheWindow) {
    const BalanceReport r{{{10, "mental 2"}, {70, "mental 3"}, {75, "job 0"}, {200, "home 1"}}};
    // The gaps are 10, 60, 5 and 25 (75 to the window's end); the purchase at 200 lies outside.
    EXPECT_DOUBLE_EQ(r.LongestGapWithin(100), 60);   // 10 -> 70
    EXPECT_DOUBLE_EQ(r.LongestGapWithin(190), 115);  // 75 -> the window's end
    EXPECT_DOUBLE_EQ(r.LongestGapWithin(5), 5);      // nothing bought yet
    // With no purchases the whole window is one gap.
    EXPECT_DOUBLE_EQ(BalanceReport{}.LongestGapWithin(600), 600);
}

TEST(BalanceRun, BuyerWritesAMinuteByMinuteCourseEveryPurchaseAndASummary) {
    const testsupport::TempDir dir("balance");
    // The length is in hours: 10.0 / 60 is ten minutes, which gives the eleven rows expected
    // below.
    const BalanceReport r = harnok::RunBalanceTo(dir.path(), 10.0 / 60, "buyer");

    const auto economy = Lines(dir / "economy.csv");
    ASSERT_EQ(economy.size(), 1u + 11u) << "a header and the minutes 0 to 10";
    EXPECT_EQ(Fields(economy[0])[0], "minute");
    const auto last = Fields(economy.back());
    // Fatal on a mismatch, since the checks below read columns by index.
    ASSERT_EQ(last.size(), Fields(economy[0]).size());
    EXPECT_EQ(last[0], "10");
    EXPECT_GT(std::stoi(last[5]), 1) << "the mental level rose";
    EXPECT_GE(std::stoi(last[8]), 0) << "a job was taken";
    // The last row's column 11 is a running total, so it has to equal the purchases of the whole
    // run.
    EXPECT_EQ(std::stoul(last[11]), r.purchases.size());

    const auto bought = Lines(dir / "purchases.csv");
    ASSERT_EQ(bought.size(), 1u + r.purchases.size());
    // Also makes sure that bought[1], the first row after the header, exists.
    ASSERT_GT(r.purchases.size(), 20u);
    EXPECT_EQ(Fields(bought[1])[1], "mental 2") << "fifteen taps buy the second mental level first";
    // Starts at 1 to compare each purchase with the one before; equal times are allowed.
    for (size_t i = 1; i < r.purchases.size(); ++i)
        ASSERT_LE(r.purchases[i - 1].seconds, r.purchases[i].seconds) << "purchases in time order";
    // 600 seconds cover the full ten-minute run, so the stretch after the last purchase counts
    // too.
    EXPECT_LT(r.LongestGapWithin(600), 60) << "a new player buys something at least every minute";

    std::ifstream summary(dir / "summary.txt");
    const std::string text((std::istreambuf_iterator<char>(summary)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("job 0"), std::string::npos) << text;
    EXPECT_NE(text.find("Longest gap between purchases in the first 10 minutes"), std::string::npos);
    EXPECT_NE(Lines(dir / "plots.gp").size(), 0u);
}

TEST(BalanceRun, IdleAndTappingPlayersBuyNothingAndOnlyTheTapperEarns) {
    for (const char* player : {"idle", "tapper"}) {
        SCOPED_TRACE(player);
        const testsupport::TempDir dir("balance");
        // Two minutes are 120 seconds, so the tapper's 5 taps a second make the 600 expected in
        // column 1.
        const BalanceReport r = harnok::RunBalanceTo(dir.path(), 2.0 / 60, player);
        EXPECT_TRUE(r.purchases.empty());
        const auto last = Fields(Lines(dir / "economy.csv").back());
        const bool taps = std::string(player) == "tapper";
        EXPECT_EQ(last[1], taps ? "600" : "0") << "five taps a second for two minutes, one energy each";
    }
    const testsupport::TempDir dir("balance");
    // An unknown player name has to throw rather than fall back to one of the known kinds.
    EXPECT_THROW(harnok::RunBalanceTo(dir.path(), 1, "robot"), std::runtime_error);
}

}  // namespace
