// Contents
//   1. Sampling the economy once a minute
//   2. Milestones and gaps (summary.txt)
//   3. Plots (a gnuplot script, run when gnuplot is installed)
//   4. The command line
#include "harnok-sim/BalanceSim.h"

#include <spawn.h>
#include <sys/wait.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "harnok-sim/BalancePlayer.h"

// posix_spawnp takes the child's environment as an argument, and POSIX leaves it to the program to
// declare this variable.
extern char** environ;

namespace harnok {
namespace {

namespace fs = std::filesystem;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

// --- 1. Sampling -------------------------------------------------------------------------------------

// Plots read the amounts as floating point numbers; the CSV keeps them as exact decimal text.
std::string Amount(const T_BigInteger& value) {
    return value.ToString();
}

int MuscleLevels() {
    int total = 0;
    for (const auto& stat : GLOBAL::MuscleStat) total += stat.iLevel;
    return total;
}

// The column order is a contract with the header line in RunBalanceTo and with the column numbers
// in the plot script, where mental level is 6, muscle levels 8 and job 9. A column put in the
// middle shifts all that follow. Precision 0 also hides the small error of summing 0.05 s steps,
// so an hour prints as 60.
void WriteSample(std::ostream& csv, double seconds, int purchases) {
    csv << std::fixed << std::setprecision(0) << seconds / 60 << ',' << Amount(GLOBAL::fEnergy) << ','
        << Amount(GLOBAL::fMoney) << ',' << Amount(GLOBAL::WaitEnergy) << ',' << Amount(GLOBAL::WaitMoney)
        << ',' << GLOBAL::MentalStat.iLevel << ',' << Amount(GLOBAL::iMusclePoint) << ',' << MuscleLevels()
        << ',' << GLOBAL::MyJob << ',' << GLOBAL::iSelectBG << ',' << GLOBAL::iSelectVehicle << ','
        << purchases << ',' << GLOBAL::iJewel << '\n';
}

// Replaces a file left by an earlier run. The exception ends the run, and RunBalance turns it into
// exit code 1.
std::ofstream Open(const fs::path& file) {
    std::ofstream out(file);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return out;
}

// --- 2. Milestones and gaps ---------------------------------------------------------------------------

std::string Clock(double seconds) {
    // Rounds to whole seconds first, so that a carry reaches minutes and hours: 3725.4 s becomes
    // 3725 and prints 1:02:05. The fill character stays set on the stream, but setw holds for one
    // output only and is given twice.
    const long s = static_cast<long>(seconds + 0.5);
    std::ostringstream out;
    out << s / 3600 << ':' << std::setw(2) << std::setfill('0') << s / 60 % 60 << ':' << std::setw(2)
        << s % 60;
    return out.str();
}

// The first time each kind of step was reached: a job, a home or a vehicle by its index, the mental
// level at round numbers.
std::vector<std::pair<double, std::string>> Milestones(const BalanceReport& r) {
    std::vector<std::pair<double, std::string>> out;
    std::map<std::string, bool> seen;
    // Looking a name up in the map adds it as false, so an unseen name passes once and later ones
    // are dropped.
    auto first = [&](double t, const std::string& name) {
        if (!seen[name]) out.emplace_back(t, name), seen[name] = true;
    };
    for (const auto& p : r.purchases) {
        if (out.empty()) first(p.seconds, "first purchase (" + p.what + ")");
        // Split at the last space, since muscle names can hold one themselves: "upper arm 12"
        // gives "upper arm" and 12.
        const auto space = p.what.rfind(' ');
        const std::string kind = p.what.substr(0, space);
        const int n = std::atoi(p.what.c_str() + space + 1);
        if (kind == "job" || kind == "home" || kind == "vehicle") first(p.seconds, p.what);
        // Mental levels are listed at 10, 50, 100, 150 and so on; muscle levels appear at most as
        // the first purchase.
        if (kind == "mental" && (n == 10 || n % 50 == 0)) first(p.seconds, p.what);
    }
    return out;
}

// The "Reached" line reads GLOBAL, not the report, so this has to run before the BalancePlayer is
// destroyed and resets that state.
void WriteSummary(std::ostream& out, const BalanceReport& r, double hours, const std::string& player) {
    out << "Balance run: " << player << " player, " << hours << " h of game time, " << r.purchases.size()
        << " purchases\n";
    out << "Reached: mental " << GLOBAL::MentalStat.iLevel << ", muscle points "
        << GLOBAL::iMusclePoint.ToString() << ", job " << GLOBAL::MyJob << ", home " << GLOBAL::iSelectBG
        << ", vehicle " << GLOBAL::iSelectVehicle << "\n\nTime to each milestone (h:mm:ss):\n";
    for (const auto& [t, name] : Milestones(r)) out << "  " << Clock(t) << "  " << name << '\n';
    out << "\nLongest gap between purchases in the first 10 minutes: " << Clock(r.LongestGapWithin(600))
        << '\n';
    out << "Gaps of the first hour, longest first:";
    std::vector<std::pair<double, double>> gaps;  // gap, when it ended
    double last = 0;
    for (const auto& p : r.purchases) {
        // Purchases are stored in time order, so the first one past the hour ends the scan.
        if (p.seconds > 3600) break;
        gaps.emplace_back(p.seconds - last, p.seconds);
        last = p.seconds;
    }
    // Sorting through reverse iterators puts the longest first. Purchases at 5, 20 and 21 s give
    // gaps of 5, 15 and 1, listed as 15 (to 20), 5 (to 5), 1 (to 21).
    std::sort(gaps.rbegin(), gaps.rend());
    for (size_t i = 0; i < gaps.size() && i < 10; ++i)
        out << (i ? ", " : " ") << Clock(gaps[i].first) << " (to " << Clock(gaps[i].second) << ")";
    out << (gaps.empty() ? " none\n" : "\n");
}

// --- 3. Plots ------------------------------------------------------------------------------------------

void WritePlotScript(const fs::path& dir) {
    // File names in the script are relative, so gnuplot has to run inside `dir`. The amounts are
    // plotted plus one because a log axis can't show zero, and the log scale is switched off again
    // before the levels, since gnuplot settings last from plot to plot.
    std::ofstream gp = Open(dir / "plots.gp");
    gp << "# Draws the balance run's plots: gnuplot plots.gp (in this folder)\n"
          "set datafile separator ','\nset terminal pngcairo size 1000,600 noenhanced\n"
          "set key top left\nset grid\nset xlabel 'minutes'\n"
          "set output 'economy.png'\nset logscale y\nset ylabel 'amount (log)'\n"
          "plot 'economy.csv' using 1:($2+1) with lines title 'energy', '' using 1:($3+1) with lines title "
          "'money', '' using 1:($4+1) with lines title 'energy per minute', '' using 1:($5+1) with lines "
          "title 'money per second'\n"
          "unset logscale y\nset output 'levels.png'\nset ylabel 'level'\n"
          "plot 'economy.csv' using 1:6 with lines title 'mental level', '' using 1:8 with lines title "
          "'muscle levels (sum of 9)'\n"
          "set output 'progress.png'\nset ylabel 'index'\n"
          "plot 'economy.csv' using 1:9 with steps title 'job', '' using 1:10 with steps title 'home', '' "
          "using 1:11 with steps title 'vehicle'\n"
          "set output 'gaps.png'\nset xlabel 'minutes'\nset ylabel 'seconds since the purchase before'\n"
          "plot 'purchases.csv' using ($1/60):3 with impulses title 'time between purchases'\n";
}

// Runs gnuplot on the script in `dir`, started in that folder (no shell); false when gnuplot is missing
// or fails.
bool DrawPlots(const fs::path& dir) {
    char program[] = "gnuplot";
    char script[] = "plots.gp";
    char* argv[] = {program, script, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder for the child only; this process keeps its own, so other relative paths
    // stay valid.
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    int status = 0;
    const bool started = posix_spawnp(&pid, program, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Waits only for a child that was started, which also reaps it. A child ended by a signal
    // counts as a failure, like a non-zero exit code.
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// With purchases at 30 and 200 s and a limit of 600, the gaps are 30 and 170 and the tail is 400,
// so the result is 400.
double BalanceReport::LongestGapWithin(double seconds) const {
    double longest = 0, last = 0;
    for (const auto& p : purchases) {
        if (p.seconds > seconds) break;
        longest = std::max(longest, p.seconds - last);
        last = p.seconds;
    }
    // The stretch from the last purchase to the end counts too: a run with no purchase is one long gap.
    return std::max(longest, seconds - last);
}

BalanceReport RunBalanceTo(const fs::path& out, double hours, const std::string& player) {
    BalancePlayer::Kind kind{};
    // Checked before anything is created, so a wrong name leaves no folder behind.
    if (!BalancePlayer::ParseKind(player, kind)) throw std::runtime_error("unknown player " + player);
    fs::create_directories(out);
    std::ofstream economy = Open(out / "economy.csv");
    std::ofstream bought = Open(out / "purchases.csv");
    economy << "minute,energy,money,energy_per_minute,money_per_second,mental_level,muscle_points,"
               "muscle_levels,job,home,vehicle,purchases,jewels\n";
    bought << "second,what,gap_seconds\n";

    BalanceReport report;
    BalancePlayer p(kind);
    // The callback holds references to `report` and `bought`, which are declared before the player
    // and so outlive it.
    p.onPurchase = [&](double t, const std::string& what) {
        // Taken before the push, while back() is still the previous purchase. Several purchases in
        // one buying round share a time and get a gap of 0.00.
        const double gap = t - (report.purchases.empty() ? 0.0 : report.purchases.back().seconds);
        report.purchases.push_back({t, what});
        bought << std::fixed << std::setprecision(2) << t << ',' << what << ',' << gap << '\n';
    };
    // The row for minute 0 records the starting state, which the player's constructor has already
    // set up.
    WriteSample(economy, 0, 0);
    // Whole minutes, rounded: 0.5 h plays 30, while 0.001 h rounds to none and leaves only the
    // starting row.
    const int minutes = static_cast<int>(hours * 60 + 0.5);
    for (int m = 1; m <= minutes; ++m) {
        p.Play(60);
        WriteSample(economy, p.Seconds(), p.Purchases());
    }
    std::ofstream summary = Open(out / "summary.txt");
    WriteSummary(summary, report, hours, player);
    WritePlotScript(out);
    return report;
}

int RunBalance(int argc, char** argv) {
    CLI::App app{"Plays the economy headless and writes its course over time for designers"};
    double hours = 1;
    std::string player = "buyer", out;
    app.add_option("--hours", hours, "Hours of game time to play")->check(CLI::PositiveNumber);
    app.add_option("--player", player, "Who plays: idle (no taps), tapper (taps only), buyer (taps and buys)")
        ->check(CLI::IsMember({"idle", "tapper", "buyer"}));
    app.add_option("--out", out, "Folder for economy.csv, purchases.csv, summary.txt and the plots")
        ->required();
    try {
        // A request for help arrives as a ParseError too; app.exit prints the fitting text and
        // returns its code.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    try {
        RunBalanceTo(out, hours, player);
    } catch (const std::exception& e) {
        std::cerr << "harnok-sim balance: " << e.what() << '\n';
        return 1;
    }
    // Read back from disk, which works because RunBalanceTo closed its streams on return.
    std::ifstream summary(fs::path(out) / "summary.txt");
    std::cout << summary.rdbuf();
    // The data files are the result, so missing plots change the message but not the exit code.
    if (DrawPlots(out))
        std::cout << "Plots: economy.png, levels.png, progress.png, gaps.png in " << out << '\n';
    else
        std::cout << "No plots drawn (gnuplot is not installed or failed); the script is " << out
                  << "/plots.gp\n";
    return 0;
}

}  // namespace harnok
