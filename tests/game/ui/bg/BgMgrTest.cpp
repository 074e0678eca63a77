// The home and vehicle shown behind the character, and how they move with the slide panel.
#include <gtest/gtest.h>

#include "../character/CharacterStage.h"
#include "game/ui/bg/BgMgr.h"
#include "game/ui/bg/BgObject.h"
#include "game/ui/bg/EffMgr.h"

namespace {

using charactertest::GLOBAL;
using Prj::UI::BgMgr;
using Prj::UI::BgObject;

// Drives a background manager through start-up, new selections and slide moves, and checks the
// nodes it leaves in the scene. Start-up reads the saved home and vehicle from GLOBAL, so a test
// that wants them shown writes them before Mount, which adds the behaviour and runs one frame.
// Later changes go straight to the manager, and the stage is then stepped so that tweens advance
// and destroyed nodes really go. GLOBAL outlives a test, which is why it is reset both before and
// after.
class BgMgrTest : public ::testing::Test {
protected:
    void SetUp() override { charactertest::NewGame(); }
    void TearDown() override { charactertest::NewGame(); }

    BgMgr* Mount() {
        engine::Node* n = stage.engine().CreateNode("BgMgr");
        n->localPosition = {0, -212, 0};
        mgr = n->AddBehaviour<BgMgr>();
        stage.harness().StepFrames(1);
        return mgr;
    }
    // Nodes already marked for destruction are skipped, so a replaced instance does not count
    // twice. Searching with rfind from position 0 can match only at the start, which makes it a
    // prefix test.
    size_t Count(const char* prefix) const {
        size_t k = 0;
        for (const auto& c : mgr->node()->children())
            if (!c->IsDestroyPending() && c->name.rfind(prefix, 0) == 0) ++k;
        return k;
    }
    BgObject* Layers() const { return mgr->gBG ? mgr->gBG->GetBehaviour<BgObject>() : nullptr; }
    // A failed ASSERT here leaves just this helper, not the calling test. Raising adds 0.5 to the
    // first two layers and 1.5 to the last, for example from -2.0 to -0.5.
    void ExpectLayers(bool raised) const {
        ASSERT_NE(Layers(), nullptr);
        const auto& l = Layers()->gBg;
        ASSERT_EQ(l.size(), 3u);
        const float up[] = {1.5f, 3.1f, -0.5f}, down[] = {1.0f, 2.6f, -2.0f};
        for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(l[i]->localPosition.y, raised ? up[i] : down[i]) << i;
        EXPECT_FLOAT_EQ(l[1]->localScale.y, raised ? 0.75f : 1.0f);
        EXPECT_FLOAT_EQ(l[0]->localScale.y, 1.0f) << "only the middle layer shrinks";
    }

    charactertest::Stage stage;
    BgMgr* mgr = nullptr;
};

TEST_F(BgMgrTest, ANewGameShowsHomeZeroAndNoVehicle) {
    Mount();
    EXPECT_EQ(BgMgr::Inst, mgr);
    ASSERT_TRUE(mgr->gBG);
    EXPECT_EQ(mgr->gBG->name, "Background_00");
    EXPECT_EQ(mgr->gBG->parent(), mgr->node());
    EXPECT_EQ(mgr->gBG->localPosition, (engine::Vec3{0, 122, 0}));
    EXPECT_EQ(mgr->gBG->localScale, (engine::Vec3{90, 90, 90}));
    EXPECT_FALSE(mgr->gVehicles);
    EXPECT_EQ(Count("Vehicles_"), 0u);
    ExpectLayers(false);
}

TEST_F(BgMgrTest, ASavedHomeAndVehicleAreShownAtStart) {
    GLOBAL::iSelectBG = 7;
    GLOBAL::iSelectVehicle = 12;
    Mount();
    EXPECT_EQ(mgr->gBG->name, "Background_07");
    ASSERT_TRUE(mgr->gVehicles);
    EXPECT_EQ(mgr->gVehicles->name, "Vehicles_12");
    EXPECT_EQ(mgr->gVehicles->localPosition, (engine::Vec3{225, 320, 0}));
    EXPECT_EQ(mgr->gVehicles->localScale, (engine::Vec3{90, 90, 90}));
}

TEST_F(BgMgrTest, ANewSelectionReplacesTheOldInstance) {
    Mount();
    // A Ref reads as null once its node is destroyed, so it can be tested after the replacement,
    // where a raw pointer would dangle.
    engine::Ref<engine::Node> old = mgr->gBG;
    mgr->SelectBg(3);
    mgr->SelectVehicles(1);
    mgr->SelectVehicles(2);
    stage.harness().StepFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(Count("Background_"), 1u);
    EXPECT_EQ(Count("Vehicles_"), 1u);
    EXPECT_EQ(mgr->gVehicles->name, "Vehicles_02");
}

TEST_F(BgMgrTest, BuyingAHomeWhileASlideIsOpenShowsItRaised) {
    Mount();
    GLOBAL::bSlideShow = true;
    mgr->SelectBg(9);
    stage.harness().StepFrames(2);  // the 0.01 s move
    ExpectLayers(true);
    EXPECT_EQ(mgr->gBG->localScale, (engine::Vec3{90, 90, 90}));
}

TEST_F(BgMgrTest, SlideMovesRaiseAndLowerTheLayersAndTheVehicle) {
    GLOBAL::iSelectVehicle = 4;
    Mount();
    GLOBAL::bSlideShow = true;
    mgr->MoveUpBg();
    stage.harness().StepSeconds(0.1);
    // Strict bounds after 0.1 s prove that the vehicle is on its way, neither waiting at 320 nor
    // already jumped to 370.
    EXPECT_GT(mgr->gVehicles->localPosition.y, 320.0f);
    EXPECT_LT(mgr->gVehicles->localPosition.y, 370.0f);
    // Brings the total to 0.25 s, by which time the move has ended and exact values can be
    // compared.
    stage.harness().StepSeconds(0.15);
    ExpectLayers(true);
    EXPECT_FLOAT_EQ(mgr->gVehicles->localPosition.y, 370.0f);
    GLOBAL::bSlideShow = false;
    mgr->MoveDownBg();
    stage.harness().StepSeconds(0.25);
    ExpectLayers(false);
    EXPECT_FLOAT_EQ(mgr->gVehicles->localPosition.y, 320.0f);
}

TEST_F(BgMgrTest, AVehicleBoughtWhileASlideIsOpenStandsRaisedAndComesDownWithIt) {
    Mount();
    GLOBAL::bSlideShow = true;
    GLOBAL::iSelectVehicle = 5;
    mgr->SelectVehicles(5);
    ASSERT_TRUE(mgr->gVehicles);
    // No frame has run since the selection, so the raised height must come from SelectVehicles
    // itself and not from a later tween.
    EXPECT_FLOAT_EQ(mgr->gVehicles->localPosition.y, 370.0f);
    GLOBAL::bSlideShow = false;
    mgr->MoveDownBg();
    stage.harness().StepSeconds(0.25);
    EXPECT_FLOAT_EQ(mgr->gVehicles->localPosition.y, 320.0f);
}

TEST_F(BgMgrTest, SelectingNoVehicleLeavesTheShownOne) {
    GLOBAL::iSelectVehicle = 3;
    Mount();
    // Comparing the pointer as well as the count tells a node left alone from one destroyed and
    // built again under the same name.
    engine::Node* shown = mgr->gVehicles.Get();
    mgr->SelectVehicles(-1);
    stage.harness().StepFrames(1);
    EXPECT_EQ(mgr->gVehicles.Get(), shown);
    EXPECT_EQ(Count("Vehicles_"), 1u);
}

TEST_F(BgMgrTest, AMissingTemplateIsLoggedAndLeavesNothing) {
    Mount();
    // Home zero is on show at this point, so the null gBG below also proves that the old instance
    // goes even when its replacement cannot be loaded.
    mgr->SelectBg(99);
    mgr->SelectVehicles(99);
    stage.harness().StepFrames(1);
    EXPECT_FALSE(mgr->gBG);
    EXPECT_FALSE(mgr->gVehicles);
    EXPECT_TRUE(stage.harness().LogContains("Prefabs/BG/Background_99"));
    mgr->MoveUpBg();  // nothing to move, nothing breaks
    stage.harness().StepSeconds(0.25);
}

TEST(EffMgr, RegistersItselfAndItsEffectChangesNothing) {
    charactertest::Stage stage;
    engine::Node* n = stage.engine().CreateNode("EffMgr");
    auto* eff = n->AddBehaviour<Prj::UI::EffMgr>();
    EXPECT_EQ(Prj::UI::EffMgr::Inst, eff);
    eff->MuscleUpEff(0);
    EXPECT_EQ(n->ChildCount(), 0u);
    stage.engine().Destroy(n);
    stage.harness().StepFrames(1);
    // The behaviour went with its node, so eff must not be used here; the static pointer is what
    // can still be read.
    EXPECT_EQ(Prj::UI::EffMgr::Inst, nullptr);
}

}  // namespace
