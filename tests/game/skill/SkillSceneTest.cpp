// The four skill buttons in the game scene: unlocks by mental level, the running and cool-down phases
// with their labels and gauges, what each skill pays, recharge's advert, and a restart in the middle of
// a phase.
#include <gtest/gtest.h>

#include "game/skill/SkillScene.h"
#include "game/ui/utils/Utils.h"

namespace skilltest {
namespace {

using POPUP = DEFINE::POPUP;
using Quellin::util::Utils;

// An asked-for popup may be open, waiting in the queue, or known from the log alone, so all three
// places are read. Without a popup manager the answer is false before the log is looked at. The
// log belongs to the harness passed in, so after a second Boot it tells of the new run only.
bool SkillUnlockPopupAsked(const engine::SceneHarness& h) {
    auto* pm = Prj::Popup::PopupMgr::Inst;
    if (!pm) return false;
    for (POPUP id : pm->m_ActivePopup)
        if (id == POPUP::POPUP_SKILLUNLOCK) return true;
    for (POPUP id : pm->m_RevPopupList)
        if (id == POPUP::POPUP_SKILLUNLOCK) return true;
    return h.LogContains("Popup_Skillunlock");
}

// One mental level and what must be open after a single refresh at it. Recharge has no column of
// its own because the test holds it to meditation's.
struct UnlockCase {
    int mental;
    bool meditation, protein, steroid;  // unlocked
    bool popup;
};

class SkillUnlock : public testing::TestWithParam<UnlockCase> {};

TEST_P(SkillUnlock, MentalLevelUnlocksOnTheNextRefreshWithThePopupOnlyForProteinAndSteroid) {
    const UnlockCase c = GetParam();
    SkillScene s;
    s.Boot();
    for (SKILL k : {SKILL::MEDITATION, SKILL::PROTEIN, SKILL::STEROID, SKILL::RECHARGE})
        EXPECT_TRUE(s.Locked(k)) << s.Name(k);
    // Set after Boot, so the scene has started with every skill locked. The tap on the next line
    // brings the refresh that compares the new level with the unlock levels.
    GLOBAL::MentalStat.iLevel = c.mental;
    s.Train();
    s.h->StepFrames(2);
    EXPECT_EQ(!s.Locked(SKILL::MEDITATION), c.meditation);
    EXPECT_EQ(!s.Locked(SKILL::RECHARGE), c.meditation) << "recharge unlocks with meditation";
    EXPECT_EQ(!s.Locked(SKILL::PROTEIN), c.protein);
    EXPECT_EQ(!s.Locked(SKILL::STEROID), c.steroid);
    EXPECT_EQ(SkillScene::Stat(SKILL::MEDITATION).iLevel, c.meditation ? 1 : 0);
    EXPECT_EQ(SkillUnlockPopupAsked(*s.h), c.popup);
    // The unlock is saved at once: a restart neither locks the skill again nor asks for the popup again.
    s.Boot([&] { GLOBAL::MentalStat.iLevel = c.mental; });
    // The second Boot wipes the globals and loads the same file. The mental level is put back by
    // hand in the callback, so the skill's level is what shows whether the unlock was saved.
    EXPECT_EQ(SkillScene::Stat(SKILL::PROTEIN).iLevel, c.protein ? 1 : 0);
    EXPECT_FALSE(SkillUnlockPopupAsked(*s.h));
}

// The levels sit on both sides of each step: 1 and 2 for meditation, 14 and 15 for protein. Level
// 30 opens all four skills in one refresh.
INSTANTIATE_TEST_SUITE_P(MentalLevels, SkillUnlock,
                         testing::Values(UnlockCase{1, false, false, false, false},
                                         UnlockCase{2, true, false, false, false},
                                         UnlockCase{14, true, false, false, false},
                                         UnlockCase{15, true, true, false, true},
                                         UnlockCase{30, true, true, true, true}));

// Meant for Boot's callback: Boot resets the globals first, so levels set earlier would be lost,
// and levels set later would miss the scene's start. With every skill already at level 1, the
// scene has nothing left to unlock.
void Unlocked(int mental) {
    GLOBAL::MentalStat.iLevel = mental;
    for (auto& sk : GLOBAL::skills) sk.iLevel = 1;
}

TEST(Meditation, RunsThreeHundredSecondsPayingTapsThenCoolsDownForHalfAnHourWithItsLabel) {
    SkillScene s;
    s.Boot([] { Unlocked(2); });
    GLOBAL::TouchEnergy = 4;  // after the scene's start, which sets it from the mental level
    const T_BigInteger before = GLOBAL::fEnergy;
    ASSERT_TRUE(s.Press(SKILL::MEDITATION));
    EXPECT_EQ(s.Time(SKILL::MEDITATION), "05:00");
    EXPECT_TRUE(s.h->IsActive(kSkills + "Meditation/SkillObj"));
    EXPECT_EQ(GLOBAL::AchiveData[static_cast<size_t>(DEFINE::ACHIVEMENT::SLILLCNT)], T_BigInteger(1));
    s.h->StepSeconds(0.1);
    EXPECT_EQ(s.Time(SKILL::MEDITATION), "04:59");
    EXPECT_EQ(s.h->TextOf(kSkills + "Meditation/SkillObj/Chip/Timer"), "04:59");
    EXPECT_EQ(GLOBAL::fEnergy - before, T_BigInteger(4));
    s.h->StepSeconds(150);
    EXPECT_NEAR(s.Fill(SKILL::MEDITATION, "GaugeActive"), 0.5f, 0.01f);
    // Press tells that the button took the press, not that a skill started, so it is true here as
    // well.
    EXPECT_TRUE(s.Press(SKILL::MEDITATION));  // a press while running does nothing
    // The steps now add up to about 299.88 s, one frame short of 299.9. The label drops fractions
    // and already reads 00:00 while the phase still runs; the next 0.1 s ends it.
    s.h->StepSeconds(149.9 - 0.1 - 1.0 / 60);
    EXPECT_EQ(s.Time(SKILL::MEDITATION), "00:00");
    EXPECT_FALSE(SkillScene::Stat(SKILL::MEDITATION).bCooldown);
    s.h->StepSeconds(0.1);
    // 3000 ticks of one tap's energy, then the cool-down.
    EXPECT_EQ(GLOBAL::fEnergy - before, T_BigInteger(3000 * 4));
    EXPECT_TRUE(SkillScene::Stat(SKILL::MEDITATION).bCooldown);
    EXPECT_EQ(s.Time(SKILL::MEDITATION), "30:00");
    EXPECT_FALSE(s.h->IsActive(kSkills + "Meditation/SkillObj"));
    EXPECT_FLOAT_EQ(s.Fill(SKILL::MEDITATION, "Gauge"), 1.0f);
    s.h->StepSeconds(1);
    EXPECT_EQ(s.Time(SKILL::MEDITATION), "29:59");
    s.h->StepSeconds(1798);
    EXPECT_EQ(s.Time(SKILL::MEDITATION), "00:01");
    s.h->StepSeconds(1);
    EXPECT_FALSE(SkillScene::Stat(SKILL::MEDITATION).bActive);
    EXPECT_FALSE(s.TimeShown(SKILL::MEDITATION));
    // Still 1 after the press in mid-run: only a press that starts the skill is counted.
    EXPECT_EQ(GLOBAL::AchiveData[static_cast<size_t>(DEFINE::ACHIVEMENT::SLILLCNT)], T_BigInteger(1));
    ASSERT_TRUE(s.Press(SKILL::MEDITATION));  // ready again
    EXPECT_EQ(s.Time(SKILL::MEDITATION), "05:00");
}

// Energy per tap and what one meditation tick must pay for it, with or without fever.
struct FeverCase {
    int touchEnergy;
    bool fever;
    int perTick;
};

class MeditationFever : public testing::TestWithParam<FeverCase> {};

TEST_P(MeditationFever, FeverPaysTwelveTenthsOfATapTruncated) {
    const FeverCase c = GetParam();
    SkillScene s;
    s.Boot([&] { Unlocked(2); });
    GLOBAL::TouchEnergy = c.touchEnergy;
    ASSERT_TRUE(s.Press(SKILL::MEDITATION));
    GLOBAL::bFever = c.fever;
    const T_BigInteger before = GLOBAL::fEnergy;
    s.h->StepSeconds(1);
    // One second holds ten ticks. Truncation falls on each tick, not on the sum: a tap of 4 in
    // fever gives 4.8, cut to 4, so the second pays 40 and not 48.
    EXPECT_EQ(GLOBAL::fEnergy - before, T_BigInteger(10 * c.perTick));
    GLOBAL::bFever = false;
}

INSTANTIATE_TEST_SUITE_P(Taps, MeditationFever,
                         testing::Values(FeverCase{4, false, 4}, FeverCase{4, true, 4},
                                         FeverCase{10, true, 12}, FeverCase{10, false, 10}));

// The selected home and what protein pays each second with it; home 12 doubles the amount of home
// 0.
struct ProteinCase {
    int home;
    int perSecond;
};

class Protein : public testing::TestWithParam<ProteinCase> {};

TEST_P(Protein, PaysTenSecondsOfIncomeExactlyOncePerSecondOfItsRunningTime) {
    const ProteinCase c = GetParam();
    SkillScene s;
    s.Boot([&] {
        Unlocked(15);
        GLOBAL::WaitEnergy = 60;
        GLOBAL::iSelectBG = c.home;
    });
    // The energy income pays 1 each second beside it; protein's part is the rest.
    auto paidBy = [&](double seconds) {
        const T_BigInteger before = GLOBAL::fEnergy;
        s.h->StepSeconds(seconds);
        return GLOBAL::fEnergy - before;
    };
    // Measured before the press, so it holds the plain income alone. Ten seconds of it times 30 is
    // the share to take out of the 300-second run.
    const T_BigInteger idle = paidBy(10);
    ASSERT_TRUE(s.Press(SKILL::PROTEIN));
    EXPECT_EQ(s.Time(SKILL::PROTEIN), "05:00");
    // The extra 0.05 s carries the run past its last payment and into the cool-down, but not to
    // another second of income.
    const T_BigInteger run = paidBy(300.05);
    EXPECT_EQ(run - idle * 30, T_BigInteger(300 * c.perSecond));
    EXPECT_TRUE(SkillScene::Stat(SKILL::PROTEIN).bCooldown);
    EXPECT_EQ(s.Time(SKILL::PROTEIN), "60:00");
}

INSTANTIATE_TEST_SUITE_P(Homes, Protein, testing::Values(ProteinCase{0, 10}, ProteinCase{12, 20}));

TEST(Steroid, PaysItsTapsAtOnceAndCoolsDownForTwoHours) {
    SkillScene s;
    s.Boot([] { Unlocked(30); });
    GLOBAL::TouchEnergy = 3;
    const T_BigInteger before = GLOBAL::fEnergy;
    ASSERT_TRUE(s.Press(SKILL::STEROID));
    // 5000 taps of 3 each. No frame is stepped since the balance was read, so the whole difference
    // comes from the press.
    EXPECT_EQ(GLOBAL::fEnergy - before, T_BigInteger(15000));
    EXPECT_TRUE(SkillScene::Stat(SKILL::STEROID).bCooldown);
    EXPECT_EQ(s.Time(SKILL::STEROID), "120:00");
    EXPECT_TRUE(s.h->IsActive(kSkills + "Steroid/Eff"));
    ASSERT_TRUE(s.Press(SKILL::STEROID));  // cooling: nothing more
    EXPECT_EQ(GLOBAL::fEnergy - before, T_BigInteger(15000));
}

TEST(Recharge, EndsTheOthersCoolDownsButNeverShortensARunningMeditation) {
    SkillScene s;
    s.Boot([] { Unlocked(30); });
    ASSERT_TRUE(s.Press(SKILL::MEDITATION));
    ASSERT_TRUE(s.Press(SKILL::STEROID));
    s.h->StepSeconds(10);
    ASSERT_TRUE(s.Press(SKILL::RECHARGE));
    s.h->StepFrames(3);  // the advert's answer
    auto& med = SkillScene::Stat(SKILL::MEDITATION);
    EXPECT_TRUE(med.bActive && !med.bCooldown) << "meditation keeps running";
    // 300 less the 10 s already run; the tolerance covers the few frames spent on the advert.
    EXPECT_NEAR(med.fCooltime, 290, 0.2);
    EXPECT_FALSE(SkillScene::Stat(SKILL::STEROID).bActive) << "steroid's cool-down ended";
    EXPECT_FALSE(s.TimeShown(SKILL::STEROID));
    EXPECT_EQ(s.Time(SKILL::RECHARGE), "15:00");
    s.h->StepSeconds(1);
    EXPECT_EQ(s.Time(SKILL::RECHARGE), "14:59");
    // Meditation's own cool-down that follows is whole.
    s.h->StepSeconds(291);
    EXPECT_TRUE(med.bCooldown);
    // The 291 s end the run about two seconds before this check, hence the wide tolerance.
    EXPECT_NEAR(med.fCooltime, 1800, 2);

    // Recharge cooled down again: it now ends meditation's and steroid's cool-downs.
    s.h->StepSeconds(900);
    ASSERT_TRUE(s.Press(SKILL::STEROID));
    ASSERT_TRUE(SkillScene::Stat(SKILL::STEROID).bCooldown);
    ASSERT_TRUE(s.Press(SKILL::RECHARGE));
    s.h->StepFrames(3);
    EXPECT_FALSE(med.bActive);
    EXPECT_FALSE(SkillScene::Stat(SKILL::STEROID).bActive);
    EXPECT_FALSE(s.TimeShown(SKILL::MEDITATION));
    ASSERT_TRUE(s.Press(SKILL::MEDITATION));
    EXPECT_EQ(s.Time(SKILL::MEDITATION), "05:00");
}

TEST(SkillRestart, APhaseLeftRunningOrCoolingResumesWithItsRoutineGaugeAndLabel) {
    SkillScene s;
    const auto t0 = core::DateTime::FromCivil(2024, 3, 15, 12, 0, 0);
    s.Boot([] { Unlocked(30); }, t0);
    ASSERT_TRUE(s.Press(SKILL::MEDITATION));
    ASSERT_TRUE(s.Press(SKILL::STEROID));
    s.h->StepSeconds(100);
    s.Close();  // the scene's end saves the phases and the time
    // Close leaves the globals standing, but the next Boot resets them, so the remaining times and
    // the clock are copied here.
    const float medLeft = SkillScene::Stat(SKILL::MEDITATION).fCooltime;
    const float steroidLeft = SkillScene::Stat(SKILL::STEROID).fCooltime;
    const core::DateTime saved = GLOBAL::nowTime;
    ASSERT_GT(medLeft, 150);
    // Back 50 s later: meditation runs on for its rest, steroid cools on.
    s.Boot({}, saved.AddSeconds(50));
    auto& med = SkillScene::Stat(SKILL::MEDITATION);
    EXPECT_TRUE(med.bActive && !med.bCooldown);
    // With about 200 s left at the save, 50 s away leave 150: the label reads about 02:30 and the
    // gauge stands near half.
    EXPECT_EQ(s.Time(SKILL::MEDITATION), Utils::formatTimeMS(static_cast<int64_t>(medLeft - 50)));
    EXPECT_NEAR(s.Fill(SKILL::MEDITATION, "GaugeActive"), (medLeft - 50) / 300, 0.01f);
    EXPECT_TRUE(s.h->IsActive(kSkills + "Meditation/SkillObj"));
    EXPECT_EQ(s.Time(SKILL::STEROID), Utils::formatTimeMS(static_cast<int64_t>(steroidLeft - 50)));
    const T_BigInteger before = GLOBAL::fEnergy;
    s.h->StepSeconds(1);
    EXPECT_GT(GLOBAL::fEnergy, before) << "the running routine pays again";
    EXPECT_EQ(s.Time(SKILL::STEROID), Utils::formatTimeMS(static_cast<int64_t>(steroidLeft - 51)));

    // Back after every phase has passed: both are ready.
    s.Boot({}, saved.AddSeconds(3 * 3600));
    EXPECT_FALSE(med.bActive);
    EXPECT_FALSE(SkillScene::Stat(SKILL::STEROID).bActive);
    EXPECT_FALSE(s.TimeShown(SKILL::MEDITATION));
    EXPECT_FALSE(s.TimeShown(SKILL::STEROID));
    ASSERT_TRUE(s.Press(SKILL::STEROID));
    EXPECT_TRUE(SkillScene::Stat(SKILL::STEROID).bCooldown);
}

}  // namespace
}  // namespace skilltest
