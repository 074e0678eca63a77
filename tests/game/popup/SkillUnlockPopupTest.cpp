// The new-skill popup shows the protein skill's look until the steroid skill has a level, then the
// steroid's; OK closes it by the gate rule.
#include <gtest/gtest.h>

#include <string>

#include "game/popup/PopupSceneFixture.h"

namespace popup_test {
namespace {

using SKILL = DEFINE::SKILL;

// The two levels in force when the popup opens, and which of the two sets it must then show.
struct SkillCase {
    int proteinLevel;
    int steroidLevel;
    bool steroidShown;
};

class SkillUnlockPopup : public PopupScene, public testing::WithParamInterface<SkillCase> {
protected:
    // Takes a path below the popup's own node, such as "TitleProtein".
    bool Shown(const std::string& child) const {
        return h->IsActive(Path(POPUP::POPUP_SKILLUNLOCK) + "/" + child);
    }
};

TEST_P(SkillUnlockPopup, ShowsOnlyTheSetOfTheSkillJustUnlocked) {
    // Both levels are set before opening, since the popup chooses its set from them.
    GLOBAL::skills[static_cast<size_t>(SKILL::PROTEIN)].iLevel = GetParam().proteinLevel;
    GLOBAL::skills[static_cast<size_t>(SKILL::STEROID)].iLevel = GetParam().steroidLevel;
    Open(POPUP::POPUP_SKILLUNLOCK);
    const bool steroid = GetParam().steroidShown;
    // Each part exists once per skill, and exactly one of the pair may be visible.
    for (const char* part : {"Title", "Icon", "Desc"}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(Shown(std::string(part) + "Protein"), !steroid);
        EXPECT_EQ(Shown(std::string(part) + "Steroid"), steroid);
    }
    ASSERT_TRUE(Press(POPUP::POPUP_SKILLUNLOCK, "BtnOk"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_SKILLUNLOCK));
    EXPECT_EQ(Effects().back(), SOUND::SFX_BTN0);
}

// A steroid level of 0 keeps the protein set however high protein is (7, 0); any level above it
// switches the set, whether just gained (4, 1) or not (10, 6).
INSTANTIATE_TEST_SUITE_P(Levels, SkillUnlockPopup,
                         testing::Values(SkillCase{1, 0, false}, SkillCase{7, 0, false},
                                         SkillCase{4, 1, true}, SkillCase{10, 6, true}));

}  // namespace
}  // namespace popup_test
