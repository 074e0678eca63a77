// The three calendar popups: the day's jewels and the counter's step, the cells' looks, the gate, and
// the calendars due after a restart on the same day, the next day and inside the two event windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/SaveKeys.h"
#include "engine/time/SteppedWallClock.h"
#include "game/popup/DailyObj.h"
#include "game/popup/PopupSceneFixture.h"

namespace popup_test {
namespace {

namespace K = Quellin::Manager::SaveKeys;

using DailyBonusPopup = PopupScene;

// One press of the claim button: the counter before it, the jewels it pays and the counter it
// leaves.
struct ClaimCase {
    POPUP popup;
    // Days already claimed, which is also the zero-based index of the day to be paid: 5 pays the
    // sixth day of the daily calendar, 50 jewels.
    int counter;
    int jewels;
    int counterAfter;
};

class CalendarClaim : public PopupScene, public testing::WithParamInterface<ClaimCase> {};

// Returns a reference so that a test can both set and read the counter. Any id other than the
// first two is treated as the second event.
int& CounterOf(POPUP id) {
    if (id == POPUP::POPUP_DAILY) return GLOBAL::iRewardDay;
    return id == POPUP::POPUP_DAILYBONUS_EVENT ? GLOBAL::iEvtRewardDay : GLOBAL::iEvtRewardDay2;
}
bool& DueOf(POPUP id) {
    if (id == POPUP::POPUP_DAILY) return GLOBAL::bDailyRewardShow;
    return id == POPUP::POPUP_DAILYBONUS_EVENT ? GLOBAL::bEvtDailyRewardShow : GLOBAL::bEvtDailyRewardShow2;
}
// Must pair each popup with the same counter as CounterOf, or the saved value would be compared
// with another calendar's.
std::string_view CounterKey(POPUP id) {
    if (id == POPUP::POPUP_DAILY) return K::iRewardDay;
    return id == POPUP::POPUP_DAILYBONUS_EVENT ? K::iEvtRewardDay : K::iEvtRewardDay2;
}

TEST_P(CalendarClaim, ClosingPaysTheDaySavesAndPlaysTheJewelSound) {
    const ClaimCase& c = GetParam();
    // Starting from 5 shows that the reward is added to the total and does not replace it.
    GLOBAL::iJewel = 5;
    CounterOf(c.popup) = c.counter;
    DueOf(c.popup) = true;
    Open(c.popup);
    ASSERT_TRUE(Press(c.popup, "BtnClaim"));
    EXPECT_EQ(GLOBAL::iJewel, 5 + c.jewels);
    EXPECT_EQ(CounterOf(c.popup), c.counterAfter);
    EXPECT_FALSE(DueOf(c.popup));
    // The test never saves by itself, so finding these values in the store proves that the claim
    // did. The date goes with them.
    EXPECT_EQ(data->Store().LoadInt(K::iJewel), 5 + c.jewels);
    EXPECT_EQ(data->Store().LoadInt(CounterKey(c.popup)), c.counterAfter);
    EXPECT_EQ(data->Store().LoadString(K::sNowdate), "2024/03/15");
    EXPECT_THAT(Effects(), testing::Contains(SOUND::SFX_JEWEL));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(c.popup));
}

// The calendars differ at their end: the daily counter goes from 6 back to 0, while an event
// counter goes from 14 to 15 and stays past its last day.
INSTANTIATE_TEST_SUITE_P(Days, CalendarClaim,
                         testing::Values(ClaimCase{POPUP::POPUP_DAILY, 0, 10, 1},
                                         ClaimCase{POPUP::POPUP_DAILY, 5, 50, 6},
                                         ClaimCase{POPUP::POPUP_DAILY, 6, 100, 0},  // the cycle wraps
                                         ClaimCase{POPUP::POPUP_DAILYBONUS_EVENT, 0, 10, 1},
                                         ClaimCase{POPUP::POPUP_DAILYBONUS_EVENT, 13, 140, 14},
                                         ClaimCase{POPUP::POPUP_DAILYBONUS_EVENT, 14, 300, 15},  // no wrap
                                         ClaimCase{POPUP::POPUP_DAILYBONUS_EVENT2, 14, 300, 15}));

TEST_F(DailyBonusPopup, DailyClaimCountsEveryClaimEver) {
    // The claim falls on the last day of the cycle, so the day counter wraps while the overall
    // count still rises from 41 to 42.
    GLOBAL::iRewardDay = 6;
    GLOBAL::iRewardAllDay = 41;
    Open(POPUP::POPUP_DAILY);
    ASSERT_TRUE(Press(POPUP::POPUP_DAILY, "BtnClaim"));
    EXPECT_EQ(GLOBAL::iRewardAllDay, 42);
    EXPECT_EQ(data->Store().LoadInt(K::iRewardAllDay), 42);
}

TEST_F(DailyBonusPopup, TapsWhileItOpensOrASecondTapPayNothingMore) {
    GLOBAL::iJewel = 0;
    // Shown directly and then gated by hand, so that the first press comes while the popup is
    // still opening. The press does reach the button, yet pays nothing.
    popups().ShowPopup(POPUP::POPUP_DAILY);
    GLOBAL::bTouch = false;  // the opener's gate: open only once the popup has grown in
    ASSERT_TRUE(Press(POPUP::POPUP_DAILY, "BtnClaim"));
    EXPECT_EQ(GLOBAL::iJewel, 0);
    // A quarter of a second is enough for the popup to grow in and the gate to open, after which
    // the same press pays the 10 jewels.
    h->StepSeconds(0.25);
    ASSERT_TRUE(Press(POPUP::POPUP_DAILY, "BtnClaim"));
    EXPECT_EQ(GLOBAL::iJewel, 10);
    EXPECT_FALSE(Press(POPUP::POPUP_DAILY, "BtnClaim")) << "the claimed popup is gone";
    EXPECT_EQ(GLOBAL::iJewel, 10);
}

TEST_F(DailyBonusPopup, CellsShowClaimedTodayAndLaterLooks) {
    // Three days claimed: cells 0 to 2 are done, cell 3 is today and 4 to 14 come later.
    GLOBAL::iEvtRewardDay2 = 3;
    GLOBAL::iRewardDay = 0;  // the other calendars' counters must not matter
    GLOBAL::iEvtRewardDay = 9;
    Open(POPUP::POPUP_DAILYBONUS_EVENT2);
    for (int day = 0; day < 15; ++day) {
        SCOPED_TRACE(day);
        // Cell names count from 1 with two digits, so day 8 is Day09 and day 9 is Day10.
        const std::string cell =
            Path(POPUP::POPUP_DAILYBONUS_EVENT2) + "/Day" + (day < 9 ? "0" : "") + std::to_string(day + 1);
        EXPECT_EQ(h->IsActive(cell + "/Done"), day < 3);
        EXPECT_EQ(h->IsActive(cell + "/Today"), day == 3);
        EXPECT_EQ(h->IsActive(cell + "/Later"), day > 3);
    }
}

// The calendars due at each start, with the save of the day before.
class CalendarDays : public PopupScene {
protected:
    explicit CalendarDays(core::DateTime start) : PopupScene(start) {}
    // The clock is moved before the restart because the calendars due are worked out as the game
    // starts. Nothing is saved here, so the state to carry over must have been saved earlier, by
    // the test or by a claim.
    void StartOn(core::DateTime day) {
        h->wallClock().Set(day);
        Restart();
    }
    void Claim(POPUP id) {
        Open(id);
        ASSERT_TRUE(Press(id, "BtnClaim"));
        h->StepFrames(1);
    }
};

class CalendarDays2024 : public CalendarDays {
protected:
    CalendarDays2024() : CalendarDays(core::DateTime::FromCivil(2024, 3, 15, 9, 0, 0)) {}
};

TEST_F(CalendarDays2024, NewGameHasNoCalendarThenTheNextDayPaysTenAndASameDayRestartShowsNone) {
    // A first start has no earlier day to compare with, so nothing is due. Saving it records the
    // 15th, and that makes the 16th count as a new day.
    Restart();  // first start
    EXPECT_FALSE(GLOBAL::bDailyRewardShow);
    data->SaveData();

    StartOn(core::DateTime::FromCivil(2024, 3, 16, 8, 0, 0));
    ASSERT_TRUE(GLOBAL::bDailyRewardShow);
    const int before = GLOBAL::iJewel;
    Claim(POPUP::POPUP_DAILY);
    EXPECT_EQ(GLOBAL::iJewel, before + 10);

    // Fourteen hours later but on the same date. The claim saved both the date and the counter, so
    // nothing is due and the counter comes back as 1.
    StartOn(core::DateTime::FromCivil(2024, 3, 16, 22, 0, 0));
    EXPECT_FALSE(GLOBAL::bDailyRewardShow);
    EXPECT_FALSE(GLOBAL::bEvtDailyRewardShow);
    EXPECT_FALSE(GLOBAL::bEvtDailyRewardShow2);
    EXPECT_EQ(GLOBAL::iRewardDay, 1);
}

class CalendarDays2017 : public CalendarDays {
protected:
    // Starts ten days ahead of the first event date used below, so the save begins outside that
    // window.
    CalendarDays2017() : CalendarDays(core::DateTime::FromCivil(2017, 12, 10, 9, 0, 0)) {}
};

TEST_F(CalendarDays2017, EventWindowsOfferTheirCalendarsOncePerDay) {
    Restart();
    data->SaveData();

    // Inside the first event window the daily calendar is due alongside the event's own, and both
    // are claimed.
    StartOn(core::DateTime::FromCivil(2017, 12, 20, 9, 0, 0));
    EXPECT_TRUE(GLOBAL::bDailyRewardShow);
    ASSERT_TRUE(GLOBAL::bEvtDailyRewardShow);
    EXPECT_FALSE(GLOBAL::bEvtDailyRewardShow2);
    Claim(POPUP::POPUP_DAILY);
    Claim(POPUP::POPUP_DAILYBONUS_EVENT);
    EXPECT_EQ(GLOBAL::iEvtRewardDay, 1);

    StartOn(core::DateTime::FromCivil(2017, 12, 20, 18, 0, 0));
    EXPECT_FALSE(GLOBAL::bEvtDailyRewardShow);
    EXPECT_FALSE(GLOBAL::bDailyRewardShow);

    // A new day inside the second window. Its counter has not been touched by the first event, so
    // it pays 10 jewels for its first day.
    StartOn(core::DateTime::FromCivil(2018, 1, 5, 9, 0, 0));
    EXPECT_FALSE(GLOBAL::bDailyRewardShow) << "the second event replaces the daily calendar";
    EXPECT_FALSE(GLOBAL::bEvtDailyRewardShow);
    ASSERT_TRUE(GLOBAL::bEvtDailyRewardShow2);
    const int before = GLOBAL::iJewel;
    Claim(POPUP::POPUP_DAILYBONUS_EVENT2);
    EXPECT_EQ(GLOBAL::iJewel, before + 10);
    EXPECT_EQ(GLOBAL::iEvtRewardDay2, 1);
}

TEST_F(CalendarDays2017, EventCalendarEndsAfterItsFifteenthDay) {
    Restart();
    // Fourteen days claimed leaves the last one, index 14, which pays 300.
    GLOBAL::iEvtRewardDay = 14;
    data->SaveData();
    StartOn(core::DateTime::FromCivil(2017, 12, 27, 9, 0, 0));
    ASSERT_TRUE(GLOBAL::bEvtDailyRewardShow);
    const int before = GLOBAL::iJewel;
    Claim(POPUP::POPUP_DAILYBONUS_EVENT);
    EXPECT_EQ(GLOBAL::iJewel, before + 300);
    // The date has changed, so a new day is not what is lacking: the counter stands at 15, past
    // the last index, and the calendar is no longer offered.
    StartOn(core::DateTime::FromCivil(2017, 12, 28, 9, 0, 0));
    EXPECT_EQ(GLOBAL::iEvtRewardDay, 15);
    EXPECT_FALSE(GLOBAL::bEvtDailyRewardShow);
}

}  // namespace
}  // namespace popup_test
