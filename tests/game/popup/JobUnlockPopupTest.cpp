// The new-job popup in a game-like scene: the job's texts in the player's language, its picture (one,
// replaced when the popup shows again) and the share panel, whose shares count and are saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveKeys.h"
#include "game/popup/PopupJobunlock.h"
#include "game/popup/PopupSceneFixture.h"

namespace popup_test {
namespace {

namespace K = Quellin::Manager::SaveKeys;
using ACHIVEMENT = DEFINE::ACHIVEMENT;

// Scene fixture for the new-job popup. Its helpers read the popup's nodes by path and the share
// count from the save, so the tests judge what is shown and stored, not only the globals.
class JobUnlockPopup : public PopupScene {
protected:
    std::string At(const std::string& path) const { return Path(POPUP::POPUP_NEWJOB) + "/" + path; }
    // Looks the node up on each call and gives null when the popup is not in the scene, so no test
    // keeps a pointer across a close. The tests call it only after Open.
    Prj::Popup::PopupJobunlock* Popup() const {
        engine::Node* n = h->Find(Path(POPUP::POPUP_NEWJOB));
        return n ? n->GetBehaviour<Prj::Popup::PopupJobunlock>() : nullptr;
    }
    // The pictures under the picture's place that stay after this frame.
    std::vector<engine::Node*> Pictures() const {
        std::vector<engine::Node*> live;
        engine::Node* parent = h->Find(At("JobImgFrame/gImgParent"));
        if (!parent) return live;
        // A replaced picture can stay among the children until its pending destruction is carried
        // out. Counting it would report two pictures right after a replacement.
        for (const auto& c : parent->children())
            if (!c->IsDestroyPending()) live.push_back(c.get());
        return live;
    }
    // Jobs count from 0 and picture names from 1, padded to two digits: job 2 gives Image_Job03,
    // job 11 gives Image_Job12.
    static std::string PictureName(int job) {
        const std::string n = std::to_string(job + 1);
        return "Image_Job" + std::string(n.size() < 2 ? "0" : "") + n;
    }
    // Reads the store and not GLOBAL::AchiveData, so a count that was raised but never saved does
    // not pass. A missing key reads as 0.
    long long SavedShares() {
        const auto at = static_cast<size_t>(ACHIVEMENT::SHARECNT);
        return data->Store().LoadBigInteger(K::Indexed(K::AchiveData, at), T_BigInteger(0)).LongValue();
    }
};

// One locale with the tables its texts must come from. The pointers refer to DEFINE's own tables,
// so a case copies no texts.
struct LocaleCase {
    const char* locale;
    const DEFINE::JobTexts* names;
    const DEFINE::JobTexts* lines;
};

class JobUnlockTexts : public JobUnlockPopup, public testing::WithParamInterface<LocaleCase> {};

TEST_P(JobUnlockTexts, ShowTheChosenJobFromTheLocalesTables) {
    GLOBAL::sLocale = GetParam().locale;
    GLOBAL::MyJob = 6;
    Open(POPUP::POPUP_NEWJOB);
    EXPECT_EQ(h->TextOf(At("tJobName")), (*GetParam().names)[6]);
    EXPECT_EQ(h->TextOf(At("tJobDescription")), (*GetParam().lines)[6]);
}

// French and the empty locale both expect the English tables, which pins the fallback. The name
// function turns the empty locale into "Empty" because gtest does not accept an empty test name.
INSTANTIATE_TEST_SUITE_P(
    Locales, JobUnlockTexts,
    testing::Values(LocaleCase{"French", &DEFINE::JOB_NAME_EN, &DEFINE::JOB_DISCRIPTION_EN},
                    LocaleCase{"", &DEFINE::JOB_NAME_EN, &DEFINE::JOB_DISCRIPTION_EN},
                    LocaleCase{"Korean", &DEFINE::JOB_NAME, &DEFINE::JOB_DISCRIPTION},
                    LocaleCase{"Russian", &DEFINE::JOB_NAME_RU, &DEFINE::JOB_DISCRIPTION_RU},
                    LocaleCase{"Japanese", &DEFINE::JOB_NAME_JP, &DEFINE::JOB_DISCRIPTION_JP},
                    LocaleCase{"German", &DEFINE::JOB_NAME_DE, &DEFINE::JOB_DISCRIPTION_DE}),
    [](const auto& tc) { return *tc.param.locale ? std::string(tc.param.locale) : std::string("Empty"); });

TEST_F(JobUnlockPopup, ShowsTheJobsPictureAndReplacesItWhenShownAgain) {
    GLOBAL::MyJob = 2;
    Open(POPUP::POPUP_NEWJOB);
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(Pictures()[0]->name, PictureName(2));
    ASSERT_TRUE(Pictures()[0]->sprite);
    EXPECT_EQ(Pictures()[0]->sprite->path, "JobImg/Image_Job03.svg");
    EXPECT_EQ(Popup()->gJobImg, Pictures()[0]);

    // The same popup shown again for another job keeps one picture, the new job's.
    GLOBAL::MyJob = 11;
    // Called directly, without closing first, so the popup still holds job 2's picture when job
    // 11's is made. A popup that only added would show two.
    Popup()->OnShowPopup();
    h->StepSeconds(0.25);
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(Pictures()[0]->name, PictureName(11));
    EXPECT_EQ(h->TextOf(At("tJobName")), DEFINE::JOB_NAME_EN[11]);

    // The next job's popup, as after the next job choice.
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnOk"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_NEWJOB));
    GLOBAL::MyJob = 19;
    Open(POPUP::POPUP_NEWJOB);
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(Pictures()[0]->name, PictureName(19));
}

TEST_F(JobUnlockPopup, NoJobShowsNoPictureAndEmptyTextsWithOneLogLine) {
    // -1 is below the first job index, so neither the text tables nor the picture name may be
    // looked up with it.
    GLOBAL::MyJob = -1;
    Open(POPUP::POPUP_NEWJOB);
    EXPECT_TRUE(Pictures().empty());
    EXPECT_EQ(h->TextOf(At("tJobName")), "");
    EXPECT_TRUE(h->LogContains("no job to announce"));
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnOk"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_NEWJOB));
}

TEST_F(JobUnlockPopup, EachShareCountsOnceIsSavedAndThePopupStaysOpen) {
    GLOBAL::MyJob = 0;
    // Starting from 3 and not 0 shows that a share adds to the count: 3 plus two shares must give
    // 5 in the save.
    GLOBAL::AchiveData[static_cast<size_t>(ACHIVEMENT::SHARECNT)] = T_BigInteger(3);
    Open(POPUP::POPUP_NEWJOB);
    EXPECT_FALSE(h->IsActive(At("gShare")));
    // Drops the sounds recorded while the popup opened, so that only the presses below are
    // counted.
    h->audio().ClearRecords();

    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnShare"));
    EXPECT_TRUE(h->IsActive(At("gShare")));
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "gShare/BtnFacebook"));
    EXPECT_FALSE(h->IsActive(At("gShare")));
    EXPECT_TRUE(h->LogContains("TouchShare : 0"));

    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnShare"));
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "gShare/BtnShareSheet"));
    EXPECT_TRUE(h->LogContains("TouchShare : 2"));
    // Four presses, four button sounds: share, Facebook, share again, share sheet. A target that
    // played its own extra sound would make the list longer.
    EXPECT_EQ(Effects(), std::vector<std::string>(4, std::string(SOUND::SFX_BTN0)));
    h->StepFrames(1);
    EXPECT_TRUE(IsShown(POPUP::POPUP_NEWJOB));
    EXPECT_EQ(SavedShares(), 5);
}

TEST_F(JobUnlockPopup, ShareButtonTogglesThePanelAndAnUnknownTargetCountsNothing) {
    GLOBAL::MyJob = 0;
    Open(POPUP::POPUP_NEWJOB);
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnShare"));
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnShare"));
    EXPECT_FALSE(h->IsActive(At("gShare")));
    // Calls the handler directly with a number outside the known targets. It must leave both the
    // live count and the saved one at 0.
    Popup()->TouchShare(7);
    EXPECT_EQ(GLOBAL::AchiveData[static_cast<size_t>(ACHIVEMENT::SHARECNT)], T_BigInteger(0));
    EXPECT_TRUE(h->LogContains("unknown share target 7"));
    EXPECT_EQ(SavedShares(), 0);
}

TEST_F(JobUnlockPopup, OkClosesOnlyOnceTheGateIsOpen) {
    GLOBAL::MyJob = 4;
    GLOBAL::bTouch = false;  // as the job row's press left it
    // Only one frame passes after showing, so the popup is still growing when OK is first pressed.
    popups().ShowPopup(POPUP::POPUP_NEWJOB);
    h->StepFrames(1);
    // Press succeeds here because the button itself is found and pressed. The refusal comes from
    // the closed gate, which the next check sees as a popup still shown.
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnOk"));
    h->StepFrames(1);
    EXPECT_TRUE(IsShown(POPUP::POPUP_NEWJOB)) << "still growing: the gate is closed";
    h->StepSeconds(0.25);
    ASSERT_TRUE(Press(POPUP::POPUP_NEWJOB, "BtnOk"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_NEWJOB));
    EXPECT_TRUE(GLOBAL::bTouch);
}

}  // namespace
}  // namespace popup_test
