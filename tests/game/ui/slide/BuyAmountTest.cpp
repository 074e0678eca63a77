// The x1 / x10 / max choice of the mental and muscle panels: a many-level press leaves exactly the state
// that as many single presses leave (the whole save file compared), is one commit of the save, plays
// one sound, and the rows show the total price and the levels the press buys.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "SlideScene.h"
#include "core/save/LevelStep.h"
#include "core/state/GLOBAL.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::util::Utils;
using slidetest::RowPath;

const std::string kBar = "BottomBar/";
const std::string kMental = RowPath("MentalSld", "Row_Mental_0");
const std::string kChest = RowPath("MuscleSld", "Row_Muscle_0");
const std::string kShoulder = RowPath("MuscleSld", "Row_Muscle_1");
const char* const kTabs[] = {"BuyOne", "BuyTen", "BuyMax"};

std::string Tab(const char* slide, int amount) {
    return slidetest::kSlides + slide + "/" + kTabs[amount];
}

// Every stored value but the moments (the runs take different numbers of frames), as text.
std::map<std::string, std::string> StoredValues(const std::filesystem::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(
        sqlite3_prepare_v2(db, "SELECT key, type, hex(value) FROM kv WHERE type <> 4", -1, &st, nullptr),
        SQLITE_OK);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            std::to_string(sqlite3_column_int(st, 1)) + ":" +
            reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

uint32_t Be32(const std::string& b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// Commits in the journal: frames of the current salt whose header records a database size.
int CommitsInJournal(const std::filesystem::path& wal) {
    std::ifstream f(wal, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 32) return 0;
    const size_t frame = 24 + Be32(b, 8);
    int commits = 0;
    for (size_t at = 32; at + frame <= b.size(); at += frame)
        if (Be32(b, at + 8) == Be32(b, 16) && Be32(b, at + 12) == Be32(b, 20) && Be32(b, at + 4) != 0)
            ++commits;
    return commits;
}

T_BigInteger TenTo(int n) {
    T_BigInteger v = 1;
    for (int i = 0; i < n; ++i) v = v * 10;
    return v;
}

struct BulkCase {
    const char* name;
    int group;  // -1: the mental row
    int level;  // the stat's level before the press
    std::function<T_BigInteger()> energy;
    int amount;  // 1 ten, 2 max
    int levels;  // the levels the press buys
};

const BulkCase kCases[] = {
    {"MentalTenFromANewGame", -1, 1, [] { return T_BigInteger(1000000000); }, 1, 10},
    // Prices 15, 27, 48, 86, 154, 277 sum to 607; the seventh (498) is beyond 1000.
    {"MentalMaxStopsAtTheFirstLevelItCannotPay", -1, 1, [] { return T_BigInteger(1000); }, 2, 6},
    {"MuscleTenMidGame", 0, 12, [] { return TenTo(30); }, 1, 10},
    // 60 + 180 + 504 is exactly 744: the last level is paid to the unit.
    {"MuscleMaxWithEnergyExactlyForThree", 1, 1, [] { return T_BigInteger(744); }, 2, 3},
    {"MuscleTenNearTheCapBuysUpToIt", 0, DEFINE::MAX_LEVEL - 4, [] { return TenTo(200); }, 1, 4},
    {"MuscleMaxNearTheCapBuysUpToIt", 1, DEFINE::MAX_LEVEL - 7, [] { return TenTo(200); }, 2, 7},
};

class BuyAmountTest : public testing::TestWithParam<BulkCase> {
protected:
    const std::string& Row(int group) const { return group < 0 ? kMental : group == 0 ? kChest : kShoulder; }
    const char* Slide(int group) const { return group < 0 ? "MentalSld" : "MuscleSld"; }

    void Start(const BulkCase& c) {
        s.Boot([&] {
            if (c.group < 0) {
                GLOBAL::MentalStat.iLevel = c.level;
                Prj::Data::LevelStep::ReplayMental(GLOBAL::MentalStat);
                GLOBAL::TouchEnergy = GLOBAL::MentalStat.fCurStat;
            } else {
                auto& m = GLOBAL::MuscleStat[static_cast<size_t>(c.group)];
                m.iLevel = c.level;
                Prj::Data::LevelStep::ReplayMuscle(m);
                GLOBAL::WaitEnergy = m.fCurStat;
                GLOBAL::iMusclePoint = c.level - 1;
            }
            GLOBAL::fEnergy = c.energy();
        });
        ASSERT_TRUE(s.h->Press(kBar + (c.group < 0 ? "BtnMental" : "BtnMuscle")));
        s.h->StepSeconds(0.3);
    }
    int Level(int group) const {
        return group < 0 ? GLOBAL::MentalStat.iLevel : GLOBAL::MuscleStat[static_cast<size_t>(group)].iLevel;
    }
    const char* LevelUpClip(int group) const { return group < 0 ? SOUND::SFX_LEVELUP1 : SOUND::SFX_LEVELUP2; }

    slidetest::SlideScene s;
};

TEST_P(BuyAmountTest, OnePressOfManyLevelsLeavesWhatAsManySinglePressesLeave) {
    const BulkCase& c = GetParam();

    // The many-level press.
    Start(c);
    ASSERT_TRUE(s.h->Press(Tab(Slide(c.group), c.amount)));
    EXPECT_EQ(s.Text(Row(c.group) + "/BtnAble/Up"), "+" + std::to_string(c.levels) + " lv.");
    const int commitsBefore = CommitsInJournal(s.dir / "save.db-wal");
    ASSERT_TRUE(s.h->Press(Row(c.group) + "/BtnAble"));
    EXPECT_EQ(CommitsInJournal(s.dir / "save.db-wal") - commitsBefore, 1) << "one purchase, one commit";
    EXPECT_EQ(Level(c.group), c.level + c.levels);
    EXPECT_EQ(s.Played(LevelUpClip(c.group)), 1);
    s.data->SaveData();
    const auto bulk = StoredValues(s.dir / "save.db");
    const T_BigInteger bulkEnergy = GLOBAL::fEnergy;

    // The same from a fresh save, one level a press.
    std::filesystem::remove_all(s.dir);
    std::filesystem::create_directories(s.dir);
    Start(c);
    for (int i = 0; i < c.levels; ++i) ASSERT_TRUE(s.h->Press(Row(c.group) + "/BtnAble")) << "press " << i;
    EXPECT_EQ(Level(c.group), c.level + c.levels);
    EXPECT_EQ(GLOBAL::fEnergy, bulkEnergy);
    s.data->SaveData();
    const auto singles = StoredValues(s.dir / "save.db");

    ASSERT_GT(singles.size(), 50u);
    for (const auto& [key, value] : singles) EXPECT_EQ(bulk.at(key), value) << key;
    EXPECT_EQ(bulk.size(), singles.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, BuyAmountTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<BulkCase>& i) { return std::string(i.param.name); });

TEST_F(BuyAmountTest, RowsShowTheTotalOfTheChoiceAndOfferOnlyWhatThePressCanPay) {
    Start({"", -1, 1, [] { return T_BigInteger(100); }, 0, 0});
    // x1, the default: the written row.
    EXPECT_TRUE(s.Active(Tab("MentalSld", 0) + "/Chosen"));
    EXPECT_EQ(s.Text(kMental + "/BtnAble/Up"), "+1");
    EXPECT_EQ(s.Text(kMental + "/BtnAble/Price"), "15");

    // x10 costs 15 + 27 + ... (10 levels), far beyond 100: shown, not offered.
    ASSERT_TRUE(s.h->Press(Tab("MentalSld", 1)));
    EXPECT_TRUE(s.Active(Tab("MentalSld", 1) + "/Chosen"));
    EXPECT_FALSE(s.Active(Tab("MentalSld", 0) + "/Chosen"));
    EXPECT_EQ(s.Text(kMental + "/BtnOff/Up"), "+10 lv.");
    T_BigInteger ten, price = 15;
    for (int i = 0; i < 10; ++i) {
        ten += price;
        price = price + price * 80 / 100;
    }
    EXPECT_EQ(s.Text(kMental + "/BtnOff/Price"), Utils::formatNumberBI(ten));
    EXPECT_FALSE(s.Find(kMental + "/BtnAble")->activeSelf());
    EXPECT_FALSE(s.h->Press(kMental + "/BtnAble"));

    // Max: 15 + 27 + 48 = 90 of the 100.
    ASSERT_TRUE(s.h->Press(Tab("MentalSld", 2)));
    EXPECT_EQ(s.Text(kMental + "/BtnAble/Up"), "+3 lv.");
    EXPECT_EQ(s.Text(kMental + "/BtnAble/Price"), "90");

    // The choice is the muscle panel's too; with less than one level's price Max shows that level.
    GLOBAL::fEnergy = 59;
    ASSERT_TRUE(s.h->Press(kBar + "BtnMuscle"));
    s.h->StepSeconds(0.3);
    EXPECT_TRUE(s.Active(Tab("MuscleSld", 2) + "/Chosen"));
    EXPECT_EQ(s.Text(kChest + "/BtnOff/Up"), "+1");
    EXPECT_EQ(s.Text(kChest + "/BtnOff/Price"), "60");
    EXPECT_FALSE(s.Find(kChest + "/BtnAble")->activeSelf());
}

TEST_F(BuyAmountTest, RowLabelsFollowTheNumberNotationAtTheNextRefresh) {
    // The rows keep their texts while the amounts stay; a new notation must still reach them.
    Start({"", -1, 30, [] { return T_BigInteger(0); }, 0, 0});
    const std::string letters = s.Text(kMental + "/BtnOff/Price");
    GLOBAL::iNotation = Utils::NOTATION_SCIENTIFIC;
    s.Refresh();
    const std::string scientific = s.Text(kMental + "/BtnOff/Price");
    EXPECT_NE(scientific, letters);
    EXPECT_EQ(scientific, Utils::formatNumberBI(GLOBAL::MentalStat.fLevelUpCost));
    EXPECT_NE(scientific.find('e'), std::string::npos);
}

// A level row writes its labels only when a text it shows was made again or its button came or went:
// whatever way a shown value moves, the next refresh shows it (the mental row).
struct RowTextCase {
    const char* name;
    int level;   // the mental level at the start
    int energy;  // at the start, the panel open on x1
    std::function<void(slidetest::SlideScene&)> steps;
    std::map<std::string, std::string> texts;  // below the row
};

T_BigInteger MentalTotal(int levels) {
    T_BigInteger total, price = 15;
    for (int i = 0; i < levels; ++i) {
        total += price;
        price = price + price * 80 / 100;
    }
    return total;
}

const RowTextCase kRowTextCases[] = {
    // The button's labels were never written while it was hidden: they still hold the template's
    // level-1 texts.
    {"TheButtonComingShowsItsLabels",
     3,
     10,
     [](slidetest::SlideScene& s) {
         GLOBAL::fEnergy = 100;
         s.Refresh();
     },
     {{"BtnAble/Price", "48"}, {"BtnOff/Price", "48"}, {"LvBg/Lv", "lv. 3"}}},
    {"TenOneAndTenAgain",
     1,
     100,
     [](slidetest::SlideScene& s) {
         ASSERT_TRUE(s.h->Press(Tab("MentalSld", 1)));
         ASSERT_TRUE(s.h->Press(Tab("MentalSld", 0)));
         ASSERT_TRUE(s.h->Press(Tab("MentalSld", 1)));
     },
     {{"BtnOff/Up", "+10 lv."}, {"BtnOff/Price", Utils::formatNumberBI(MentalTotal(10))}}},
    {"OneTenAndOneAgain",
     1,
     100,
     [](slidetest::SlideScene& s) {
         ASSERT_TRUE(s.h->Press(Tab("MentalSld", 1)));
         ASSERT_TRUE(s.h->Press(Tab("MentalSld", 0)));
     },
     {{"BtnOff/Up", "+1"}, {"BtnOff/Price", "15"}, {"BtnAble/Up", "+1"}, {"BtnAble/Price", "15"}}},
    {"MaxGrowsWithTheEnergy",
     1,
     100,
     [](slidetest::SlideScene& s) {
         ASSERT_TRUE(s.h->Press(Tab("MentalSld", 2)));
         GLOBAL::fEnergy = 200;
         s.Refresh();
     },
     {{"BtnAble/Up", "+4 lv."}, {"BtnAble/Price", Utils::formatNumberBI(MentalTotal(4))}}},
    {"MaxFallsBackToOneLevel",
     1,
     100,
     [](slidetest::SlideScene& s) {
         ASSERT_TRUE(s.h->Press(Tab("MentalSld", 2)));
         GLOBAL::fEnergy = 10;
         s.Refresh();
     },
     {{"BtnOff/Up", "+1"}, {"BtnOff/Price", "15"}}},
    {"APurchaseMovesLevelAndPrice",
     1,
     100,
     [](slidetest::SlideScene& s) { ASSERT_TRUE(s.h->Press(kMental + "/BtnAble")); },
     {{"LvBg/Lv", "lv. 2"}, {"BtnOff/Price", "27"}, {"BtnAble/Price", "27"}}},
};

class RowTextsTest : public testing::TestWithParam<RowTextCase> {
protected:
    slidetest::SlideScene s;
};

TEST_P(RowTextsTest, FollowEveryChangeOfWhatTheRowShows) {
    const RowTextCase& c = GetParam();
    s.Boot([&] {
        GLOBAL::MentalStat.iLevel = c.level;
        Prj::Data::LevelStep::ReplayMental(GLOBAL::MentalStat);
        GLOBAL::fEnergy = c.energy;
    });
    ASSERT_TRUE(s.h->Press(kBar + "BtnMental"));
    s.h->StepSeconds(0.3);
    c.steps(s);
    for (const auto& [label, text] : c.texts) EXPECT_EQ(s.Text(kMental + "/" + label), text) << label;
}

INSTANTIATE_TEST_SUITE_P(Cases, RowTextsTest, testing::ValuesIn(kRowTextCases),
                         [](const testing::TestParamInfo<RowTextCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
