// The names and texts the game's rules quote, checked whole and in order against a transcription
// written out here by hand (never built from the tables under test): scene and popup template names,
// the English job names and lines, the English talk lines and the shared fever shouts.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/state/DEFINE.h"

namespace {
using Quellin::Global::DEFINE;

// The size is compared first because the loop indexes the table by the expected length. ASSERT_EQ
// returns from this helper and not from the calling test, so later calls in the same test still
// run. Inside the loop EXPECT_EQ goes on after a mismatch, so one run lists every differing row
// with its table name and index.
template <typename Table>
void ExpectWhole(const Table& table, const std::vector<std::string_view>& expected, const char* name) {
    ASSERT_EQ(table.size(), expected.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(table[i], expected[i]) << name << "[" << i << "]";
}

// The position is part of what is checked: GameScene has to be at index 2 and GameScene_PVP at
// index 7. Inserting a scene in the middle shifts the later ones and fails each shifted row.
TEST(TextTranscription, SceneNamesInSceneOrder) {
    ExpectWhole(DEFINE::SCENE_NAME,
                {"FirstScene", "IntroScene", "GameScene", "GameScene_Minigame00", "GameScene_Minigame01",
                 "GameScene_Minigame02", "GameScene_Minigame03", "GameScene_PVP"},
                "SCENE_NAME");
}

// The 22 names follow the popup index, not the alphabet or a grouping by theme.
// Popup_Mini_Tutorial03 is at 18, for example, while 01 and 02 are at 13 and 14. Names are
// compared character by character, so the spelling here has to stay the same as in the table.
TEST(TextTranscription, PopupTemplateNamesInPopupOrder) {
    ExpectWhole(DEFINE::POPUP_NAME,
                {"Popup_Config",
                 "Popup_Achivement",
                 "Popup_Quit",
                 "Popup_Reward",
                 "Popup_DailyBonus",
                 "Popup_Share",
                 "Popup_JobUnlock",
                 "Popup_Ad",
                 "Popup_Ad_Reward",
                 "Popup_SkillUnlock",
                 "Popup_Minigame",
                 "Popup_Mini_Tutorial",
                 "Popup_Mini_Reward",
                 "Popup_Mini_Tutorial01",
                 "Popup_Mini_Tutorial02",
                 "Popup_DailyBonus_Event",
                 "Popup_Photo",
                 "Popup_Pvp_Tutorial",
                 "Popup_Mini_Tutorial03",
                 "Popup_Skin",
                 "Popup_Sale",
                 "Popup_DailyBonus_NewYear"},
                "POPUP_NAME");
}

TEST(TextTranscription, EnglishJobNamesInJobOrder) {
    ExpectWhole(DEFINE::JOB_NAME_EN,
                {"Muscle Nerd",
                 "Construction Worker",
                 "Delivery Driver",
                 "Health Trainer",
                 "Fit Model",
                 "Martial Artist",
                 "Fighter",
                 "Gardener",
                 "Body Builder",
                 "Master of Noodles",
                 "Pro Wrestler",
                 "Action Star",
                 "Human Washing Machine",
                 "Gladiator",
                 "Special Forces",
                 "Juicer",
                 "Muscle Ranger",
                 "Keyboard Warrior",
                 "Superhero",
                 "World\u2019s Greatest Organism"},
                "JOB_NAME_EN");
}

// Rows run parallel to the job names: row 2, the apology for the delay, belongs to Delivery
// Driver, and row 12, the fastest washer, to Human Washing Machine. Moving a job therefore means
// moving its row in both tables.
TEST(TextTranscription, EnglishJobLinesInJobOrder) {
    ExpectWhole(DEFINE::JOB_DISCRIPTION_EN,
                {"You\u2019re getting there!",
                 "Muscles to rule them all!",
                 "We apologize for the delay. Dropping a deuce.",
                 "Feel the burn!",
                 "Need to look good for my shoot!",
                 "Mind. Body. Soul.",
                 "You must defeat my muscle punch to stand a chance!",
                 "Blossom and grow like my six-pack!",
                 "I\u2019ll decimate the world with my muscles!",
                 "The secret recipe? It\u2019s all in the triceps.",
                 "Rhythm, power, and concentration!",
                 "Come to see the gun show?",
                 "Fastest washer this side of town!",
                 "My name is Maximus!",
                 "Left left left right left!",
                 "Juice diets are all the rage!",
                 "I will protect the muscles of mother nature!",
                 "Behind a veil of anonymity!",
                 "Undies on the outside!",
                 "You haven\u2019t seen nothing yet!"},
                "JOB_DISCRIPTION_EN");
}

TEST(TextTranscription, EnglishTalkLinesInRowOrder) {
    ExpectWhole(
        DEFINE::TALK_TEXT_EN,
        {"I\u2019m kind of a big deal.", "I\u2019ll decimate the world \nwith my muscles!",
         "Never skip leg day!", "Exhale as your press \nthe barbell away!",
         "Legs! Chest! Back! \nShoulders! Arms!", "You must defeat my muscle \npunch to stand a chance!",
         "Working out has cured \nmy cancer!", "I only work out on \ndays that end in y.",
         "I\u2019m off the roids. \nI swear.", "I don\u2019t always lift \nheavy. Just kidding.",
         "Muscles maketh man.", "Rest day? Where are \nthe rest muscles?",
         "Gym mirrors: For posture \nchecking, not selfies.", "Play mini games to \nscore jewels!",
         "Use jewels to more \neffectively see gains!", "Try tapping the muscle \nfairy!",
         "Receive 1.3 times more \nenergy during fever time!"},
        "TALK_TEXT_EN");
}

TEST(TextTranscription, TheSameFiveFeverShoutsInEnglishGermanAndRussian) {
    // One list serves all three tables, so a shout changed for a single language fails that
    // language alone. If the English table had the wrong length, the German and Russian ones would
    // still be checked, because the helper returns without ending the test.
    const std::vector<std::string_view> shouts{"ohhma", "eeeyouch", "harumph", "ugghh", "aaugh"};
    ExpectWhole(DEFINE::TALK_TEXT_FEVER_EN, shouts, "TALK_TEXT_FEVER_EN");
    ExpectWhole(DEFINE::TALK_TEXT_FEVER_DE, shouts, "TALK_TEXT_FEVER_DE");
    ExpectWhole(DEFINE::TALK_TEXT_FEVER_RU, shouts, "TALK_TEXT_FEVER_RU");
}

// The Korean talk table has 16 rows against the 17 English ones, so an index valid for English can
// be one past the end here: row 16, the fever-time line, has no Korean counterpart. Code that
// picks a line has to use the size of the table it reads from.
TEST(TextTranscription, EveryLanguageHasAFullTableOfItsOwn) {
    // Korean has one talk line fewer; every other job table is complete, with no empty row.
    EXPECT_EQ(DEFINE::TALK_TEXT.size(), 16u);
    // Going through pointers avoids copying the tables, and the braced list compiles because the
    // eight tables share one type. The texts themselves are not compared, just that no row is
    // empty; in a fixed-length array, a forgotten text shows up as an empty row at the end.
    for (const auto* table : {&DEFINE::JOB_NAME, &DEFINE::JOB_NAME_DE, &DEFINE::JOB_NAME_JP,
                              &DEFINE::JOB_NAME_RU, &DEFINE::JOB_DISCRIPTION, &DEFINE::JOB_DISCRIPTION_DE,
                              &DEFINE::JOB_DISCRIPTION_JP, &DEFINE::JOB_DISCRIPTION_RU})
        for (size_t i = 0; i < table->size(); ++i) EXPECT_FALSE((*table)[i].empty()) << "row " << i;
}

}  // namespace
