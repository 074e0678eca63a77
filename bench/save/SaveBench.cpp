// Save store timings, all in one run on one disk:
//   1. the reference: the same ~170 keys written as one file (write temp + fsync + rename)
//   2. a single-key save, a full save, the whole load, a checkpoint; the saves again at equal
//      durability (synchronous=FULL: every commit waits for the disk, as the fsync'd file does)
//   3. frame times of a simulated frame loop: no saves, saves without checkpoints, saves with the
//      checkpoint hand-off
//   4. the journal over a simulated week of play at full speed (the worker's worst case)
// Prints p50/p99 per measurement and the ratios against the goals, then runs the registered Google
// Benchmark cases. Usage: bench_save [--dir=DIR] [--frames=N] [benchmark flags]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"

namespace {

using Clock = std::chrono::steady_clock;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

std::string g_dir;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

struct Stats {
    double p50 = 0, p99 = 0, max = 0;
};

Stats Percentiles(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
    };
    return {at(0.50), at(0.99), v.back()};
}

Stats Measure(int n, const std::function<void()>& op, const std::function<void()>& between = {}) {
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto t0 = Clock::now();
        op();
        samples.push_back(Micros(Clock::now() - t0));
        if (between) between();
    }
    return Percentiles(samples);
}

// A played game: every group holds something, numbers a few words long.
void FillState() {
    for (auto& m : GLOBAL::MuscleStat) m.iLevel = 120;
    GLOBAL::MentalStat.iLevel = 150;
    GLOBAL::fEnergy = T_BigInteger("123456789012345678901234567890123456789", 10);
    GLOBAL::fMoney = T_BigInteger("98765432109876543210987654321", 10);
    GLOBAL::MyJob = 11;
    GLOBAL::bJobUnlock.fill(true);
    for (size_t i = 0; i < GLOBAL::AchiveData.size(); ++i)
        GLOBAL::AchiveData[i] = T_BigInteger(1) << (20 + i);
}

// What changes between two saves of a running game: balances, counters, and the clock (the save times).
// Saving an unchanged value writes no page at all, so a benchmark without this measures nothing.
std::shared_ptr<core::ManualWallClock> g_clock;
void Play(int i) {
    GLOBAL::fEnergy += 1234567;
    GLOBAL::fMoney += 89;
    GLOBAL::AchiveData[static_cast<size_t>(i % 22)] += 1;
    g_clock->Advance(500);
}

// The rows of a full save as one flat byte image: the same keys and value bytes a one-file save would hold.
std::vector<char> SaveImage(const std::string& dbPath) {
    std::vector<char> out;
    sqlite3* db = nullptr;
    sqlite3_open(dbPath.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        const auto* key = static_cast<const char*>(sqlite3_column_blob(s, 0));
        out.insert(out.end(), key, key + sqlite3_column_bytes(s, 0));
        out.push_back(static_cast<char>(sqlite3_column_int(s, 1)));
        const auto* value = static_cast<const char*>(sqlite3_column_blob(s, 2));
        if (value != nullptr) out.insert(out.end(), value, value + sqlite3_column_bytes(s, 2));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

void WriteFileAtomically(const std::string& path, const std::vector<char>& bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) std::abort();
}

// A frame's own work: fixed CPU, no clock inside.
uint64_t g_sink = 0;
void FrameWork(int iterations) {
    uint64_t x = 88172645463325252ull + g_sink;
    for (int i = 0; i < iterations; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
    }
    g_sink += x;
}

void Print(const char* name, const Stats& s) {
    std::printf("  %-44s p50 %9.1f us   p99 %9.1f us   max %9.1f us\n", name, s.p50, s.p99, s.max);
}

void Verdict(const char* goal, double value, double limit) {
    std::printf("  %-56s %7.3f  (goal <= %.3f)  %s\n", goal, value, limit, value <= limit ? "ok" : "MISSED");
}

struct WeekOfPlay {
    int singles = 0, fulls = 0;
    double seconds = 0;
    uintmax_t largestJournal = 0, mainFile = 0;
};

// Seven days of the game's saves as fast as they run: two single-key saves a second, the full save and
// its checkpoint hand-off every minute; the journal's size sampled every simulated minute.
WeekOfPlay PlayAWeek() {
    namespace fs = std::filesystem;
    const std::string db = g_dir + "/week.db";
    WeekOfPlay w;
    GLOBAL::ResetForTests();
    DataMgr mgr(db);
    mgr.LoadData(false);
    FillState();
    const auto t0 = Clock::now();
    for (int minute = 0; minute < 7 * 24 * 60; ++minute) {
        for (int second = 0; second < 60; ++second) {
            Play(second);
            mgr.SaveAchive(6);
            mgr.SaveAchive(11);
            w.singles += 2;
        }
        mgr.SaveData();
        mgr.Checkpoint();
        ++w.fulls;
        std::error_code ec;
        w.largestJournal = std::max(w.largestJournal, fs::file_size(db + "-wal", ec));
    }
    mgr.Store().WaitForCheckpoints();
    w.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    w.mainFile = fs::file_size(db);
    return w;
}

int Study(int frames) {
    const std::string db = g_dir + "/save.db";
    const std::string file = g_dir + "/save.bin";
    GLOBAL::ResetForTests();
    DataMgr mgr(db);
    mgr.LoadData(false);
    FillState();
    mgr.SaveData();
    mgr.CheckpointNow(core::SaveStore::CheckpointMode::Truncate);
    const std::vector<char> image = SaveImage(db);
    std::printf("Save store study in %s (%zu bytes of keys and values per full save)\n", g_dir.c_str(),
                image.size());

    const Stats fileWrite = Measure(200, [&] { WriteFileAtomically(file, image); });
    Print("one file: write temp + fsync + rename", fileWrite);

    // The game's rhythm: two single-key saves a second, a full save and a checkpoint every minute.
    int saves = 0;
    const Stats single = Measure(
        4000, [&] { mgr.SaveAchive(saves % 22); },
        [&] {
            Play(saves);
            if (++saves % 120 == 0) {
                mgr.SaveData();
                mgr.Checkpoint();
            }
        });
    Print("single-key save (SaveAchive)", single);
    const Stats full = Measure(
        300, [&] { mgr.SaveData(); },
        [&] {
            mgr.Checkpoint();
            Play(saves++);
        });
    Print("full save (SaveData)", full);
    mgr.Store().WaitForCheckpoints();
    const Stats checkpoint = Measure(
        100, [&] { mgr.CheckpointNow(); },
        [&] {
            Play(saves++);
            mgr.SaveData();
        });
    Print("checkpoint after a full save, same thread", checkpoint);
    // Equal durability: the same saves with every commit waiting for the disk.
    mgr.Store().WaitForCheckpoints();
    mgr.Store().SetFullSync(true);
    const Stats singleFull = Measure(
        1000, [&] { mgr.SaveAchive(saves % 22); },
        [&] {
            Play(saves);
            if (++saves % 120 == 0) mgr.CheckpointNow();
        });
    Print("single-key save, synchronous=FULL", singleFull);
    const Stats fullFull = Measure(
        200, [&] { mgr.SaveData(); },
        [&] {
            mgr.CheckpointNow();
            Play(saves++);
        });
    Print("full save, synchronous=FULL", fullFull);
    mgr.Store().SetFullSync(false);
    const Stats load = Measure(200, [&] { mgr.LoadData(false); });
    Print("whole load (LoadData)", load);
    const Stats openLoad = Measure(100, [&] {
        DataMgr other(db);
        other.LoadData(false);
    });
    Print("open + whole load", openLoad);
    DataMgr::Inst = &mgr;

    // Frames: calibrate about 1 ms of work, then alternate blocks with and without saves.
    int work = 200000;
    {
        const auto t0 = Clock::now();
        FrameWork(work);
        const double us = Micros(Clock::now() - t0);
        work = static_cast<int>(work * (1000.0 / std::max(us, 1.0)));
    }
    // Blocks in turn: no saves; the game's saves without checkpoints; the same with the checkpoint
    // hand-off after each full save. (A block without checkpoints writes far less than the journal's
    // bound, so no checkpoint runs on the frame path there either.)
    std::vector<double> quiet, saving, checkpointing;
    int frame = 0;
    constexpr int kBlock = 600;
    for (int block = 0; block < 3 * frames / kBlock; ++block) {
        const int kind = block % 3;
        std::vector<double>& out = kind == 0 ? quiet : kind == 1 ? saving : checkpointing;
        for (int f = 0; f < kBlock; ++f, ++frame) {
            const auto t0 = Clock::now();
            FrameWork(work);
            Play(frame);
            if (kind != 0) {
                // 60 frames a second: a single-key save every 30 frames, the full save every 600 (ten
                // times the game's rate).
                if (frame % 30 == 0) mgr.SaveAchive(frame % 22);
                if (frame % kBlock == kBlock - 1) {
                    mgr.SaveData();
                    if (kind == 2) mgr.Checkpoint();
                }
            }
            out.push_back(Micros(Clock::now() - t0));
        }
        if (kind == 2) mgr.Store().WaitForCheckpoints();
    }
    const Stats q = Percentiles(quiet), b = Percentiles(saving), c = Percentiles(checkpointing);
    Print("frame without saves", q);
    Print("frame with saves, no checkpoints", b);
    Print("frame with saves and checkpoints", c);

    const WeekOfPlay week = PlayAWeek();
    std::printf(
        "  a simulated week (%d single-key saves, %d full saves) in %.1f s: journal at most %.0f KiB,"
        " main file %.0f KiB\n",
        week.singles, week.fulls, week.seconds, week.largestJournal / 1024.0, week.mainFile / 1024.0);

    std::printf("Goals\n");
    Verdict("single-key save p50 / file write p50", single.p50 / fileWrite.p50, 0.10);
    Verdict("single-key save p99 / file write p99", single.p99 / fileWrite.p99, 0.25);
    Verdict("full save p50 / file write p50", full.p50 / fileWrite.p50, 1.5);
    Verdict("whole load p50, ms", load.p50 / 1000.0, 5.0);
    Verdict("frame p99 with saves / without", b.p99 / q.p99, 1.1);
    Verdict("frame p99 with checkpoints / without", c.p99 / b.p99, 1.1);
    Verdict("journal after a simulated week, MiB", week.largestJournal / 1048576.0, 4.0);
    std::printf("At equal durability (every commit on disk, as the fsync'd file)\n");
    std::printf("  %-56s %7.3f\n", "single-key save FULL p50 / file write p50",
                singleFull.p50 / fileWrite.p50);
    std::printf("  %-56s %7.3f\n", "full save FULL p50 / file write p50", fullFull.p50 / fileWrite.p50);
    std::printf("  %-56s %7.3f\n", "single-key save NORMAL p50 / FULL p50", single.p50 / singleFull.p50);
    std::printf("  %-56s %7.3f\n", "full save NORMAL p50 / FULL p50", full.p50 / fullFull.p50);
    mgr.Store().WaitForCheckpoints();
    return 0;
}

// --- Google Benchmark cases -------------------------------------------------------------------------

struct BenchStore {
    BenchStore() : mgr(g_dir + "/bench.db") {
        GLOBAL::ResetForTests();
        mgr.LoadData(false);
        FillState();
        mgr.SaveData();
    }
    ~BenchStore() { mgr.CheckpointNow(core::SaveStore::CheckpointMode::Truncate); }
    DataMgr mgr;
};

void BM_SingleKeySave(benchmark::State& state) {
    BenchStore s;
    int i = 0;
    for (auto _ : state) {
        Play(i);
        s.mgr.SaveAchive(i % 22);
        if (++i % 120 == 0) s.mgr.Checkpoint();
    }
}
BENCHMARK(BM_SingleKeySave);

void BM_FullSave(benchmark::State& state) {
    BenchStore s;
    int i = 0;
    for (auto _ : state) {
        Play(i++);
        s.mgr.SaveData();
        s.mgr.Checkpoint();
    }
}
BENCHMARK(BM_FullSave);

void BM_Load(benchmark::State& state) {
    BenchStore s;
    for (auto _ : state) s.mgr.LoadData(false);
}
BENCHMARK(BM_Load);

void BM_FullSaveInMemory(benchmark::State& state) {
    GLOBAL::ResetForTests();
    DataMgr mgr(core::SaveStore::kInMemory);
    mgr.LoadData(false);
    FillState();
    int i = 0;
    for (auto _ : state) {
        Play(i++);
        mgr.SaveData();
    }
}
BENCHMARK(BM_FullSaveInMemory);

}  // namespace

int main(int argc, char** argv) {
    g_clock = std::make_shared<core::ManualWallClock>(core::DateTime::FromCivil(2026, 12, 22, 21, 50, 0));
    core::WallClock::Install(g_clock);
    int frames = 6000;
    std::string dir;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--dir=", 0) == 0)
            dir = arg.substr(6);
        else if (arg.rfind("--frames=", 0) == 0)
            frames = std::max(1200, std::stoi(arg.substr(9)));
        else
            rest.push_back(argv[i]);
    }
    std::string pattern =
        (dir.empty() ? std::filesystem::temp_directory_path().string() : dir) + "/harnok-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return 1;
    g_dir = pattern;
    Study(frames);
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
    return 0;
}
