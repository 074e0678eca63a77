/*
 * Drives the save manager over a real SQLite file and checks what the game's static state looks
 * like after a restart. Most tests follow one path: change the GLOBAL statics, save one group or
 * the whole game, restart, and compare the statics the load filled in. The statics are shared by
 * the whole process, so Restart has to clear them, or a value left in memory would pass for a
 * loaded one. Other tests go round the manager with raw SQL to delete keys, look at the stored
 * rows or make writes fail. Time comes from the fixture's clock, which tests move by hand to play
 * out time away from the game.
 */
#include "core/save/DataMgr.h"

#include <gtest/gtest.h>

#include <set>

#include "SaveTestSupport.h"
#include "core/log/Log.h"
#include "core/save/LevelStep.h"
#include "core/save/SaveKeys.h"
#include "core/state/GLOBAL.h"

using core::DateTime;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
namespace K = Quellin::Manager::SaveKeys;

namespace {

class DataMgrTest : public savetest::SaveTest {
protected:
    // A fresh process: clean state, a new manager on the same file, the start-up load.
    void Restart() {
        // The old manager must be gone first: assigning straight from make_unique would build the
        // new one while the old one was still alive on the same file.
        mgr_.reset();
        GLOBAL::ResetForTests();
        mgr_ = std::make_unique<DataMgr>(path_);
        mgr_->LoadData(false);
    }
    // Valid only after Restart, since mgr_ is null until then; tests that build their own DataMgr
    // use its Store() instead.
    core::SaveStore& Store() { return mgr_->Store(); }

    std::unique_ptr<DataMgr> mgr_;
};

// Reads the keys over a separate connection, so it sees what was committed to the file and not
// what the manager holds in memory. Without a kv table the prepare leaves the statement null, the
// loop does not run and the set is empty.
std::set<std::string> StoredKeys(const std::string& path) {
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM kv", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    // The statement goes before the connection, because sqlite3_close refuses to close while a
    // statement is still open.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return keys;
}

// The keys one SaveData writes: 35 single ones and 141 numbered ones, 176 in all. The option
// switches, the photo and the notification switches are not among them, as they have saves of
// their own. A key added to the full save must be added here too, since the tests compare whole
// sets.
std::set<std::string> FullSaveKeys() {
    std::set<std::string> keys{
        "GAMESAVEDATA",   "bFirst",          "MyJob",          "WaitMoney",         "MentalStat",
        "TouchEnergy",    "nowTime",         "sNowdate",       "iRewardDay",        "iRewardAllDay",
        "iJewel",         "sEvtNowdate2",    "iEvtRewardDay2", "sEvtNowdate3",      "iEvtRewardDay3",
        "iMusclePoint",   "fEnergy",         "fMoney",         "WaitEnergy",        "bTutoCompleted",
        "tutoIdx",        "tutoIdx1",        "tutoIdx2",       "iSelectBG",         "iSelectVehicle",
        "tRewardTime",    "iSkinColorIdx",   "iHairColorIdx",  "STAT_PLAY_SECONDS", "STAT_FEVERS",
        "STAT_PURCHASES", "STAT_TOP_ENERGY", "STAT_TOP_MONEY", "STAT_MINIGAMES",    "STAT_MATCHES"};
    // The number is a count and not the last index: 9 gives MuscleStat0 to MuscleStat8.
    const std::pair<const char*, size_t> indexed[] = {
        {"MuscleStat", 9},   {"bJobUnlock", 20},     {"skills", 4},      {"bTutoProcess", 12},
        {"bHomeUnlock", 22}, {"bVehicleUnlock", 22}, {"AchiveData", 22}, {"AchiveLv", 22},
        {"tMiniTime", 4},    {"bPlayMini", 4}};
    for (const auto& [name, count] : indexed)
        for (size_t i = 0; i < count; ++i) keys.insert(K::Indexed(name, i));
    return keys;
}

}  // namespace

TEST_F(DataMgrTest, FirstStartGivesTheDefaultsAndWritesTheFullSaveAtOnce) {
    Restart();
    EXPECT_TRUE(GLOBAL::bLoadEnd);
    EXPECT_TRUE(GLOBAL::bFirst);
    EXPECT_EQ(GLOBAL::MyJob, -1);
    EXPECT_EQ(GLOBAL::iSelectVehicle, -1);
    EXPECT_EQ(GLOBAL::iSelectBG, 0);
    EXPECT_TRUE(GLOBAL::bHomeUnlock[0]);
    EXPECT_FALSE(GLOBAL::bHomeUnlock[1]);
    for (const auto& m : GLOBAL::MuscleStat) EXPECT_EQ(m.iLevel, 1);
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 1);
    // At level 1 the replay is not shown as energy per tap yet, so a new game starts from zero
    // here.
    EXPECT_EQ(GLOBAL::TouchEnergy, T_BigInteger(0));  // until the mental row first shows
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(0));
    EXPECT_EQ(GLOBAL::iSkinColorIdx, 1);
    EXPECT_EQ(GLOBAL::iHairColorIdx, 4);
    EXPECT_FALSE(GLOBAL::bDailyRewardShow);
    // The full save at once dates the three calendars today.
    EXPECT_EQ(GLOBAL::sNowdate, "2026/12/22");
    EXPECT_EQ(GLOBAL::sEvtNowdate, "2026/12/22");
    EXPECT_EQ(GLOBAL::sEvtNowdate2, "2026/12/22");
    for (bool playable : GLOBAL::bPlayMini) EXPECT_TRUE(playable);

    std::set<std::string> expected = FullSaveKeys();
    // The start-up load also stores the option switches, which a full save alone does not write.
    expected.insert({"BGM", "EFF", "NOTATION", "REDUCED_MOTION", "OPTION_SAVE"});
    EXPECT_EQ(StoredKeys(path_), expected);
    // The stored flag is already false while the one in memory is still true: this run is the
    // first start, and the file written during it makes the next one an ordinary start.
    EXPECT_FALSE(Store().LoadBool(K::bFirst));

    Restart();
    EXPECT_FALSE(GLOBAL::bFirst);
}

TEST_F(DataMgrTest, FullSaveWritesExactlyTheKeysOfTheGameWithTheirTypes) {
    DataMgr mgr(path_);
    // No load runs before this save, so the option keys that a first start adds must be absent and
    // the set has to match without them.
    mgr.SaveData();
    EXPECT_EQ(StoredKeys(path_), FullSaveKeys());
    // The types the load expects, one of each kind.
    EXPECT_NO_THROW(mgr.Store().LoadStat("MuscleStat8"));
    EXPECT_NO_THROW(mgr.Store().LoadSkillStat("skills3"));
    EXPECT_NO_THROW(mgr.Store().LoadBigInteger("AchiveData21"));
    EXPECT_NO_THROW(mgr.Store().LoadInt("AchiveLv21"));
    EXPECT_NO_THROW(mgr.Store().LoadDateTime("tMiniTime3"));
    EXPECT_NO_THROW(mgr.Store().LoadString("sEvtNowdate3"));
    EXPECT_NO_THROW(mgr.Store().LoadBool("bVehicleUnlock21"));
    EXPECT_NO_THROW(mgr.Store().LoadBigInteger("STAT_TOP_MONEY"));
    EXPECT_NO_THROW(mgr.Store().LoadInt("STAT_MATCHES"));
}

TEST_F(DataMgrTest, ASavedGameComesBackWholeAndRecomputesTheDerivedAmounts) {
    Restart();
    GLOBAL::MuscleStat[0].iLevel = 3;
    GLOBAL::MuscleStat[4].iLevel = 6;
    GLOBAL::MentalStat.iLevel = 4;
    // Larger than 64 bits can hold (about 1.8e19 at most), so it is given as text, and it only
    // comes back exact if no step of the save squeezes it into a plain integer or a double.
    GLOBAL::fEnergy = T_BigInteger("98765432109876543210", 10);
    GLOBAL::fMoney = 12345;
    GLOBAL::WaitMoney = 70;
    GLOBAL::WaitEnergy = 999999;   // wrong on purpose: never read back
    GLOBAL::TouchEnergy = 999999;  // likewise
    GLOBAL::iMusclePoint = 999999;
    GLOBAL::MyJob = 7;
    GLOBAL::bJobUnlock[7] = true;
    GLOBAL::iSelectBG = 2;
    GLOBAL::bHomeUnlock[2] = true;
    GLOBAL::iSelectVehicle = 5;
    GLOBAL::bVehicleUnlock[5] = true;
    GLOBAL::iJewel = 321;
    GLOBAL::AchiveData[13] = 6;
    GLOBAL::AchiveLv[13] = 2;
    GLOBAL::bTutoCompleted = true;
    GLOBAL::tutoIdx = 11;
    GLOBAL::bTutoProcess[11] = true;
    GLOBAL::iRewardDay = 3;
    GLOBAL::iRewardAllDay = 10;
    GLOBAL::iSkinColorIdx = 2;
    // Zero is a real choice here: the default is 4, so a load that took 0 for "not set" would fail
    // below.
    GLOBAL::iHairColorIdx = 0;
    GLOBAL::skills[1].iLevel = 4;
    mgr_->SaveData();

    Restart();
    EXPECT_EQ(GLOBAL::MuscleStat[0].iLevel, 3);
    EXPECT_EQ(GLOBAL::MuscleStat[4].iLevel, 6);
    // Level 3 earns 2 a minute; level 6 earns what five purchases add up to.
    Prj::Data::BaseStat six;
    // The expected income is worked out on a separate stat from its level alone, the same way the
    // load has to do it.
    six.Init();
    six.iLevel = 6;
    Prj::Data::LevelStep::ReplayMuscle(six);
    EXPECT_EQ(GLOBAL::WaitEnergy, T_BigInteger(2) + six.fCurStat);
    // Each group counts its level less one: 3 gives 2, 6 gives 5, and the seven groups still at
    // level 1 give nothing.
    EXPECT_EQ(GLOBAL::iMusclePoint, T_BigInteger(2 + 5));
    EXPECT_EQ(GLOBAL::MuscleStat[4].fLevelUpCost, T_BigInteger(8515));
    // Energy per tap follows from the replayed mental stat, so the 999999 that was saved must not
    // show up again.
    EXPECT_EQ(GLOBAL::TouchEnergy, GLOBAL::MentalStat.fCurStat);
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger("98765432109876543210", 10));
    EXPECT_EQ(GLOBAL::fMoney, T_BigInteger(12345));
    EXPECT_EQ(GLOBAL::WaitMoney, T_BigInteger(70));
    EXPECT_EQ(GLOBAL::MyJob, 7);
    EXPECT_TRUE(GLOBAL::bJobUnlock[7]);
    EXPECT_EQ(GLOBAL::iSelectBG, 2);
    EXPECT_TRUE(GLOBAL::bHomeUnlock[2]);
    EXPECT_EQ(GLOBAL::iSelectVehicle, 5);
    EXPECT_TRUE(GLOBAL::bVehicleUnlock[5]);
    EXPECT_EQ(GLOBAL::iJewel, 321);
    EXPECT_EQ(GLOBAL::AchiveData[13], T_BigInteger(6));
    EXPECT_EQ(GLOBAL::AchiveLv[13], 2);
    EXPECT_TRUE(GLOBAL::bTutoCompleted);
    EXPECT_EQ(GLOBAL::tutoIdx, 11);
    EXPECT_TRUE(GLOBAL::bTutoProcess[11]);
    EXPECT_EQ(GLOBAL::iRewardDay, 3);
    EXPECT_EQ(GLOBAL::iRewardAllDay, 10);
    EXPECT_EQ(GLOBAL::iSkinColorIdx, 2);
    EXPECT_EQ(GLOBAL::iHairColorIdx, 0);
    EXPECT_EQ(GLOBAL::skills[1].iLevel, 4);
    EXPECT_FALSE(GLOBAL::bFirst);
}

TEST_F(DataMgrTest, MentalLevelTwoReplaysToThreeEnergyPerTap) {
    Restart();
    GLOBAL::MentalStat.iLevel = 2;
    mgr_->SaveMental();
    Restart();
    // The replay adds the level-2 gain of 2 to the starting 1. Buying the level in play adds only
    // 1 and gives 2, so this amount differs before and after a restart.
    EXPECT_EQ(GLOBAL::TouchEnergy, T_BigInteger(3));
}

TEST_F(DataMgrTest, AMissingMuscleEntryIsLevelOneAndTheOthersKeepTheirLevels) {
    Restart();
    for (auto& m : GLOBAL::MuscleStat) m.iLevel = 3;
    mgr_->SaveMuscles();
    savetest::RawExec(path_, "DELETE FROM kv WHERE key = 'MuscleStat3'");
    Restart();
    EXPECT_EQ(GLOBAL::MuscleStat[3].iLevel, 1);
    EXPECT_EQ(GLOBAL::MuscleStat[2].iLevel, 3);
    EXPECT_EQ(GLOBAL::MuscleStat[4].iLevel, 3);
    // Eight groups at level 3 earn 2 each, which makes 16; the group that fell back to level 1
    // adds nothing to the income or to the points.
    EXPECT_EQ(GLOBAL::WaitEnergy, T_BigInteger(8 * 2));
    EXPECT_EQ(GLOBAL::iMusclePoint, T_BigInteger(8 * 2));
}

TEST_F(DataMgrTest, MissingKeysGiveTheirDefaults) {
    Restart();
    // These three are moved off their defaults first, so finding the default after the restart
    // shows that the missing key caused it.
    GLOBAL::iSkinColorIdx = 3;
    GLOBAL::iSelectVehicle = 2;
    GLOBAL::MyJob = 4;
    mgr_->SaveData();
    savetest::RawExec(
        path_,
        "DELETE FROM kv WHERE key IN ('iSkinColorIdx', 'iSelectVehicle', 'MyJob', 'bPlayMini2', "
        "'bHomeUnlock0', 'sEvtNowdate2')");
    Restart();
    EXPECT_EQ(GLOBAL::iSkinColorIdx, 1);
    EXPECT_EQ(GLOBAL::iSelectVehicle, -1);
    EXPECT_EQ(GLOBAL::MyJob, -1);
    // This flag and the first home are true by default, so a missing key must not simply read as
    // false: that would close a mini-game or lock the home every player starts with.
    EXPECT_TRUE(GLOBAL::bPlayMini[2]);
    EXPECT_TRUE(GLOBAL::bHomeUnlock[0]);
    // The key sEvtNowdate2 belongs to the static sEvtNowdate; the names are one step apart. The
    // default is no date in the "2026/12/22" form, so it can never equal today.
    EXPECT_EQ(GLOBAL::sEvtNowdate, "11111111");
}

TEST_F(DataMgrTest, ASaveWithoutOptionsTurnsBothSwitchesOnAndStoresThem) {
    Restart();
    GLOBAL::bBGM = false;
    GLOBAL::bSFX = false;
    mgr_->SaveOption();
    Restart();
    EXPECT_FALSE(GLOBAL::bBGM);
    EXPECT_FALSE(GLOBAL::bSFX);

    savetest::RawExec(path_, "DELETE FROM kv WHERE key IN ('OPTION_SAVE', 'BGM', 'EFF')");
    // Both switches are off in memory before the call, so only LoadOption can have turned them on.
    GLOBAL::bBGM = GLOBAL::bSFX = false;
    mgr_->LoadOption();
    EXPECT_TRUE(GLOBAL::bBGM);
    EXPECT_TRUE(GLOBAL::bSFX);
    EXPECT_TRUE(Store().LoadBool(K::OPTION_SAVE));
    EXPECT_TRUE(Store().LoadBool(K::BGM));
    EXPECT_TRUE(Store().LoadBool(K::EFF));
}

TEST_F(DataMgrTest, SkillsCatchUpOnTheTimeAway) {
    struct Case {
        const char* name;
        bool active, cooldown;
        float left;
        int awaySeconds;
        bool activeAfter, cooldownAfter;
        float leftAfter;  // checked unless negative: a phase that ran out keeps its overshoot
    };
    // Skill 0's cool-down lasts fSkillCoolTime[0] seconds.
    const float cool = DEFINE::fSkillCoolTime[0];
    // The time away is taken off fCooltime. With bActive alone the effect is running; with both
    // flags the skill is cooling down. An effect with 100 s left after 150 s away is 50 s over,
    // and those 50 s come off the cool-down. Away for the cool-down plus 200 s, both phases are
    // used up and the skill is idle. A clock set back 30 s counts as minus 30 away, so 60 becomes
    // 90.
    const Case cases[] = {
        {"effect runs on", true, false, 100, 30, true, false, 70},
        {"effect ends, cool-down takes the overshoot", true, false, 100, 150, true, true, cool - 50},
        {"effect and cool-down both over", true, false, 100, static_cast<int>(cool) + 200, false, false, -1},
        {"cool-down runs on", true, true, 600, 60, true, true, 540},
        {"cool-down over", true, true, 60, 120, false, false, -1},
        {"cool-down flag without use is cleared", false, true, 25, 1, false, false, 0},
        {"idle stays idle", false, false, 0, 999, false, false, 0},
        {"clock set back adds time", true, true, 60, -30, true, true, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A reference to the static slot, so after the restart it shows the values that were
        // loaded.
        auto& s = GLOBAL::skills[0];
        s.iLevel = 1;
        s.bActive = c.active;
        s.bCooldown = c.cooldown;
        s.fCooltime = c.left;
        mgr_->SaveSkills();
        // The clock moves in milliseconds; a negative time away moves it backwards.
        clock_->Advance(static_cast<int64_t>(c.awaySeconds) * 1000);
        Restart();
        EXPECT_EQ(s.bActive, c.activeAfter);
        EXPECT_EQ(s.bCooldown, c.cooldownAfter);
        if (c.leftAfter >= 0) {
            EXPECT_NEAR(s.fCooltime, c.leftAfter, 0.01f);
        } else {
            // The remainder is not clamped to zero: 60 s left after 120 s away ends at minus 60.
            EXPECT_LT(s.fCooltime, 0.0f);
        }
    }
}

TEST_F(DataMgrTest, TheListedSkillCaseLandsInTheCoolDownWith1750SecondsLeft) {
    Restart();
    auto& s = GLOBAL::skills[0];
    s.bActive = true;
    s.fCooltime = 100;
    mgr_->SaveSkills();
    clock_->Advance(150 * 1000);
    Restart();
    // Pins the table value the next figure rests on: 150 s away is 50 s past the effect, and 1800
    // - 50 = 1750.
    ASSERT_EQ(DEFINE::fSkillCoolTime[0], 1800.0f);
    EXPECT_TRUE(s.bActive);
    EXPECT_TRUE(s.bCooldown);
    EXPECT_FLOAT_EQ(s.fCooltime, 1750.0f);
}

TEST_F(DataMgrTest, MiniGameRestOpensWhenLessThanOneWholeSecondIsLeft) {
    Restart();
    mgr_->SetMini(2);
    EXPECT_FALSE(GLOBAL::bPlayMini[2]);
    EXPECT_EQ(GLOBAL::lMiniLeftTime[2], 3600);
    mgr_->SaveMiniTime();

    // 59 min 58.5 s is 3598.5 s of the 3600 s rest. The 1.5 s left is cut to 1 whole second, which
    // still keeps the game closed; 0.5 s is cut to 0 and opens it.
    clock_->Advance((59 * 60 + 58) * 1000 + 500);  // 1.5 s left
    mgr_->GetMiniCheck(2);
    EXPECT_FALSE(GLOBAL::bPlayMini[2]);
    EXPECT_EQ(GLOBAL::lMiniLeftTime[2], 1);

    clock_->Advance(1000);  // 59 min 59.5 s after the reward: 0.5 s left
    Restart();              // the load checks every mini-game
    EXPECT_TRUE(GLOBAL::bPlayMini[2]);
    EXPECT_EQ(GLOBAL::lMiniLeftTime[2], 0);
    EXPECT_TRUE(Store().LoadBool("bPlayMini2"));
}

TEST_F(DataMgrTest, AClockSetBackKeepsAMiniGameClosed) {
    Restart();
    mgr_->SetMini(0);
    mgr_->SaveMiniTime();
    clock_->Advance(-3 * 3600 * 1000LL);
    mgr_->GetMiniCheck(0);
    EXPECT_FALSE(GLOBAL::bPlayMini[0]);
    // The hour of rest plus the three hours the clock went back: the time left is not capped at
    // one hour.
    EXPECT_EQ(GLOBAL::lMiniLeftTime[0], 4 * 3600);
}

TEST_F(DataMgrTest, PictureRoundTripsAsPngAndAMissingOneIsNone) {
    DataMgr mgr(path_);
    mgr.LoadPicture();
    EXPECT_TRUE(GLOBAL::tFace.IsEmpty());
    EXPECT_FALSE(GLOBAL::bFaceHave);
    // Three by two pixels with four bytes each, 24 bytes in all. The values run from 0 to 230
    // without wrapping, so every byte differs and a swapped channel, row or side shows up.
    core::Image face{3, 2, std::vector<uint8_t>(3 * 2 * 4)};
    for (size_t i = 0; i < face.rgba.size(); ++i) face.rgba[i] = static_cast<uint8_t>(i * 10);
    GLOBAL::tFace = face;
    GLOBAL::bFaceHave = true;
    mgr.SavePicture();
    // Cleared so that the second load has to bring the picture back by itself.
    GLOBAL::tFace = {};
    GLOBAL::bFaceHave = false;
    mgr.LoadPicture();
    EXPECT_EQ(GLOBAL::tFace, face);
    EXPECT_TRUE(GLOBAL::bFaceHave);
    // Stored as PNG bytes.
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    // On a blob substr counts bytes from 1, so this takes bytes 2 to 4, where the PNG signature
    // has its letters.
    sqlite3_prepare_v2(db, "SELECT substr(value, 2, 3) FROM kv WHERE key = 'tFace'", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_blob(s, 0)), 3), "PNG");
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST_F(DataMgrTest, NotificationSwitchesUseTheirOwnDefaults) {
    DataMgr mgr(path_);
    // Both start at the opposite of their default, which shows that the load sets them even when
    // nothing is stored.
    GLOBAL::bNoti = false;
    GLOBAL::bNotiSet = true;
    mgr.LoadPushNoti();
    EXPECT_TRUE(GLOBAL::bNoti);
    EXPECT_FALSE(GLOBAL::bNotiSet);
    GLOBAL::bNoti = false;
    mgr.SavePushNoti();
    GLOBAL::bNoti = true;
    mgr.LoadPushNoti();
    EXPECT_FALSE(GLOBAL::bNoti);
}

TEST_F(DataMgrTest, InMemoryStoreRunsTheSameLoadAndSavesWithoutFiles) {
    {
        DataMgr mgr(core::SaveStore::kInMemory);
        EXPECT_EQ(DataMgr::Inst, &mgr);
        mgr.LoadData(false);
        EXPECT_TRUE(GLOBAL::bFirst);
        GLOBAL::iJewel = 5;
        mgr.SaveJewel();
        // Both checkpoint calls must also work without a file behind the store and must not count
        // as failed saves.
        mgr.Checkpoint();
        mgr.CheckpointNow();
        EXPECT_EQ(mgr.Store().LoadInt("iJewel"), 5);
        EXPECT_EQ(mgr.FailedSaves(), 0);
    }
    // Inst follows the manager's lifetime, which ended with the block above.
    EXPECT_EQ(DataMgr::Inst, nullptr);
    EXPECT_EQ(savetest::FilesIn(dir_), std::vector<std::string>{});
}

TEST_F(DataMgrTest, AFailingSaveIsLoggedRolledBackWholeAndTheGameGoesOn) {
    Restart();
    // Gives the group's other keys something new to write, so a partly kept save can be told from
    // one that was rolled back.
    GLOBAL::bJobUnlock.fill(true);
    GLOBAL::MyJob = 3;
    // Make the store refuse one key of the group halfway through.
    savetest::RawExec(path_,
                      "CREATE TRIGGER refuse BEFORE UPDATE ON kv WHEN new.key = 'MyJob' "
                      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    core::LogCapture log;
    mgr_->SaveJob();
    EXPECT_EQ(mgr_->FailedSaves(), 1);
    EXPECT_EQ(log.Count("save err : "), 1u);
    EXPECT_TRUE(log.Contains("disk full"));
    // RAISE(ABORT) undoes only the statement that failed. Writes made earlier in the group go away
    // only if the whole transaction is rolled back, so the store must still hold the values of the
    // first start.
    EXPECT_FALSE(Store().LoadBool("bJobUnlock0")) << "part of the group was kept";
    EXPECT_EQ(Store().LoadInt("MyJob"), -1);
}

TEST_F(DataMgrTest, RepeatedFailuresLogTheReasonOnceThenCountAndTheNoticeIsTakenOnce) {
    Restart();
    savetest::RawExec(
        path_, "CREATE TRIGGER refuse BEFORE UPDATE ON kv BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    core::LogCapture log;
    EXPECT_FALSE(mgr_->TakeSaveTroubleNotice());
    // The jewel count stays the same, yet each save still issues its update and so hits the
    // trigger.
    for (int i = 0; i < 1000; ++i) mgr_->SaveJewel();
    EXPECT_EQ(mgr_->FailedSaves(), 1000);
    EXPECT_EQ(log.Count("disk full"), 1u);
    EXPECT_EQ(log.Count("saves failed in a row"), 3u);  // at 10, 100 and 1000
    EXPECT_TRUE(log.Contains("1000 saves failed in a row"));
    EXPECT_TRUE(mgr_->TakeSaveTroubleNotice());
    // Taking the notice clears it, so the player is told once and not after each failed save.
    EXPECT_FALSE(mgr_->TakeSaveTroubleNotice());

    savetest::RawExec(path_, "DROP TRIGGER refuse");
    GLOBAL::iJewel = 9;
    mgr_->SaveJewel();
    // The first save that succeeds ends the row of failures and reports its length.
    EXPECT_TRUE(log.Contains("saving works again after 1000 failed saves"));
    EXPECT_EQ(Store().LoadInt("iJewel"), 9);
}

TEST_F(DataMgrTest, AFolderRemovedWhileTheGameRunsIsMadeAgainWithTheWholeGameAtTheNextFullSave) {
    Restart();
    GLOBAL::iJewel = 321;
    // The option switches are not part of an ordinary full save, so this one shows that a file
    // made anew gets them as well.
    GLOBAL::bBGM = false;
    std::filesystem::remove_all(dir_);
    core::LogCapture log;
    mgr_->SaveData();
    EXPECT_TRUE(log.Contains("was removed while the game runs"));
    EXPECT_EQ(mgr_->FailedSaves(), 0);
    // Opened by path on a new connection: the manager's own one could still answer from the
    // deleted file.
    core::SaveStore onDisk(path_);
    EXPECT_EQ(onDisk.LoadInt("iJewel"), 321);
    EXPECT_FALSE(onDisk.LoadBool("BGM"));
    EXPECT_TRUE(onDisk.LoadBool("GAMESAVEDATA"));
}
