// A child process saves in a tight loop and is killed (SIGKILL) at a random point, again and again. After
// every kill the file must open whole, every group must hold the values of one single iteration (old or
// new, never a mix), every save the child saw committed must be there, and a full save is all or nothing;
// and the game started again on what was left must leave the last full save in the main file itself.
// 60 rounds in the test run; HARNOK_KILL_ROUNDS=200 runs the long one (at most 200).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "SaveTestSupport.h"
#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveKeys.h"
#include "core/state/GLOBAL.h"

using core::DateTime;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
namespace K = Quellin::Manager::SaveKeys;

namespace {

enum Group : int32_t {
    kMuscles,
    kJob,
    kTuto,
    kHome,
    kAchieveLevels,
    kMini,
    kDaily,
    kJewel,
    kMoney,
    kGroupCount
};

constexpr int kFullSaveEvery = 4;  // iteration n with n % 4 == 0 is a full save

const DateTime kBase = DateTime::FromCivil(2026, 1, 1);

bool Bit(int64_t n, size_t i) {
    return ((n >> i) & 1) != 0;
}

// Every persisted field of the checked groups as a function of the iteration.
void SetAll(int64_t n) {
    for (size_t i = 0; i < DEFINE::kMuscleCount; ++i) {
        auto& m = GLOBAL::MuscleStat[i];
        m.iLevel = 1 + static_cast<int>(n % 100);
        m.fCurStat = static_cast<long long>(n);
        m.fPlusStat = static_cast<long long>(n + static_cast<int64_t>(i));
    }
    GLOBAL::MentalStat.Init();
    GLOBAL::MentalStat.iLevel = 1 + static_cast<int>(n % 100);
    for (size_t i = 0; i < DEFINE::kJobCount; ++i) GLOBAL::bJobUnlock[i] = Bit(n, i);
    GLOBAL::MyJob = static_cast<int32_t>(n % 20);
    GLOBAL::bTutoCompleted = Bit(n, 0);
    GLOBAL::tutoIdx = static_cast<int32_t>(n);
    GLOBAL::tutoIdx1 = static_cast<int32_t>(n + 1);
    GLOBAL::tutoIdx2 = static_cast<int32_t>(n + 2);
    for (size_t i = 0; i < DEFINE::kTutorialStepCount; ++i) GLOBAL::bTutoProcess[i] = Bit(n, i);
    GLOBAL::iSelectBG = static_cast<int32_t>(n % DEFINE::MAX_HOME);
    GLOBAL::iSelectVehicle = static_cast<int32_t>(n % DEFINE::MAX_VEHICLE);
    for (size_t i = 0; i < DEFINE::MAX_HOME; ++i) GLOBAL::bHomeUnlock[i] = Bit(n, i);
    for (size_t i = 0; i < DEFINE::MAX_VEHICLE; ++i) GLOBAL::bVehicleUnlock[i] = Bit(n, i);
    for (size_t i = 0; i < DEFINE::kAchievementCount; ++i) {
        GLOBAL::AchiveLv[i] = static_cast<int32_t>(n);
        GLOBAL::AchiveData[i] = static_cast<long long>(n);
    }
    for (size_t i = 0; i < DEFINE::MINI_MAX; ++i) {
        GLOBAL::tMiniTime[i] =
            kBase.AddSeconds(static_cast<double>(n)).AddMilliseconds(static_cast<int64_t>(i));
        GLOBAL::bPlayMini[i] = Bit(n, i);
    }
    GLOBAL::iRewardDay = GLOBAL::iRewardAllDay = static_cast<int32_t>(n);
    GLOBAL::iEvtRewardDay = GLOBAL::iEvtRewardDay2 = static_cast<int32_t>(n);
    GLOBAL::iJewel = static_cast<int32_t>(n);
    GLOBAL::fMoney = static_cast<long long>(n);
}

[[noreturn]] void RunChild(const std::string& path, int64_t first, int reportFd) {
    auto report = [reportFd](Group g, int64_t n) {
        const int64_t message[2] = {g, n};
        if (write(reportFd, message, sizeof message) != sizeof message) _exit(3);
    };
    DataMgr mgr(path);
    for (int64_t n = first;; ++n) {
        SetAll(n);
        switch (n % kFullSaveEvery) {
            case 0:
                mgr.SaveData();
                for (int g = kMuscles; g < kGroupCount; ++g) report(static_cast<Group>(g), n);
                if (n % 3 == 0) mgr.Checkpoint();
                break;
            case 1:
                mgr.SaveMuscles();
                report(kMuscles, n);
                mgr.SaveJob();
                report(kJob, n);
                mgr.SaveTuto();
                report(kTuto, n);
                mgr.SaveHome();
                report(kHome, n);
                mgr.SaveAchiveAll();
                report(kAchieveLevels, n);
                break;
            case 2:
                mgr.SaveJewel();
                report(kJewel, n);
                mgr.SaveMoney();
                report(kMoney, n);
                mgr.SaveAchive(static_cast<int>(n % 22));
                break;
            default:
                mgr.SaveMiniTime();
                report(kMini, n);
                mgr.SaveDaily();
                report(kDaily, n);
                break;
        }
        if (mgr.FailedSaves() != 0) _exit(4);
    }
}

// Reads one group back; the iteration its keys agree on, or -1 (with a failure) when they disagree.
class GroupReader {
public:
    explicit GroupReader(core::SaveStore& store) : store_(store) {}

    int64_t Read(Group g) {
        switch (g) {
            case kMuscles: {
                const int64_t n = store_.LoadStat("MuscleStat0").fCurStat.LongValue();
                for (size_t i = 0; i < DEFINE::kMuscleCount; ++i) {
                    const auto s = store_.LoadStat(K::Indexed(K::MuscleStat, i));
                    Expect(s.fCurStat.LongValue() == n &&
                               s.fPlusStat.LongValue() == n + static_cast<int64_t>(i) &&
                               s.iLevel == 1 + n % 100,
                           g);
                }
                return n;
            }
            case kJob: {
                int64_t n = 0;
                for (size_t i = 0; i < DEFINE::kJobCount; ++i)
                    if (store_.LoadBool(K::Indexed(K::bJobUnlock, i))) n |= int64_t{1} << i;
                Expect(store_.LoadInt(K::MyJob) == n % 20, g);
                return n;
            }
            case kTuto: {
                const int64_t n = store_.LoadInt(K::tutoIdx);
                bool same = store_.LoadInt(K::tutoIdx1) == n + 1 && store_.LoadInt(K::tutoIdx2) == n + 2 &&
                            store_.LoadBool(K::bTutoCompleted) == Bit(n, 0);
                for (size_t i = 0; i < DEFINE::kTutorialStepCount; ++i)
                    same = same && store_.LoadBool(K::Indexed(K::bTutoProcess, i)) == Bit(n, i);
                Expect(same, g);
                return n;
            }
            case kHome: {
                int64_t n = 0;
                for (size_t i = 0; i < DEFINE::MAX_HOME; ++i)
                    if (store_.LoadBool(K::Indexed(K::bHomeUnlock, i))) n |= int64_t{1} << i;
                bool same = store_.LoadInt(K::iSelectBG) == n % DEFINE::MAX_HOME &&
                            store_.LoadInt(K::iSelectVehicle) == n % DEFINE::MAX_VEHICLE;
                for (size_t i = 0; i < DEFINE::MAX_VEHICLE; ++i)
                    same = same && store_.LoadBool(K::Indexed(K::bVehicleUnlock, i)) == Bit(n, i);
                Expect(same, g);
                return n;
            }
            case kAchieveLevels: {
                // The counters alone are also written one by one; the claimed tiers only all together.
                const int64_t n = store_.LoadInt("AchiveLv0");
                for (size_t i = 0; i < DEFINE::kAchievementCount; ++i)
                    Expect(store_.LoadInt(K::Indexed(K::AchiveLv, i)) == n, g);
                return n;
            }
            case kMini: {
                const int64_t ms = store_.LoadDateTime("tMiniTime0").MillisecondsSince(kBase);
                const int64_t n = ms / 1000;
                for (size_t i = 0; i < DEFINE::MINI_MAX; ++i) {
                    Expect(store_.LoadDateTime(K::Indexed(K::tMiniTime, i)).MillisecondsSince(kBase) ==
                               n * 1000 + static_cast<int64_t>(i),
                           g);
                    Expect(store_.LoadBool(K::Indexed(K::bPlayMini, i)) == Bit(n, i), g);
                }
                return n;
            }
            case kDaily: {
                const int64_t n = store_.LoadInt(K::iRewardDay);
                Expect(store_.LoadInt(K::iRewardAllDay) == n && store_.LoadInt(K::iEvtRewardDay) == n &&
                           store_.LoadInt(K::iEvtRewardDay2) == n,
                       g);
                return n;
            }
            case kJewel:
                return store_.LoadInt(K::iJewel);
            case kMoney:
                return store_.LoadBigInteger(K::fMoney).LongValue();
            case kGroupCount:
                break;
        }
        return -1;
    }

private:
    void Expect(bool same, Group g) {
        EXPECT_TRUE(same) << "group " << g << " holds values of two iterations";
    }
    core::SaveStore& store_;
};

class CrashSafetyTest : public savetest::SaveTest {
protected:
    // The game started again on a copy of what the kill left (file and journal), and quit: its main
    // file alone, without any journal, must hold the last full save. (A copy, so that the load's own
    // writes do not mix into the next round's groups.)
    void ExpectTheMainFileHoldsAfterARestart(int64_t lastFullSave) {
        namespace fs = std::filesystem;
        const std::string restart = dir_ + "/restart";
        fs::remove_all(restart);
        fs::create_directories(restart);
        fs::copy_file(path_, restart + "/save.db");
        if (fs::exists(path_ + "-wal")) fs::copy_file(path_ + "-wal", restart + "/save.db-wal");
        {
            GLOBAL::ResetForTests();
            DataMgr mgr(restart + "/save.db");
            mgr.LoadData(false);
            EXPECT_TRUE(mgr.DamagedCopy().empty());
        }
        fs::copy_file(restart + "/save.db", restart + "/alone.db");
        core::SaveStore alone(restart + "/alone.db");
        GroupReader reader(alone);
        for (const Group g : {kMuscles, kJob, kTuto, kHome, kJewel, kMoney})
            EXPECT_GE(reader.Read(g), lastFullSave) << "the main file lacks the full save in group " << g;
    }
};

}  // namespace

TEST_F(CrashSafetyTest, KilledWhileSavingTheFileAlwaysOpensWithWholeGroupsAndEveryCommittedSave) {
    {
        DataMgr mgr(path_);
        SetAll(0);
        mgr.SaveData();
    }
    std::mt19937 random(20261222);
    const char* rounds = std::getenv("HARNOK_KILL_ROUNDS");
    // Each round's iterations start 5000 above the last round's (a child never gets that far before its
    // kill: the report pipe fills first), and the job group's 20 flags hold iterations below 2^20.
    const int kRounds = std::clamp(rounds != nullptr ? std::atoi(rounds) : 60, 1, 200);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int64_t first = int64_t{round} * 5000 + 1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunChild(path_, first, fds[1]);
        }
        close(fds[1]);

        // Kill after a random number of reported commits, while the child goes on saving.
        const int killAfter = std::uniform_int_distribution<int>(1, 400)(random);
        std::map<int, int64_t> committed;
        int64_t message[2];
        int seen = 0;
        while (seen < killAfter && read(fds[0], message, sizeof message) == sizeof message) {
            committed[static_cast<int>(message[0])] = message[1];
            ++seen;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own, status " << status;
        // What the child saw committed before it died.
        while (read(fds[0], message, sizeof message) == sizeof message)
            committed[static_cast<int>(message[0])] = message[1];
        close(fds[0]);

        core::SaveStore store(path_);
        ASSERT_TRUE(store.IsOpen()) << store.OpenError();
        ASSERT_NO_THROW(store.Verify());
        GroupReader reader(store);
        int64_t lastFullSave = 0;
        std::map<int, int64_t> held;
        for (int g = kMuscles; g < kGroupCount; ++g) {
            held[g] = reader.Read(static_cast<Group>(g));
            if (committed.count(g) != 0) {
                EXPECT_GE(held[g], committed[g]) << "group " << g << " lost a committed save";
            }
            if (held[g] % kFullSaveEvery == 0) lastFullSave = std::max(lastFullSave, held[g]);
        }
        // A full save is one transaction: once any group shows it, every group shows it or something newer.
        for (const auto& [g, n] : held) EXPECT_GE(n, lastFullSave) << "group " << g << " missed a full save";
        ExpectTheMainFileHoldsAfterARestart(lastFullSave);
    }
    // The load of the file the last child left behind is a clean one.
    core::LogCapture log;
    GLOBAL::ResetForTests();
    DataMgr mgr(path_);
    mgr.LoadData(false);
    EXPECT_EQ(log.Count("load err : "), 0u) << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_TRUE(mgr.DamagedCopy().empty());
    EXPECT_FALSE(GLOBAL::bFirst);
}
