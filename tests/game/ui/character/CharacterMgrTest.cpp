// The character's shape by level, the pump, the outfit, colours, fever and the slide moves, on the
// real character template.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "CharacterStage.h"
#include "engine/scene/Node.h"
#include "game/ui/character/CharacterMgr.h"

namespace {

using charactertest::DEFINE;
using charactertest::GLOBAL;
using Prj::UI::CharacterMgr;
using M = DEFINE::MUSCLE;
using B = DEFINE::BONE;
using G = DEFINE::MUSCLE_UP;

// Checks how the muscle levels, job and colours held in GLOBAL become scales, positions, outfit
// pieces and tints on the mounted character. Expected shapes are worked out from the DEFINE tables
// as a blend between minimum and maximum at level / 200, and compared within this tolerance. Tests
// write GLOBAL first and then mount the character or call the manager, which reads the state from
// there. Pumps, slide moves and node destruction need the stage to be stepped before their results
// can be seen.
constexpr float kEps = 1e-5f;

// Z is fixed at 1 instead of blended, in line with what getVector returns when it moves a part.
core::Vector3 Lerp(core::Vector3 a, core::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 1};
}
// Z is left out of the comparison, so tests that care about it check it separately.
void ExpectXY(engine::Vec3 actual, core::Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
}
// The scale table holds one entry for each left and right pair, hence the halved index: ARM_UPPERR
// is 11 and uses entry 5. This relies on the enumerators listing both sides next to each other,
// starting at an even value.
core::Vector3 ScaleAt(M part, float t) {
    const size_t pair = static_cast<size_t>(part) / 2;
    return Lerp(DEFINE::MUSCLE_SCALE_MIN[pair], DEFINE::MUSCLE_SCALE_MAX[pair], t);
}
// Positions have an entry for each part, so the index is used whole: ARM_UPPERR reads entry 11.
core::Vector3 PositionAt(M part, float t) {
    const auto i = static_cast<size_t>(part);
    return Lerp(DEFINE::MUSCLE_POSITION_MIN[i], DEFINE::MUSCLE_POSITION_MAX[i], t);
}

// --- getVector -------------------------------------------------------------------------------------------

TEST(CharacterMgrGetVector, MovesOnlyOnStepsOfFiveUnlessFirstAndAlwaysHasZOne) {
    // X grows and y shrinks between the two ends, so both directions are covered. The z values 7,
    // 9 and 0.2 would show up in the result if z were blended or kept on a move.
    const core::Vector3 lo{0.1f, 0.9f, 7}, hi{0.75f, 0.5f, 9};
    const engine::Vec3 org{0.3f, 0.4f, 0.2f};
    // A true `first` forces the move at any level, which is why level 7 moves although it is no
    // multiple of five.
    struct Case {
        bool first;
        int level;
        bool moves;
    } cases[] = {{true, 1, true},    {false, 1, false}, {false, 2, false}, {false, 4, false},
                 {false, 5, true},   {true, 7, true},   {false, 10, true}, {false, 199, false},
                 {false, 200, true}, {true, 200, true}};
    for (const Case& c : cases) {
        const engine::Vec3 v = CharacterMgr::getVector(c.first, lo, hi, c.level, org);
        SCOPED_TRACE("first " + std::to_string(c.first) + " level " + std::to_string(c.level));
        // An unmoved vector comes back whole, including its z of 0.2, so the comparison is exact.
        if (!c.moves) {
            EXPECT_EQ(v, org);
            continue;
        }
        // Level 5 gives t = 0.025, so x is 0.1 + 0.65 * 0.025 = 0.11625 and y is 0.9 - 0.4 * 0.025
        // = 0.89.
        const float t = static_cast<float>(c.level) / 200.0f;
        EXPECT_NEAR(v.x, 0.1f + 0.65f * t, kEps);
        EXPECT_NEAR(v.y, 0.9f - 0.4f * t, kEps);
        EXPECT_EQ(v.z, 1.0f);
    }
}

// --- Shape on the template ------------------------------------------------------------------------------

class CharacterMgrTest : public ::testing::Test {
protected:
    void SetUp() override { charactertest::NewGame(); }
    void TearDown() override { charactertest::NewGame(); }
    CharacterMgr* Mount() {
        mgr = stage.MountCharacter();
        return mgr;
    }
    engine::Node* Part(M m) const { return mgr->gMuscleList[static_cast<size_t>(m)]; }
    engine::Node* Bone(B b) const { return mgr->gBoneList[static_cast<size_t>(b)]; }
    // The level has to be stored before the call, because MuscleLevelUp is told just the group and
    // takes the level from GLOBAL.
    void LevelUp(G g, int level) {
        GLOBAL::MuscleStat[static_cast<size_t>(g)].iLevel = level;
        mgr->MuscleLevelUp(static_cast<int>(g), false);
    }
    // Copies keep the name of the part they were made from, so the parent's name is added to show
    // where each one hangs. The order is that of gAniList, and entries whose node is gone are
    // skipped.
    std::vector<std::string> CopyNames() const {
        std::vector<std::string> names;
        for (const auto& c : mgr->gAniList)
            if (c) names.push_back(c->parent()->name + "/" + c->name);
        return names;
    }

    // The fixture's members are built before SetUp and outlive TearDown, so both resets happen
    // while the stage exists. The character is left to Mount, which lets a test set up GLOBAL
    // first.
    charactertest::Stage stage;
    CharacterMgr* mgr = nullptr;
};

TEST_F(CharacterMgrTest, StartSetsInstanceAndListsEveryPartBoneAndSlot) {
    ASSERT_NE(Mount(), nullptr);
    EXPECT_EQ(CharacterMgr::Inst, mgr);
    ASSERT_EQ(mgr->gMuscleList.size(), 34u);
    ASSERT_EQ(mgr->gBoneList.size(), 8u);
    ASSERT_EQ(mgr->gJobMuscleParent.size(), 36u);
    for (auto* n : mgr->gMuscleList) ASSERT_NE(n, nullptr);
    // Parts and bones are named after their enumerators, so the index and the art agree.
    EXPECT_EQ(Part(M::CHESTL)->name, "CHESTL");
    EXPECT_EQ(Part(M::PANTSR)->name, "PANTSR");
    EXPECT_EQ(Bone(B::LEG_UPPERR)->name, "LEG_UPPERR_BONE");
    EXPECT_EQ(mgr->sAniName, "Body_Idle");
    EXPECT_TRUE(mgr->gAniList.empty());
    EXPECT_TRUE(mgr->ani->animator->enabled);
    EXPECT_EQ(mgr->ani->animator->current, "Body_Idle");
}

TEST_F(CharacterMgrTest, NewGamePlacesEveryPartAtOneTwoHundredth) {
    // Disturb the template's own values so only the start-up placement can restore them.
    Mount();
    for (auto* n : mgr->gMuscleList) n->localScale = {5, 5, 5};
    for (auto* b : mgr->gBoneList) b->localPosition = {9, 9, 9};
    // Every group is at level 1 here, which is no step of five, so the parts return to their
    // places only if this counts as a first placement.
    mgr->InitMuscle();
    const float t = 1.0f / 200.0f;
    for (int p = 0; p < 34; ++p) {
        const M m = static_cast<M>(p);
        ExpectXY(Part(m)->localScale, ScaleAt(m, t), Part(m)->name);
    }
    ExpectXY(Part(M::NECK_L)->localPosition, PositionAt(M::NECK_L, t), "NECK_L position");
    // Limb positions are applied to the bones and not to the sprites, so each bone is paired with
    // the part whose entry in the position table it follows.
    const std::pair<B, M> bones[] = {{B::ARM_UPPERL, M::ARM_UPPERL}, {B::ARM_UPPERR, M::ARM_UPPERR},
                                     {B::ARM_LOWERL, M::ARM_LOWERL}, {B::ARM_LOWERR, M::ARM_LOWERR},
                                     {B::HANDL, M::HANDL},           {B::HANDR, M::HANDR},
                                     {B::LEG_UPPERL, M::LEG_UPPERL}, {B::LEG_UPPERR, M::LEG_UPPERR}};
    for (auto [b, m] : bones) ExpectXY(Bone(b)->localPosition, PositionAt(m, t), Bone(b)->name);
    EXPECT_TRUE(mgr->gAniList.empty()) << "the start-up placement shows no pump";
}

TEST_F(CharacterMgrTest, StartRecordsEachGroupLevelAsItsAchievement) {
    // Each group gets its own level, 10 to 18, so a value recorded under the wrong group would be
    // noticed. The achievements sit in entries 13 to 21.
    for (int g = 0; g < 9; ++g) GLOBAL::MuscleStat[static_cast<size_t>(g)].iLevel = 10 + g;
    Mount();
    for (int g = 0; g < 9; ++g)
        EXPECT_EQ(GLOBAL::AchiveData[static_cast<size_t>(13 + g)], T_BigInteger(10 + g));
}

TEST_F(CharacterMgrTest, LevelsTwoToFourPumpButKeepTheShapeAndFiveMovesIt) {
    Mount();
    const engine::Vec3 start = Part(M::CHESTL)->localScale;
    for (int level = 2; level <= 4; ++level) {
        LevelUp(G::CHEST, level);
        EXPECT_EQ(Part(M::CHESTL)->localScale, start) << "level " << level;
        // The count stays at four from level to level because each level-up replaces the copies of
        // the one before; otherwise it would reach eight at level 3.
        EXPECT_EQ(CopyNames().size(), 4u) << "level " << level;
    }
    LevelUp(G::CHEST, 5);
    ExpectXY(Part(M::CHESTL)->localScale, ScaleAt(M::CHESTL, 5.0f / 200.0f), "chest at level 5");
    ExpectXY(Bone(B::ARM_UPPERL)->localPosition, PositionAt(M::ARM_UPPERL, 5.0f / 200.0f), "upper-arm bone");
}

TEST_F(CharacterMgrTest, LevelTwoHundredPutsTheGroupAtItsMaximum) {
    Mount();
    LevelUp(G::CHEST, 200);
    const engine::Vec3 arm = Bone(B::ARM_UPPERL)->localPosition;
    // These maxima are written out as numbers, so the table entry itself is checked and not merely
    // agreement with it.
    EXPECT_NEAR(arm.x, 0.6f, kEps);
    EXPECT_NEAR(arm.y, 1.15f, kEps);
    EXPECT_EQ(arm.z, 1.0f);
    ExpectXY(Part(M::CHESTR)->localScale, DEFINE::MUSCLE_SCALE_MAX[1], "CHESTR");
    ExpectXY(Part(M::NECK_R)->localPosition, DEFINE::MUSCLE_POSITION_MAX[1], "NECK_R");
    ExpectXY(Bone(B::ARM_UPPERR)->localPosition, DEFINE::MUSCLE_POSITION_MAX[11], "right upper-arm bone");
}

// Each group reshapes exactly its own objects, and pumps its listed parts in the listed order.
TEST_F(CharacterMgrTest, EachGroupReshapesAndPumpsItsPartsInOrder) {
    // A group may reshape more than it pumps: the chest also shifts the upper-arm bones, and the
    // latissimus sizes the abs without copying them. The abs group changes no scale or position at
    // all, since its level shows in the opacity.
    struct Case {
        G group;
        std::vector<std::string> changed;  // parts and bones whose scale or position moves
        std::vector<std::string> pumped;   // parents/copies, in order
    } cases[] = {
        {G::CHEST,
         {"CHESTL", "CHESTR", "NECK_L", "NECK_R", "ARM_UPPERL_BONE", "ARM_UPPERR_BONE"},
         {"Body/CHESTL", "Body/CHESTR", "NeckFrame/NECK_L", "NeckFrame/NECK_R"}},
        {G::SHOULDER, {"SHOULDERL", "SHOULDERR"}, {"ARM_UPPERL_BONE/SHOULDERL", "ARM_UPPERR_BONE/SHOULDERR"}},
        {G::LATISSIMUS,
         {"STOMACHL", "STOMACHR", "ABSL_00", "ABSR_00", "ABSL_01", "ABSR_01", "ABSL_02", "ABSR_02"},
         {"Body/STOMACHL", "Body/STOMACHR"}},
        {G::ABS,
         {},
         {"Body/ABSL_00", "Body/ABSR_00", "Body/ABSL_01", "Body/ABSR_01", "Body/ABSL_02", "Body/ABSR_02"}},
        {G::ARM_UPPER,
         {"ARM_UPPERL", "ARM_UPPERR", "ARM_LOWERL_BONE", "ARM_LOWERR_BONE", "ELBOWL", "ELBOWR"},
         {"ARM_UPPERL_BONE/ARM_UPPERL", "ARM_UPPERR_BONE/ARM_UPPERR"}},
        {G::ARM_LOWER,
         {"ARM_LOWERL", "ARM_LOWERR", "HANDL_BONE", "HANDR_BONE", "HANDL", "HANDR"},
         {"ARM_LOWERL_BONE/ARM_LOWERL", "ARM_LOWERR_BONE/ARM_LOWERR"}},
        {G::HIP,
         {"HIPL", "HIPR", "PANTSL", "PANTSR", "LEG_UPPERL_BONE", "LEG_UPPERR_BONE"},
         {"Body/HIPL", "Body/HIPR", "Body/PANTSL", "Body/PANTSR"}},
        {G::LEG_UPPER,
         {"LEG_UPPERL", "LEG_UPPERR", "KNEEL", "KNEER"},
         {"LEG_UPPERL_BONE/LEG_UPPERL", "LEG_UPPERR_BONE/LEG_UPPERR"}},
        {G::LEG_LOWER,
         {"LEG_LOWERL", "LEG_LOWERR", "FOOTL", "FOOTR"},
         {"LEG_UPPERL_BONE/LEG_LOWERL", "LEG_UPPERR_BONE/LEG_LOWERR"}},
    };
    Mount();
    // Parts come first and bones after them in one list, so a single index links each node to its
    // entry in `before`.
    std::vector<engine::Node*> all = mgr->gMuscleList;
    all.insert(all.end(), mgr->gBoneList.begin(), mgr->gBoneList.end());
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(static_cast<int>(c.group)));
        // Resetting the levels alone would leave the previous group's parts at their maximum;
        // InitMuscle puts the shape back as well, so each group is measured from level 1.
        charactertest::NewGame();
        mgr->InitMuscle();
        std::vector<std::pair<engine::Vec3, engine::Vec3>> before;
        for (auto* n : all) before.emplace_back(n->localScale, n->localPosition);
        LevelUp(c.group, 200);
        std::set<std::string> changed;
        for (size_t i = 0; i < all.size(); ++i)
            if (!(all[i]->localScale == before[i].first) || !(all[i]->localPosition == before[i].second))
                changed.insert(all[i]->name);
        EXPECT_EQ(changed, std::set<std::string>(c.changed.begin(), c.changed.end()));
        // The vectors are compared element by element, so order matters here, unlike in the set of
        // changed names above.
        EXPECT_EQ(CopyNames(), c.pumped);
    }
}

TEST_F(CharacterMgrTest, PumpCopiesAreHalfTransparentAndGoWhenTheFirstPunchEnds) {
    Mount();
    LevelUp(G::SHOULDER, 3);
    ASSERT_EQ(mgr->gAniList.size(), 2u);
    // This raw pointer is good only while the pump runs; once the copies are destroyed below it
    // must not be read.
    engine::Node* copy = mgr->gAniList[0].Get();
    EXPECT_EQ(copy->parent(), Part(M::SHOULDERL)->parent());
    EXPECT_EQ(copy->localScale, Part(M::SHOULDERL)->localScale);
    EXPECT_FLOAT_EQ(copy->sprite->color.a, 0.5f);
    EXPECT_FALSE(mgr->ani->animator->enabled) << "the pose holds while the pump plays";
    // The punch swings the copy's x scale out by a good part of the group's maximum and back.
    const float startX = copy->localScale.x;
    // The swing returns to where it began, so the end value would say nothing; the widest x of all
    // frames is kept instead.
    float peak = startX;
    for (int f = 0; f < 30; ++f) {
        stage.harness().StepFrames(1);
        peak = std::max(peak, copy->localScale.x);
    }
    EXPECT_GT(peak - startX, 0.3f * DEFINE::MUSCLE_SCALE_MAX[6].x);
    EXPECT_LT(peak - startX, 1.01f * DEFINE::MUSCLE_SCALE_MAX[6].x);
    EXPECT_FALSE(mgr->gAniList.empty()) << "the copies stay for the whole 0.53 s";
    // The thirty frames stopped short of the pump's end, and this further 0.1 s carries it past.
    stage.harness().StepSeconds(0.1);
    EXPECT_TRUE(mgr->gAniList.empty());
    EXPECT_TRUE(mgr->ani->animator->enabled);
    EXPECT_EQ(mgr->ani->animator->current, "Body_Idle");
    // Emptying gAniList does not yet take the nodes out of the scene. After one more frame the
    // parent's children can be counted, and since copies share the original's name, a count of one
    // means just the original is left.
    stage.harness().StepFrames(1);
    size_t shoulders = 0;
    for (const auto& c : Part(M::SHOULDERL)->parent()->children()) shoulders += c->name == "SHOULDERL";
    EXPECT_EQ(shoulders, 1u) << "the copies are destroyed";
}

// The opacity a sprite is drawn with: its own alpha times every group alpha above it.
float DrawnAlpha(const engine::Node& n) {
    float a = n.sprite ? n.sprite->color.a : 1.0f;
    // The walk starts at the node itself, so its own group alpha counts too. A parent's sprite
    // colour is not passed down: a piece at alpha 1 under a sprite at 0.5 still gives 1 unless a
    // group alpha lowers it.
    for (const engine::Node* p = &n; p; p = p->parent()) a *= p->alpha;
    return a;
}

// Adds the node itself before going down into its children, so the root of a copy is among the
// results and callers have to tell it apart.
void CollectSprites(engine::Node& n, std::vector<engine::Node*>& out) {
    if (n.sprite) out.push_back(&n);
    for (const auto& c : n.children()) CollectSprites(*c, out);
}

TEST_F(CharacterMgrTest, PumpCopyShowsTheOutfitPieceAtHalfOpacityToo) {
    // The job is set before mounting so that the outfit pieces already hang on the shoulders when
    // the pump copies them.
    GLOBAL::MyJob = 4;
    Mount();
    LevelUp(G::SHOULDER, 3);
    ASSERT_FALSE(mgr->gAniList.empty());
    size_t outfitSprites = 0;
    for (const auto& copy : mgr->gAniList) {
        std::vector<engine::Node*> sprites;
        CollectSprites(*copy.Get(), sprites);
        for (engine::Node* s : sprites) {
            // Counts the sprites below the copy's own. Without this count the test could pass with
            // no outfit piece looked at.
            outfitSprites += s != copy.Get();
            EXPECT_LE(DrawnAlpha(*s), 0.5f + kEps) << s->name << " in the copy of " << copy->name;
        }
    }
    EXPECT_GT(outfitSprites, 0u) << "job 4 dresses the shoulders, so the copies carry outfit pieces";
}

TEST_F(CharacterMgrTest, ANewLevelUpReplacesTheRunningPumpsCopies) {
    Mount();
    LevelUp(G::CHEST, 2);
    // The list of Refs is copied, because the next level-up refills gAniList, and the old nodes
    // could then no longer be followed.
    std::vector<engine::Ref<engine::Node>> first = mgr->gAniList;
    // Well inside the 0.53 s of the pump, so the second level-up meets copies that are still
    // playing.
    stage.harness().StepSeconds(0.2);
    LevelUp(G::HIP, 2);
    stage.harness().StepFrames(1);
    for (auto& c : first) EXPECT_FALSE(c) << "old copies are destroyed";
    EXPECT_EQ(CopyNames(),
              (std::vector<std::string>{"Body/HIPL", "Body/HIPR", "Body/PANTSL", "Body/PANTSR"}));
}

TEST_F(CharacterMgrTest, AGroupOutsideTheTableOnlyStopsTheAnimator) {
    Mount();
    std::vector<engine::Vec3> before;
    for (auto* n : mgr->gMuscleList) before.push_back(n->localScale);
    // Groups run from 0 to 8, so 9 and -1 are the nearest values outside on either side.
    mgr->MuscleLevelUp(9, false);
    mgr->MuscleLevelUp(-1, false);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(mgr->gMuscleList[i]->localScale, before[i]);
    EXPECT_TRUE(mgr->gAniList.empty());
    // With no pump started, nothing switches the animator back on, so it stays disabled after the
    // call.
    EXPECT_FALSE(mgr->ani->animator->enabled);
}

// --- Abs and colours ---------------------------------------------------------------------------------------

TEST_F(CharacterMgrTest, AbsAreClearInANewGameOpaqueAtLevelTwoHundredAndSizedByTheLatissimus) {
    Mount();
    const M abs[] = {M::ABSL_00, M::ABSR_00, M::ABSL_01, M::ABSR_01, M::ABSL_02, M::ABSR_02};
    for (M m : abs) EXPECT_NEAR(Part(m)->sprite->color.a, 1.0f / 200.0f, kEps);
    const engine::Vec3 size = Part(M::ABSL_00)->localScale;
    LevelUp(G::ABS, 3);  // alpha follows every level, not only steps of five
    EXPECT_NEAR(Part(M::ABSR_01)->sprite->color.a, 3.0f / 200.0f, kEps);
    LevelUp(G::ABS, 200);
    for (M m : abs) EXPECT_FLOAT_EQ(Part(m)->sprite->color.a, 1.0f);
    EXPECT_EQ(Part(M::ABSL_00)->localScale, size) << "the abs level does not size them";
    LevelUp(G::LATISSIMUS, 200);
    for (M m : abs) ExpectXY(Part(m)->localScale, ScaleAt(m, 1.0f), Part(m)->name);
    // Recolouring keeps the abs at their level's alpha and the rest opaque.
    GLOBAL::iSkinColorIdx = 3;
    // The level is written without a MuscleLevelUp call, so SetSkinColor has to work out the alpha
    // itself: 50 / 200 = 0.25.
    GLOBAL::MuscleStat[static_cast<size_t>(G::ABS)].iLevel = 50;
    mgr->SetSkinColor();
    const core::Color skin = DEFINE::SKIN_COLOR[3];
    // Six abs and at least one other sprite are needed for the comparison below to mean anything;
    // with fewer than six, the unsigned size() - 6 would wrap round to a huge number.
    ASSERT_GE(mgr->sprSkin.size(), 7u);
    for (size_t i = 0; i < mgr->sprSkin.size(); ++i) {
        const engine::Color c = mgr->sprSkin[i]->sprite->color;
        EXPECT_FLOAT_EQ(c.r, skin.r);
        EXPECT_FLOAT_EQ(c.b, skin.b);
        const bool isAbs = mgr->sprSkin[i]->name.rfind("ABS", 0) == 0;
        EXPECT_EQ(i >= mgr->sprSkin.size() - 6, isAbs) << "the abs are the last six skin sprites";
        EXPECT_FLOAT_EQ(c.a, isAbs ? 0.25f : 1.0f) << mgr->sprSkin[i]->name;
    }
}

TEST_F(CharacterMgrTest, HairColourTintsEveryHairSprite) {
    GLOBAL::iHairColorIdx = 2;
    Mount();
    ASSERT_FALSE(mgr->sprHair.empty());
    const core::Color hair = DEFINE::HAIR_COLOR[2];
    for (auto* n : mgr->sprHair) EXPECT_EQ(n->sprite->color, (engine::Color{hair.r, hair.g, hair.b, 1}));
}

// --- Outfit
// -------------------------------------------------------------------------------------------------

size_t SlotCount(int job) {
    // The job must be a real row of the table. A negative value such as -1 would turn into a huge
    // index in the cast.
    const auto& row = DEFINE::JOB_MUSCLE[static_cast<size_t>(job)];
    return static_cast<size_t>(std::count(row.begin(), row.end(), true));
}

TEST_F(CharacterMgrTest, WithoutAJobTheCharacterWearsNoOutfit) {
    Mount();
    for (auto* slot : mgr->gJobMuscleParent) EXPECT_EQ(slot->ChildCount(), 0u) << slot->name;
}

TEST_F(CharacterMgrTest, AJobChangeReplacesEveryPieceOfTheOldOutfit) {
    GLOBAL::MyJob = 4;
    Mount();
    size_t loaded = 0;
    for (size_t i = 0; i < 36; ++i) {
        const bool wanted = DEFINE::JOB_MUSCLE[4][i];
        EXPECT_EQ(mgr->gJobMuscleParent[i]->ChildCount(), wanted ? 1u : 0u) << "slot " << i;
        if (wanted) {
            // An ASSERT, because the next line dereferences the piece.
            ASSERT_TRUE(mgr->gJobMuscleList[i]);
            EXPECT_EQ(mgr->gJobMuscleList[i]->parent(), mgr->gJobMuscleParent[i]);
            ++loaded;
        }
    }
    EXPECT_EQ(loaded, SlotCount(4));
    // Holds Refs to the old pieces, as SetJob refills the list. Slots that were empty are null
    // from the start and pass the later check trivially.
    std::vector<engine::Ref<engine::Node>> old = mgr->gJobMuscleList;
    GLOBAL::MyJob = 0;
    mgr->SetJob();
    stage.harness().StepFrames(1);
    for (auto& piece : old) EXPECT_FALSE(piece) << "old pieces are destroyed";
    size_t pieces = 0;
    for (size_t i = 0; i < 36; ++i) {
        // Children are counted on the slots, not in the list, so a piece of the old outfit left
        // hanging would push the total above SlotCount(0).
        pieces += mgr->gJobMuscleParent[i]->ChildCount();
        EXPECT_EQ(static_cast<bool>(mgr->gJobMuscleList[i]), DEFINE::JOB_MUSCLE[0][i]) << "slot " << i;
    }
    EXPECT_EQ(pieces, SlotCount(0));
}

// --- Fever, animation, slide moves -------------------------------------------------------------------------

TEST_F(CharacterMgrTest, FeverShowsTheFeverFaceAndPoseExceptForYuziro) {
    for (int job : {-1, 3, static_cast<int>(DEFINE::JOB::YUZIRO)}) {
        SCOPED_TRACE("job " + std::to_string(job));
        const bool masked = job == static_cast<int>(DEFINE::JOB::YUZIRO);
        // SetJob is not called after this, so SetFeverAction must look at the current job itself.
        GLOBAL::MyJob = job;
        // The character is mounted in the first round and reused in the later ones, so each round
        // also depends on the one before having ended its fever.
        mgr = mgr ? mgr : Mount();
        ASSERT_FALSE(mgr->gFeverFace->activeSelf());
        mgr->SetFeverAction(true);
        EXPECT_EQ(mgr->gFeverFace->activeSelf(), !masked);
        // For the masked job the normal faces stay on and the fever face stays off, while the pose
        // below changes for every job in the list.
        for (auto* face : mgr->gNormalFace) EXPECT_EQ(face->activeSelf(), masked);
        EXPECT_EQ(mgr->sAniName, "Test 0");
        EXPECT_EQ(mgr->ani->animator->current, "Test 0");
        mgr->SetFeverAction(false);
        EXPECT_FALSE(mgr->gFeverFace->activeSelf());
        for (auto* face : mgr->gNormalFace) EXPECT_TRUE(face->activeSelf());
        EXPECT_EQ(mgr->ani->animator->current, "Body_Idle");
    }
}

TEST_F(CharacterMgrTest, AJobChangeToTheMaskedJobDuringFeverStillEndsTheFeverFace) {
    GLOBAL::MyJob = 3;
    Mount();
    mgr->SetFeverAction(true);
    ASSERT_TRUE(mgr->gFeverFace->activeSelf());
    // The fever face is already showing when the job changes. Ending the fever must therefore hide
    // it whatever the job is now, or it would stay on for good.
    GLOBAL::MyJob = static_cast<int>(DEFINE::JOB::YUZIRO);
    mgr->SetJob();
    mgr->SetFeverAction(false);
    EXPECT_FALSE(mgr->gFeverFace->activeSelf());
    for (auto* face : mgr->gNormalFace) EXPECT_TRUE(face->activeSelf());
}

TEST_F(CharacterMgrTest, PlayAniFalseFreezesThePoseAndTrueResumesTheCurrentState) {
    Mount();
    // Fever puts the animator in a state that turns the upper arm, so a held angle can be told
    // from a running one.
    mgr->SetFeverAction(true);
    engine::Node* arm = Bone(B::ARM_UPPERL);
    stage.harness().StepSeconds(0.1);
    mgr->PlayAni(false);
    const float frozen = arm->LocalAngle();
    stage.harness().StepSeconds(0.2);
    EXPECT_FLOAT_EQ(arm->LocalAngle(), frozen);
    mgr->PlayAni(true);
    EXPECT_TRUE(mgr->ani->animator->enabled);
    // Resuming keeps the fever state instead of falling back to the idle one.
    EXPECT_EQ(mgr->ani->animator->current, "Test 0");
    stage.harness().StepSeconds(0.2);
    EXPECT_NE(arm->LocalAngle(), frozen);
}

TEST_F(CharacterMgrTest, MoveUpAndDownTweenTheBodyOverTheSlideTime) {
    Mount();
    EXPECT_FLOAT_EQ(mgr->gBody->localPosition.y, 0.5f);
    mgr->MoveUp();
    stage.harness().StepSeconds(0.1);
    // Halfway values strictly between 0.5 and 1.75 rule out a jump straight to the end.
    EXPECT_GT(mgr->gBody->localPosition.y, 0.5f);
    EXPECT_LT(mgr->gBody->localPosition.y, 1.75f);
    // Makes 0.25 s in all, enough for the tween to finish and land exactly on 1.75.
    stage.harness().StepSeconds(0.15);
    EXPECT_FLOAT_EQ(mgr->gBody->localPosition.y, 1.75f);
    mgr->MoveDown();
    stage.harness().StepSeconds(0.25);
    EXPECT_FLOAT_EQ(mgr->gBody->localPosition.y, 0.5f);
}

TEST_F(CharacterMgrTest, DestroyingTheCharacterClearsTheInstance) {
    Mount();
    ASSERT_EQ(CharacterMgr::Inst, mgr);
    stage.engine().Destroy(mgr->node());
    // Destruction takes effect in this frame and mgr dangles from then on, so the check goes
    // through the static pointer.
    stage.harness().StepFrames(1);
    EXPECT_EQ(CharacterMgr::Inst, nullptr);
}

}  // namespace
