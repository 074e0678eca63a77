// The achievement popup: every one of the 22 rows in its tab with its progress and stars, the claim
// (20 jewels and a star per reached threshold, paid once, saved), completion after five claims, the
// completion word of each language, the tabs, and the HUD badge going off once nothing is claimable.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/popup/AchiveObj.h"
#include "game/popup/PopupAchivement.h"
#include "game/popup/PopupSceneFixture.h"
#include "game/ui/UiMgr.h"

namespace popup_test {
namespace {

using ACH = DEFINE::ACHIVEMENT;
using Prj::Popup::AchiveObj;
using Prj::Popup::PopupAchivement;

// The enum value doubles as the index into AchiveData and AchiveLv and as the number in the row's
// node name.
constexpr size_t Idx(ACH a) {
    return static_cast<size_t>(a);
}

// Checks go through node paths, so they read what the popup shows, while Obj and Pop reach the
// behaviours behind it for direct calls. The popup has to be open before these helpers are used.
class AchievementPopup : public PopupScene {
protected:
    std::string Popup() const { return Path(POPUP::POPUP_ACHIVEMENT); }
    // Rows 0-12 are on the first tab, 13-21 on the second.
    std::string Row(ACH a) const {
        const int k = static_cast<int>(a);
        // Row 12 gives View0/Content/Row12 and row 13 gives View1/Content/Row13, so the number
        // runs on across the tabs instead of starting again.
        return Popup() + (k < 13 ? "/View0" : "/View1") + "/Content/Row" + std::to_string(k);
    }
    // The result of Find is dereferenced unchecked, so calling this before Open would crash the
    // test instead of failing it.
    AchiveObj& Obj(ACH a) const { return *h->Find(Row(a))->GetBehaviour<AchiveObj>(); }
    PopupAchivement& Pop() const { return *h->Find(Popup())->GetBehaviour<PopupAchivement>(); }
    std::string Label(ACH a) const { return h->TextOf(Row(a) + "/Bar/Progress"); }
    int Stars(ACH a) const {
        int n = 0;
        // Counts the lit stars wherever they are, so a gap in the row would not be noticed here.
        for (int i = 0; i < 5; ++i) n += h->IsActive(Row(a) + "/Stars/S" + std::to_string(i)) ? 1 : 0;
        return n;
    }
    bool NotYetShown(ACH a) const { return h->IsActive(Row(a) + "/BtnNotYet"); }
    bool ClaimShown(ACH a) const { return h->IsActive(Row(a) + "/BtnGet"); }
    int JewelSounds() const {
        auto fx = Effects();
        return static_cast<int>(std::count(fx.begin(), fx.end(), std::string(SOUND::SFX_JEWEL)));
    }
};

TEST_F(AchievementPopup, ListsAllTwentyTwoAchievementsOnceAcrossTheTwoTabs) {
    Open(POPUP::POPUP_ACHIVEMENT);
    std::set<int> types;
    for (auto* list : {&Pop().achiveList1, &Pop().achiveList2})
        for (AchiveObj* row : *list) {
            ASSERT_NE(row, nullptr);
            types.insert(row->type);
            // The node name has to agree with the type because Row() builds its path from the type
            // alone.
            EXPECT_EQ(row->node()->name, "Row" + std::to_string(row->type));
            EXPECT_FALSE(h->TextOf(Row(static_cast<ACH>(row->type)) + "/Title").empty()) << row->type;
        }
    // 22 rows, 22 distinct types, a smallest of 0 and a largest of 21 together prove that each
    // number from 0 to 21 appears exactly once.
    EXPECT_EQ(Pop().achiveList1.size() + Pop().achiveList2.size(), DEFINE::kAchievementCount);
    EXPECT_EQ(types.size(), DEFINE::kAchievementCount);
    EXPECT_EQ(*types.begin(), 0);
    EXPECT_EQ(*types.rbegin(), 21);
}

struct RowCase {
    ACH ach;
    T_BigInteger counter;
    // Claims already taken, 0 to 5. It also selects the threshold shown on the label: JOBLV at
    // level 2 has passed 1 and 3 and is measured against 7.
    int level;
    std::string label;
    bool claimable;
};

class AchievementRow : public AchievementPopup, public testing::WithParamInterface<RowCase> {};

TEST_P(AchievementRow, ShowsProgressAgainstTheNextThresholdStarsAndTheMatchingButton) {
    const RowCase& c = GetParam();
    // Counter and level are set before the popup opens, because the rows take their values when
    // they are refreshed and not on each frame.
    GLOBAL::AchiveData[Idx(c.ach)] = c.counter;
    GLOBAL::AchiveLv[Idx(c.ach)] = c.level;
    Open(POPUP::POPUP_ACHIVEMENT);
    // Rows from 13 on sit in the second view, which is hidden and not yet refreshed until its tab
    // is pressed.
    if (static_cast<int>(c.ach) >= 13) {
        ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "BtnTab1"));
    }
    EXPECT_EQ(Label(c.ach), c.label);
    EXPECT_EQ(Stars(c.ach), c.level);
    // Five claims finish an achievement. Of the two buttons and the Done mark exactly one shows:
    // Done when complete, the claim button when claimable, the not-yet button otherwise.
    const bool complete = c.level == 5;
    EXPECT_EQ(ClaimShown(c.ach), c.claimable);
    EXPECT_EQ(NotYetShown(c.ach), !complete && !c.claimable);
    EXPECT_EQ(h->IsActive(Row(c.ach) + "/Done"), complete);
    // The static check has no row to look at and works from the type number, so it must agree with
    // the button the row displays.
    EXPECT_EQ(AchiveObj::IsClaimable(static_cast<int>(c.ach)), c.claimable);
}

// The row 7 / 7 fixes the comparison as reached or passed. CHESTLV has a counter of 500 but level
// 5, so completion wins over a large counter.
INSTANTIATE_TEST_SUITE_P(
    Cases, AchievementRow,
    testing::Values(RowCase{ACH::TAPCNT, 150, 0, "150 / 100", true},  // plain digits below 8
                    RowCase{ACH::MENTALLV, 3, 0, "3 / 5", false},
                    RowCase{ACH::JOBLV, 7, 2, "7 / 7", true},  // exactly the threshold
                    RowCase{ACH::HOMECNT, 0, 0, "0 / 1", false},
                    RowCase{ACH::HAVEENERGY, 2500000, 0, "2.5b / 1.9b", true},  // letter units from 8
                    RowCase{ACH::WAITEMONEY, 3, 1, "3 / 5", false},
                    RowCase{ACH::CHESTLV, 500, 5, "Completed", false},  // complete: no buttons
                    RowCase{ACH::LEG_LOWERLV, 15, 1, "15 / 20", false}));

TEST_F(AchievementPopup, ClaimPaysTwentyJewelsAndOneStarOnceAndIsSaved) {
    data->LoadData(false);  // a new game's save
    GLOBAL::iJewel = 7;
    GLOBAL::AchiveData[Idx(ACH::JOBLV)] = 2;  // past 1, short of 3
    Open(POPUP::POPUP_ACHIVEMENT);
    // Dropping the earlier records leaves only sounds from the claim itself for JewelSounds to
    // count.
    h->audio().ClearRecords();
    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "View0/Content/Row1/BtnGet"));
    // A second press of the same button (a double tap, or the handler reached again) pays nothing.
    EXPECT_FALSE(Press(POPUP::POPUP_ACHIVEMENT, "View0/Content/Row1/BtnGet"));
    // Calling the handler directly goes round the hidden button, so the handler has to refuse by
    // itself: the level is now 1 and the counter 2 is short of 3. The total stays at 7 + 20 = 27.
    Obj(ACH::JOBLV).TouchGetJewel();
    EXPECT_EQ(GLOBAL::iJewel, 27);
    EXPECT_EQ(GLOBAL::AchiveLv[Idx(ACH::JOBLV)], 1);
    EXPECT_EQ(JewelSounds(), 1);
    EXPECT_EQ(Label(ACH::JOBLV), "2 / 3");
    EXPECT_EQ(Stars(ACH::JOBLV), 1);
    EXPECT_TRUE(NotYetShown(ACH::JOBLV));
    EXPECT_FALSE(ClaimShown(ACH::JOBLV));

    // Wiping the live values first means that whatever is found after Restart was read from the
    // save.
    GLOBAL::iJewel = 0;
    GLOBAL::AchiveLv = {};
    GLOBAL::AchiveData = {};
    Restart();
    EXPECT_EQ(GLOBAL::iJewel, 27);
    EXPECT_EQ(GLOBAL::AchiveLv[Idx(ACH::JOBLV)], 1);
    EXPECT_EQ(GLOBAL::AchiveData[Idx(ACH::JOBLV)], T_BigInteger(2));
}

TEST_F(AchievementPopup, ThresholdsPassedAtOnceAreClaimedOneTapEachUntilComplete) {
    GLOBAL::AchiveData[Idx(ACH::JOBLV)] = 20;  // beyond all five thresholds
    Open(POPUP::POPUP_ACHIVEMENT);
    // Labels expected after each claim. The counter stays at 20 while the threshold moves on,
    // because a claim raises the level by one and does not use up the counter.
    const char* next[] = {"20 / 3", "20 / 7", "20 / 12", "20 / 18", "Completed"};
    for (int claim = 0; claim < 5; ++claim) {
        SCOPED_TRACE(claim);
        ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "View0/Content/Row1/BtnGet"));
        EXPECT_EQ(Label(ACH::JOBLV), next[claim]);
        EXPECT_EQ(Stars(ACH::JOBLV), claim + 1);
    }
    // Five claims of 20 jewels each, starting from none.
    EXPECT_EQ(GLOBAL::iJewel, 100);
    EXPECT_FALSE(ClaimShown(ACH::JOBLV));
    EXPECT_FALSE(NotYetShown(ACH::JOBLV));
    Obj(ACH::JOBLV).TouchGetJewel();  // a complete achievement has nothing left to pay
    EXPECT_EQ(GLOBAL::iJewel, 100);
    EXPECT_EQ(GLOBAL::AchiveLv[Idx(ACH::JOBLV)], 5);
}

// A level of -3 is handled as 0, so the label shows the first threshold. The claim then has to
// store 1; adding one to the damaged value would leave -2 and allow further claims of the same
// reward.
TEST_F(AchievementPopup, DamagedNegativeLevelCountsAsNoClaimAndPaysTheFirstThresholdOnce) {
    GLOBAL::AchiveData[Idx(ACH::HOMECNT)] = 1;
    GLOBAL::AchiveLv[Idx(ACH::HOMECNT)] = -3;
    Open(POPUP::POPUP_ACHIVEMENT);
    EXPECT_EQ(Label(ACH::HOMECNT), "1 / 1");
    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "View0/Content/Row2/BtnGet"));
    // At level 1 the next threshold is 3 and the counter is 1, so this direct call adds nothing to
    // the 20 jewels.
    Obj(ACH::HOMECNT).TouchGetJewel();
    EXPECT_EQ(GLOBAL::AchiveLv[Idx(ACH::HOMECNT)], 1);
    EXPECT_EQ(GLOBAL::iJewel, 20);
    EXPECT_EQ(Label(ACH::HOMECNT), "1 / 3");
}

TEST_F(AchievementPopup, ListScrollsToTheLastRowWhoseClaimCanThenBePressed) {
    GLOBAL::AchiveData[Idx(ACH::TAPCNT)] = 150;
    Open(POPUP::POPUP_ACHIVEMENT);
    const std::string get = "View0/Content/Row12/BtnGet";
    EXPECT_FALSE(Press(POPUP::POPUP_ACHIVEMENT, get)) << "below the view at first";
    // Each drag moves 450 units upwards, and four of them bring row 12 into view. The second that
    // follows gives the list time to come to rest before the press.
    for (int i = 0; i < 4; ++i) h->Drag({0, -300}, {0, 150});
    h->StepSeconds(1.0);
    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, get));
    EXPECT_EQ(GLOBAL::iJewel, 20);
    // The letter a stands for thousands here, so the second threshold is 1000 and 150 does not
    // reach it.
    EXPECT_EQ(Label(ACH::TAPCNT), "150 / 1a") << "letter units from the ninth achievement on";
}

TEST_F(AchievementPopup, CompletionWordFollowsTheGameLanguage) {
    const std::pair<std::string, std::string> table[] = {
        {"Korean", "모두 완료"},    {"Russian", "Завершенный"},
        {"Japanese", "すべて完了"}, {"German", "Abgeschlossen"},
        {"English", "Completed"},   {"French", "Completed"},
        {"", "Completed"}};
    GLOBAL::AchiveLv[Idx(ACH::MENTALLV)] = 5;
    Open(POPUP::POPUP_ACHIVEMENT);
    for (const auto& [locale, word] : table) {
        SCOPED_TRACE(locale);
        GLOBAL::sLocale = locale;
        // The popup stays open through the loop, so the row must be initialised again to pick up
        // the new language. French and an empty locale both fall back to the English word.
        Obj(ACH::MENTALLV).Init();
        EXPECT_EQ(Label(ACH::MENTALLV), word);
    }
}

TEST_F(AchievementPopup, TabsSwitchViewsAndTheSecondTabRefreshesOnlyOnItsFirstOpening) {
    Open(POPUP::POPUP_ACHIVEMENT);
    EXPECT_TRUE(h->IsActive(Popup() + "/View0"));
    EXPECT_FALSE(h->IsActive(Popup() + "/View1"));
    // The button of the tab already on show is hidden.
    EXPECT_FALSE(h->IsActive(Popup() + "/BtnTab0"));
    // Changed after the popup opened, so seeing 9 below proves the second tab reads its values
    // when it is first shown and not when the popup opens.
    GLOBAL::AchiveData[Idx(ACH::ABSLV)] = 9;
    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "BtnTab1"));
    EXPECT_EQ(Pop().type, 1);
    EXPECT_TRUE(Pop().bInit);
    EXPECT_FALSE(h->IsActive(Popup() + "/View0"));
    EXPECT_TRUE(h->IsActive(Popup() + "/View1"));
    EXPECT_EQ(Label(ACH::ABSLV), "9 / 5");

    // bInit is already set, so going away and back keeps the old 9. After closing and reopening,
    // bInit is false again and the next press of the tab shows 12.
    GLOBAL::AchiveData[Idx(ACH::ABSLV)] = 12;
    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "BtnTab0"));
    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "BtnTab1"));
    EXPECT_EQ(Label(ACH::ABSLV), "9 / 5") << "refreshed once per showing";

    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "BtnClose"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_ACHIVEMENT));
    Open(POPUP::POPUP_ACHIVEMENT);
    EXPECT_FALSE(Pop().bInit);
    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "BtnTab1"));
    EXPECT_EQ(Label(ACH::ABSLV), "12 / 5");
}

// The HUD's badge, with a HUD manager beside the popup layer.
class AchievementBadge : public AchievementPopup {
protected:
    AchievementBadge() {
        // Registration comes before Instantiate because the template names its behaviour by class,
        // and that name is looked up in the registry.
        Prj::UI::RegisterHudBehaviours(h->engine().registry());
        // The smallest HUD that will do: the manager's gAchiveUp field points at the Badge child,
        // which starts inactive so that a lit badge can only come from the manager.
        h->engine().templates().AddTemplate("Prefabs/Test/Hud", R"({"name": "Hud", "size": [100, 100],
            "behaviours": [{"class": "UiMgr", "fields": {"gAchiveUp": "Badge"}}],
            "children": [{"name": "Badge", "active": false, "size": [40, 40],
                          "shape": {"kind": "circle", "fill": "#FF3030"}}]})");
        hud = h->engine().Instantiate("Prefabs/Test/Hud", &h->engine().SceneRoot());
        h->StepFrames(2);
    }
    engine::Node* hud = nullptr;
};

TEST_F(AchievementBadge, GoesOffWithTheLastClaimAndStaysOff) {
    ASSERT_NE(Prj::UI::UiMgr::Inst, nullptr);
    GLOBAL::AchiveData[Idx(ACH::JOBLV)] = 1;
    // The manager gets a little over a second to light the badge by itself. Going off is held to a
    // stricter rule below, where no extra time is stepped after the press.
    h->StepSeconds(1.1);
    ASSERT_TRUE(h->IsActive("Hud/Badge")) << "lit while a threshold is claimable";
    Open(POPUP::POPUP_ACHIVEMENT);
    ASSERT_TRUE(Press(POPUP::POPUP_ACHIVEMENT, "View0/Content/Row1/BtnGet"));
    EXPECT_FALSE(h->IsActive("Hud/Badge")) << "off at once";
    EXPECT_FALSE(Prj::UI::UiMgr::HasClaimableAchievement());
    // Waiting as long as it took to light shows that the manager does not light the badge again:
    // the level is 1 and the counter 1 is below the next threshold, 3.
    h->StepSeconds(1.1);
    EXPECT_FALSE(h->IsActive("Hud/Badge"));
}

}  // namespace
}  // namespace popup_test
