#pragma once
// `harnok-sim balance --hours H --player idle|tapper|buyer --out DIR`: plays the economy headless for H
// hours of game time and writes, for designers:
//   DIR/economy.csv    one row a minute: balances, incomes, levels, job, home, vehicle, purchases
//   DIR/purchases.csv  every purchase with its time and the gap since the one before
//   DIR/summary.txt    the time to each milestone, the longest gap of the first ten minutes and the
//                      gaps of the first hour (also printed)
//   DIR/plots.gp       a gnuplot script, and the PNG plots it draws when gnuplot is installed:
//                      economy.png (energy and money, log scale), levels.png, progress.png, gaps.png
// The written balance is what is measured; nothing here changes a rule.
#include <filesystem>
#include <string>
#include <vector>

namespace harnok {

struct BalanceReport {
    struct Purchase {
        double seconds;
        std::string what;
    };
    std::vector<Purchase> purchases;
    // The longest time between purchases (the first counted from the start) within `seconds`.
    double LongestGapWithin(double seconds) const;
};

// Runs the player and writes the files; returns the report. Throws std::runtime_error when `out`
// cannot be written.
BalanceReport RunBalanceTo(const std::filesystem::path& out, double hours, const std::string& player);

// The command: parses its flags and runs; returns the exit code.
int RunBalance(int argc, char** argv);

}  // namespace harnok
