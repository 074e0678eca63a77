/*
 * Drives the key-value store through its public calls and, where a state cannot be reached that
 * way, through raw bytes or SQL on the closed file. Values go in under a key with a type tag, and
 * a load must name the same type or it raises SaveError. Tests that need the file or its journal
 * open path_, while the others use a store in memory. Closing a store matters in several tests,
 * because the last connection to close moves the journal into the file.
 */
#include "core/save/SaveStore.h"

#include <gtest/gtest.h>

#include <sstream>

#include "SaveTestSupport.h"
#include "core/save/SaveError.h"
#include "core/save/SaveKeys.h"

using core::DateTime;
using core::SaveError;
using core::SaveStore;
using Prj::Data::BaseSkillStat;
using Prj::Data::BaseStat;

namespace {

class SaveStoreTest : public savetest::SaveTest {};

// Each number stresses another part of the format: one wider than 64 bits, one negative, and one
// with a single bit set at position 1000. A store that cut numbers short or lost the sign would
// fail on at least one of them.
BaseStat SampleStat() {
    BaseStat s;
    s.Init();
    s.iLevel = 37;
    s.fCurStat = T_BigInteger("123456789012345678901234567890", 10);
    s.fPlusStat = T_BigInteger(-5);
    s.fLevelUpCost = T_BigInteger(1) << 1000;
    s.bLevelUp = true;
    return s;
}

// The three amounts differ so that swapped fields show up. 1749.25 is exact in a float, which lets
// the test compare it with plain equality, and the unlock time carries 125 ms to prove that
// milliseconds survive.
BaseSkillStat SampleSkill() {
    BaseSkillStat s;
    s.Init();
    s.iLevel = 7;
    s.fCurStat = 11;
    s.fPlusStat = 22;
    s.fLevelUpCost = 33;
    s.fCooltime = 1749.25f;
    s.tUnlockTime = DateTime::FromCivil(2017, 12, 13, 8, 30, 0, 125);
    s.bActive = true;
    s.bCooldown = true;
    return s;
}

// Compares field by field with non-fatal checks, so one run reports each field that differs. Big
// integers compare by stored length as well as by value.
void ExpectSameStat(const BaseStat& a, const BaseStat& b) {
    EXPECT_EQ(a.iLevel, b.iLevel);
    EXPECT_EQ(a.fCurStat, b.fCurStat);
    EXPECT_EQ(a.fPlusStat, b.fPlusStat);
    EXPECT_EQ(a.fLevelUpCost, b.fLevelUpCost);
    EXPECT_EQ(a.bLevelUp, b.bLevelUp);
}

}  // namespace

TEST_F(SaveStoreTest, EveryTypeRoundTripsThroughTheFileAfterReopening) {
    // Two pixels of four bytes each; the last byte, 64, is neither 0 nor 255, so a format that
    // drops partial values there would be caught.
    core::Image picture{2, 1, {255, 0, 0, 255, 0, 128, 255, 64}};
    T_BigInteger wide = T_BigInteger(0) - T_BigInteger(1);  // 70 words of ones
    {
        // The inner scope closes this store before the next one opens, so the loads below read
        // from disk and not from state left in the first object.
        SaveStore store(path_);
        ASSERT_TRUE(store.IsOpen()) << store.OpenError();
        store.SaveBool("b", true);
        // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
        // negating that literal would not give an int.
        store.SaveInt("i", -2147483647 - 1);
        store.SaveString("s", "2017/12/13 \xED\x95\x9C");
        store.SaveDateTime("d", DateTime::FromCivil(2018, 1, 16, 23, 59, 59, 999));
        store.SaveImage("img", picture);
        store.SaveImage("none", core::Image{});
        store.SaveBigInteger("n", wide);
        store.SaveStat("stat", SampleStat());
        store.SaveSkillStat("skill", SampleSkill());
    }
    SaveStore store(path_);
    EXPECT_TRUE(store.LoadBool("b"));
    EXPECT_EQ(store.LoadInt("i"), -2147483647 - 1);
    EXPECT_EQ(store.LoadString("s"), "2017/12/13 \xED\x95\x9C");
    EXPECT_EQ(store.LoadDateTime("d"), DateTime::FromCivil(2018, 1, 16, 23, 59, 59, 999));
    EXPECT_EQ(store.LoadImage("img"), picture);
    EXPECT_TRUE(store.LoadImage("none").IsEmpty());
    const T_BigInteger n = store.LoadBigInteger("n");
    EXPECT_EQ(n.StoredLength(), 70);
    EXPECT_EQ(n.StoredWords(), wide.StoredWords());
    ExpectSameStat(store.LoadStat("stat"), SampleStat());
    const BaseSkillStat skill = store.LoadSkillStat("skill");
    const BaseSkillStat expected = SampleSkill();
    // Both skill records are rebuilt as BaseStat from their five shared fields to reuse the
    // helper; the fields only a skill has are checked after it.
    ExpectSameStat(
        BaseStat{skill.iLevel, skill.fCurStat, skill.fPlusStat, skill.fLevelUpCost, skill.bLevelUp},
        BaseStat{expected.iLevel, expected.fCurStat, expected.fPlusStat, expected.fLevelUpCost,
                 expected.bLevelUp});
    EXPECT_EQ(skill.fCooltime, expected.fCooltime);
    EXPECT_EQ(skill.tUnlockTime, expected.tUnlockTime);
    EXPECT_TRUE(skill.bActive);
    EXPECT_TRUE(skill.bCooldown);
}

TEST_F(SaveStoreTest, NumbersKeepTheirStoredLengthEvenWithAnExtraZeroWord) {
    // Two equal values of different lengths are not ==; the store must not normalise one into the other.
    T_BigInteger::Words words{};
    words[0] = 42;
    // Length 3 keeps two zero words above the 42. The last check below shows why this matters: the
    // same value at its natural length is not equal.
    const T_BigInteger padded = T_BigInteger::FromStored(words, 3);
    SaveStore store(SaveStore::kInMemory);
    store.SaveBigInteger("n", padded);
    const T_BigInteger back = store.LoadBigInteger("n");
    EXPECT_EQ(back.StoredLength(), 3);
    EXPECT_EQ(back, padded);
    EXPECT_NE(back, T_BigInteger(42));
}

TEST_F(SaveStoreTest, MissingKeyAndOtherTypeRaiseSaveErrorsNamingTheKey) {
    SaveStore store(SaveStore::kInMemory);
    store.SaveInt("MyJob", 3);
    store.SaveBool("flag", true);
    EXPECT_FALSE(store.Exists("AchiveLv4"));
    // The error text is part of what is tested, so the exception is caught by hand instead of with
    // EXPECT_THROW. FAIL returns from the test without throwing, so the catch cannot hide it.
    try {
        store.LoadInt("AchiveLv4");
        FAIL() << "no error for a missing key";
    } catch (const SaveError& e) {
        EXPECT_STREQ(e.what(), "missing key \"AchiveLv4\"");
    }
    try {
        store.LoadBigInteger("MyJob");
        FAIL() << "no error for another type";
    } catch (const SaveError& e) {
        EXPECT_STREQ(e.what(), "key \"MyJob\" holds an integer, not a big integer");
    }
    // A fallback covers only a missing key, never a wrong type.
    EXPECT_EQ(store.LoadInt("absent", -1), -1);
    // Key "flag" exists but holds a bool, so the fallback 0 must not be returned.
    EXPECT_THROW(store.LoadInt("flag", 0), SaveError);
    EXPECT_THROW(store.LoadString("MyJob", "x"), SaveError);
    EXPECT_THROW(store.LoadStat("flag"), SaveError);
}

TEST_F(SaveStoreTest, ValuesOverwriteAndChangeTypeUnderTheSameKey) {
    SaveStore store(SaveStore::kInMemory);
    store.SaveInt("k", 1);
    store.SaveInt("k", 2);
    EXPECT_EQ(store.LoadInt("k"), 2);
    store.SaveString("k", "two");
    EXPECT_EQ(store.LoadString("k"), "two");
    // The type tag is replaced together with the value, so the integer 2 is gone and not hidden
    // behind the text.
    EXPECT_THROW(store.LoadInt("k"), SaveError);
}

TEST_F(SaveStoreTest, KeysAndTextsAreDataNeverSql) {
    SaveStore store(path_);
    const std::string nasty = "x'); DROP TABLE kv; --";
    store.SaveString(nasty, nasty);
    store.SaveInt("bJobUnlock1", 1);
    EXPECT_EQ(store.LoadString(nasty), nasty);
    EXPECT_EQ(store.LoadInt("bJobUnlock1"), 1);
    // In a LIKE pattern, % and _ would both match bJobUnlock1. Finding neither proves that keys
    // are compared literally.
    EXPECT_FALSE(store.Exists("bJobUnlock%"));
    EXPECT_FALSE(store.Exists("bJobUnlock_"));
}

TEST_F(SaveStoreTest, DamagedStoredValuesAreErrorsNotPlausibleNumbers) {
    {
        SaveStore store(path_);
        // Saving one value creates the kv table, which the raw inserts below need, and leaves a
        // good row to read at the end.
        store.SaveBool("placeholder", true);
    }
    // Type tags the store reads as its own, with bodies it never writes.
    struct Case {
        const char* key;
        const char* value;
        int type;
        bool isStat;
    };
    // Each row breaks one rule of its type. Tag 1 is read as a bool, 2 as an int, 5 as an image, 6
    // as a big integer and 7 as a stat. 4294967296 is 2^32, which would become 0 if it were merely
    // cut to 32 bits.
    const Case cases[] = {
        {"shortNumber", "x'0500'", 6, false},             // too few bytes
        {"textBool", "'true'", 1, false},                 // text where an integer belongs
        {"twoBool", "2", 1, false},                       // neither 0 nor 1
        {"hugeInt", "4294967296", 2, false},              // beyond 32 bits
        {"zeroLength", "zeroblob(284)", 6, false},        // dataLength 0
        {"nullNumber", "NULL", 6, false},                 // no bytes at all
        {"shortStat", "zeroblob(856)", 7, true},          // one byte short
        {"badPng", "x'89504E470D0A1A0A0000'", 5, false},  // a PNG header and nothing else
    };
    for (const Case& c : cases) {
        std::ostringstream sql;
        sql << "INSERT INTO kv VALUES('" << c.key << "', " << c.type << ", " << c.value << ")";
        savetest::RawExec(path_, sql.str());
    }
    SaveStore store(path_);
    EXPECT_THROW(store.LoadBigInteger("shortNumber"), SaveError);
    EXPECT_THROW(store.LoadBool("textBool"), SaveError);
    EXPECT_THROW(store.LoadBool("twoBool"), SaveError);
    EXPECT_THROW(store.LoadInt("hugeInt"), SaveError);
    EXPECT_THROW(store.LoadBigInteger("zeroLength"), SaveError);
    EXPECT_THROW(store.LoadBigInteger("nullNumber"), SaveError);
    EXPECT_THROW(store.LoadStat("shortStat"), SaveError);
    EXPECT_THROW(store.LoadImage("badPng"), SaveError);
    // The store still answers after each failure.
    EXPECT_TRUE(store.LoadBool("placeholder"));
}

// An inner scope that ends without Commit dooms the outer one: its Commit throws and both keys
// return to 1, including the write made before the inner scope began. The second half is the good
// path, where both scopes commit and another connection sees both values.
TEST_F(SaveStoreTest, AnAbandonedInnerScopeRollsBackTheWholeTransaction) {
    SaveStore store(path_);
    store.SaveInt("a", 1);
    store.SaveInt("b", 1);
    {
        SaveStore::Transaction outer(store);
        store.SaveInt("a", 2);
        try {
            // Declared inside the try block, so unwinding destroys it uncommitted before the catch
            // body runs.
            SaveStore::Transaction inner(store);
            store.SaveInt("b", 2);
            throw SaveError("disk full");
        } catch (const SaveError&) {
        }
        EXPECT_THROW(outer.Commit(), SaveError);
    }
    EXPECT_EQ(store.LoadInt("a"), 1);
    EXPECT_EQ(store.LoadInt("b"), 1);

    {
        SaveStore::Transaction outer(store);
        store.SaveInt("a", 3);
        {
            SaveStore::Transaction inner(store);
            store.SaveInt("b", 3);
            inner.Commit();
        }
        outer.Commit();
    }
    SaveStore reopened(path_);
    EXPECT_EQ(reopened.LoadInt("a"), 3);
    EXPECT_EQ(reopened.LoadInt("b"), 3);
}

// Opening a file that is not a database does not throw. The store stays closed with the reason in
// OpenError, and later calls raise SaveError. The final byte comparison proves that neither
// opening nor the refused save wrote to the file.
TEST_F(SaveStoreTest, GarbageFileLeavesTheStoreClosedAndUntouched) {
    const std::vector<char> garbage(9000, '\x5A');
    savetest::WriteBytes(path_, garbage);
    SaveStore store(path_);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_NE(store.OpenError().find("not a database"), std::string::npos) << store.OpenError();
    EXPECT_THROW(store.Exists("GAMESAVEDATA"), SaveError);
    EXPECT_THROW(store.SaveBool("GAMESAVEDATA", true), SaveError);
    EXPECT_EQ(savetest::ReadBytes(path_), garbage);
}

TEST_F(SaveStoreTest, VerifyFindsATruncatedFile) {
    {
        SaveStore store(path_);
        // Enough rows to make the file span many pages, so that cutting it in half loses real
        // content while the header at the front survives.
        for (int i = 0; i < 200; ++i)
            store.SaveBigInteger(Quellin::Manager::SaveKeys::Indexed("AchiveData", static_cast<size_t>(i)),
                                 T_BigInteger(i));
    }  // closing checkpoints everything into the file
    std::vector<char> bytes = savetest::ReadBytes(path_);
    ASSERT_GT(bytes.size(), 8192u);
    bytes.resize(bytes.size() / 2);
    savetest::WriteBytes(path_, bytes);
    SaveStore store(path_);
    EXPECT_THROW(store.Verify(), SaveError);
}

// Moving only the main file would lose the newest commits, as they may still sit in the journal
// beside it. The value 77 is kept there on purpose, so the copy can only return it if both files
// moved under matching names.
TEST_F(SaveStoreTest, SetAsideMovesFileAndJournalAndOpensAFreshStore) {
    auto store = std::make_unique<SaveStore>(path_);
    store->SaveInt("iJewel", 77);  // stays in the journal: nothing checkpoints it
    ASSERT_TRUE(std::filesystem::exists(path_ + "-wal"));
    const std::string kept = store->SetAside(DateTime::FromCivil(2026, 12, 22, 21, 50, 0));
    EXPECT_EQ(kept, path_ + ".damaged-20261222-215000");
    EXPECT_TRUE(store->IsOpen());
    EXPECT_FALSE(store->Exists("iJewel"));
    store->SaveInt("iJewel", 1);

    // The kept copy opens with its journal and still holds the old value.
    SaveStore copy(kept);
    EXPECT_EQ(copy.LoadInt("iJewel"), 77);

    // A second damage in the same second does not overwrite the first copy.
    const std::string second = store->SetAside(DateTime::FromCivil(2026, 12, 22, 21, 50, 0));
    // The fresh store held 1, so reading 1 here and 77 above shows that each call kept its own
    // copy.
    EXPECT_EQ(second, path_ + ".damaged-20261222-215000-1");
    SaveStore secondCopy(second);
    EXPECT_EQ(secondCopy.LoadInt("iJewel"), 1);
}

TEST_F(SaveStoreTest, CommitsSurviveWithoutACheckpointAndCheckpointsEmptyTheJournal) {
    SaveStore writer(path_);
    for (int i = 0; i < 50; ++i)
        writer.SaveInt(Quellin::Manager::SaveKeys::Indexed("k", static_cast<size_t>(i)), i);
    // Nothing has checkpointed: the journal holds the commits and a second reader sees them.
    EXPECT_GT(std::filesystem::file_size(path_ + "-wal"), 0u);
    {
        SaveStore reader(path_);
        EXPECT_EQ(reader.LoadInt("k49"), 49);
    }
    // The requested checkpoint is waited for before the explicit one runs. The reader above is
    // already closed, since an open read could keep the journal from being emptied. The writer
    // stays open, so the journal file still exists and its size can be read as 0.
    writer.RequestCheckpoint();
    writer.WaitForCheckpoints();
    writer.Checkpoint(SaveStore::CheckpointMode::Truncate);
    EXPECT_EQ(std::filesystem::file_size(path_ + "-wal"), 0u);
    SaveStore reader(path_);
    EXPECT_EQ(reader.LoadInt("k0"), 0);
}
