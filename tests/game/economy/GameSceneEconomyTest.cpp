// The economy in the whole game scene: every manager the game registers, a save file of its own and
// a fixed wall clock. Taps land where the player trains (over the character), the panels open from the
// bottom bar and the rows' buttons are pressed the way the player presses them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/economy/EconomyTestPrint.h"
#include "game/economy/GameMgr.h"
#include "game/economy/TouchMgr.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/SaveNotice.h"
#include "game/ui/slide/SldObjectMental.h"
#include "game/ui/slide/SlideMgr.h"
#include "platform/render/OffscreenRenderer.h"
#include "support/TempDir.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

const engine::Vec2 kTrainingPoint{0, 60};  // over the character

// Unlike EconomyScene this runs the real GameScene and starts it once, in the constructor, so a
// test begins with the scene already up and an empty save of its own.
class GameSceneEconomy : public testing::Test {
protected:
    GameSceneEconomy() {
        // GLOBAL is shared by the whole test process, so it is reset on the way in as well as on
        // the way out.
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.setup = [this](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            data = std::make_unique<DataMgr>((dir / "save.db").string());
            data->LoadData(false);
            // Set after LoadData, so that loading the empty save cannot undo it.
            GLOBAL::bTutoCompleted = true;  // the tutorial has its own tests
            GLOBAL::PreviousSceneIdx = static_cast<int>(DEFINE::SCENE::INTRO);
        };
        h = std::make_unique<engine::SceneHarness>(o);
        // Two frames let the scene's behaviours start before a test looks for them.
        h->StepFrames(2);
    }
    ~GameSceneEconomy() override {
        // The scene goes first because it saves as it is disabled and needs the store open for
        // that. GLOBAL is reset only once both are gone.
        h.reset();
        data.reset();
        GLOBAL::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Searches the whole scene by name, so a test need not know the path. It can return null,
    // which callers check.
    engine::Node* Deep(std::string_view name) const { return h->engine().SceneRoot().FindDeep(name); }
    // Taps the place where the node is rather than pressing the node itself, so whatever lies on
    // top there gets the touch, as with a player. A failed ASSERT leaves only this helper; the
    // test goes on.
    void TapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec3 p = node->position();
        h->Tap({p.x, p.y});
    }
    void Taps(int n) {
        for (int i = 0; i < n; ++i) h->Tap(kTrainingPoint);
    }
    // The frame as the player sees it, into render-test-output/ (or $HARNOK_SHOT_DIR) for a look.
    void Shoot(const std::string& file) {
        engine::OffscreenRenderer r;
        ASSERT_TRUE(r.IsReady());
        r.Draw(h->engine().BuildDrawList(), h->engine().camera());
        // An empty variable counts as unset. The default directory is relative to where the tests
        // are run.
        const char* shots = std::getenv("HARNOK_SHOT_DIR");
        std::filesystem::path out = shots && *shots ? shots : "render-test-output";
        std::filesystem::create_directories(out);
        EXPECT_TRUE(r.SavePng((out / file).string()));
    }
    // Finds the row even before its panel has been opened, which lets a test watch its button from
    // the first tap.
    Prj::Slide::SldObjectMental* MentalRow() const {
        return h->engine().SceneRoot().GetBehaviourInChildren<Prj::Slide::SldObjectMental>();
    }

    testsupport::TempDir tmp{"gamescene"};
    std::filesystem::path dir = tmp.path();
    std::unique_ptr<DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

TEST_F(GameSceneEconomy, FifteenTapsLightTheMentalRowAndADoublePressBuysOnce) {
    ASSERT_NE(Prj::Game::GameMgr::Inst, nullptr);
    Prj::Slide::SldObjectMental* row = MentalRow();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->gBtnAble, nullptr);
    Taps(14);
    EXPECT_EQ(GLOBAL::fEnergy, 14);
    // Asks activeSelf, as the panel is still closed and only the button's own switch counts. Once
    // the panel is open the test asks activeInHierarchy, meaning really on screen.
    EXPECT_FALSE(row->gBtnAble->activeSelf());
    Taps(1);
    EXPECT_EQ(GLOBAL::fEnergy, 15);
    EXPECT_TRUE(row->gBtnAble->activeSelf());
    EXPECT_TRUE(GLOBAL::bUpgrade[Idx(DEFINE::SLIDE::SLIDE_MENTAL)]);

    TapOn(Deep("BtnMental"));
    // Time for the panel to slide in, so that the button is in place when it is tapped.
    h->StepSeconds(0.6);
    ASSERT_TRUE(GLOBAL::bSlideShow);
    ASSERT_TRUE(row->gBtnAble->activeInHierarchy());
    TapOn(row->gBtnAble);
    // The first press has spent all 15 energy, so the second has nothing to buy with. Level 2 and
    // energy 0 below show that it neither bought again nor took the balance under zero.
    TapOn(row->gBtnAble);
    h->StepSeconds(0.2);
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 2);
    EXPECT_EQ(GLOBAL::fEnergy, 0);
    EXPECT_EQ(GLOBAL::TouchEnergy, 2);
    EXPECT_EQ(data->Store().LoadStat("MentalStat").iLevel, 2);
    EXPECT_EQ(data->Store().LoadBigInteger("TouchEnergy"), 2);
    EXPECT_EQ(data->Store().LoadBigInteger("fEnergy"), 0);

    // With the panel up, a touch on it is not a training tap; one over the character still is.
    const T_BigInteger before = GLOBAL::fEnergy;
    TapOn(row->node());
    EXPECT_EQ(GLOBAL::fEnergy, before);
}

TEST_F(GameSceneEconomy, DroneCrossesTheSkyAndOpensTheAdvertPopupWhenPressed) {
    // Without an energy rate the drone's cycle only waits, so one is set before the first check.
    GLOBAL::WaitEnergy = 60;
    Prj::Game::GameMgr::Inst->StartGetEnergy();
    engine::Node* dron = Prj::Game::GameMgr::Inst->gDron;
    ASSERT_NE(dron, nullptr);
    // Ends just before the first check at 45 s. The 7 s after it bring the drone to about the
    // middle of its flight of 14 s, well away from both ends.
    h->StepSeconds(44.9);
    EXPECT_FALSE(dron->activeSelf());
    h->StepSeconds(7);
    ASSERT_TRUE(dron->activeInHierarchy());
    const float x = dron->localPosition.x;
    EXPECT_GT(x, Prj::Game::GameMgr::DRON_START_X);
    EXPECT_LT(x, Prj::Game::GameMgr::DRON_END_X);
    Shoot("economy_drone.png");
    TapOn(dron);
    EXPECT_FALSE(dron->activeSelf());
    h->StepSeconds(0.5);
    EXPECT_TRUE(GLOBAL::bPopupShow);
    ASSERT_NE(Prj::Popup::PopupMgr::Inst, nullptr);
    EXPECT_EQ(Prj::Popup::PopupMgr::Inst->curIdx, DEFINE::POPUP::POPUP_AD);
}

// The floating amounts on screen: active copies under the labels' parent showing a text.
std::vector<engine::Node*> FloatingLabels(const engine::Node& parent, std::string_view text) {
    std::vector<engine::Node*> out;
    for (const auto& child : parent.children()) {
        if (!child->activeSelf()) continue;
        std::vector<engine::Node*> stack{child.get()};
        while (!stack.empty()) {
            engine::Node* n = stack.back();
            stack.pop_back();
            if (n->text && n->text->value == text) {
                out.push_back(child.get());
                // One match is enough for this child; going on could list the same amount twice.
                break;
            }
            for (const auto& c : n->children()) stack.push_back(c.get());
        }
    }
    return out;
}

TEST_F(GameSceneEconomy, TapsFloatTheirAmountsUpFromTheCharacter) {
    // An amount of 1234 is shown as "1.2a", and that text is how the labels are found below.
    GLOBAL::TouchEnergy = 1234;
    const engine::Node* parent = Deep("TouchTextParent");
    ASSERT_NE(parent, nullptr);
    ASSERT_TRUE(FloatingLabels(*parent, "1.2a").empty());

    h->Tap(kTrainingPoint);
    const std::vector<engine::Node*> first = FloatingLabels(*parent, "1.2a");
    ASSERT_EQ(first.size(), 1u) << "one tap floats one amount";
    // A Ref notices when its node is destroyed, whereas a plain pointer would dangle. The later
    // check accepts either outcome, destroyed or merely switched off.
    const engine::Ref<engine::Node> label(first[0]);
    const float startY = label->localPosition.y;
    h->StepSeconds(0.3);
    ASSERT_NE(label.Get(), nullptr);
    EXPECT_GT(label->localPosition.y, startY + 20) << "the amount rises";

    // Five more taps at x from -15 to 25, at steps of 10. With the first tap that makes 6 * 1234
    // energy.
    for (int i = 1; i < 6; ++i) {
        h->Tap({static_cast<float>(i * 10 - 25), 60});
        h->StepSeconds(0.12);
    }
    Shoot("economy_taps.png");
    EXPECT_EQ(GLOBAL::fEnergy, 6 * 1234);
    // At least five and not six, since the first amount has been rising for about 0.9 s by now and
    // may already be gone.
    EXPECT_GE(FloatingLabels(*parent, "1.2a").size(), 5u) << "a burst of taps shows a burst of amounts";
    h->StepSeconds(1.5);
    EXPECT_TRUE(!label || !label->activeInHierarchy()) << "an amount is gone once it has risen";
    EXPECT_TRUE(FloatingLabels(*parent, "1.2a").empty());

    // A finished amount floats again for the next tap, from the start, rather than a new copy.
    const size_t kept = parent->children().size();
    h->Tap(kTrainingPoint);
    const std::vector<engine::Node*> again = FloatingLabels(*parent, "1.2a");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(parent->children().size(), kept);
    // Later children are drawn on top, so a reused label has to move to the end of the list.
    EXPECT_EQ(again[0], parent->children().back().get()) << "drawn over the others, as a new one is";
    // The text may be on the label itself, on a node named "Text" or on another direct child, so
    // these are tried in turn.
    const engine::Node* digits = again[0]->text ? again[0] : again[0]->FindDeep("Text");
    for (const auto& c : again[0]->children())
        if (!digits && c->text) digits = c.get();
    ASSERT_NE(digits, nullptr);
    // A reused label would still be faded out from its last rise if its colour were not restored.
    EXPECT_FLOAT_EQ(digits->text->color.a, 1.0f) << "its fade starts over";
    h->StepSeconds(0.3);
    EXPECT_GT(again[0]->localPosition.y, startY + 20) << "it rises again";
}

// Amounts start where the player tapped (a little above the finger) and fan out: five fast taps on one
// spot give five amounts side by side, not one column.
TEST_F(GameSceneEconomy, TappedAmountsRiseFromTheTapAndSpreadOut) {
    GLOBAL::TouchEnergy = 7;
    const engine::Node* parent = Deep("TouchTextParent");
    ASSERT_NE(parent, nullptr);
    using Prj::Game::TouchMgr;
    const engine::Vec2 spots[] = {{-200, 40}, {180, -150}};
    for (const engine::Vec2 spot : spots) {
        h->Tap(spot);
        const auto labels = FloatingLabels(*parent, "7");
        ASSERT_FALSE(labels.empty());
        // The last label is the newest. Its world position is used, since the tap is given in
        // scene coordinates and not relative to the labels' parent.
        const engine::Vec3 at = labels.back()->position();
        EXPECT_NEAR(at.x, spot.x, TouchMgr::TEXT_JITTER_X + 1) << "starts over the tap";
        EXPECT_GT(at.y, spot.y) << "starts above the finger";
        // The upper limit is the fixed lift plus the largest jitter, with 1 unit of slack.
        EXPECT_LT(at.y, spot.y + TouchMgr::TEXT_LIFT + TouchMgr::TEXT_JITTER_Y + 1);
        h->StepSeconds(1.5);  // gone before the next spot
    }

    // The five taps take little more than 0.25 s, so all their amounts are still up when they are
    // counted.
    for (int i = 0; i < 5; ++i) {
        h->Tap(kTrainingPoint);
        h->StepSeconds(0.05);
    }
    Shoot("economy_tap_burst.png");
    std::vector<float> xs;
    for (const engine::Node* label : FloatingLabels(*parent, "7")) xs.push_back(label->position().x);
    ASSERT_EQ(xs.size(), 5u);
    std::sort(xs.begin(), xs.end());
    // All five taps had the same x, so any gap between neighbours comes from the spreading.
    // Sorting first makes this independent of the order in which the amounts fan out.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i] - xs[i - 1], 3.0f) << "amounts side by side";
    EXPECT_GT(xs.back() - xs.front(), TouchMgr::TEXT_JITTER_X) << "a burst spreads";

    h->Tap({370, 0});  // at the edge: the amount stays on the canvas
    // The limit keeps half a label's width inside the canvas edge but allows for the sideways
    // jitter on top.
    EXPECT_LE(FloatingLabels(*parent, "7").back()->position().x,
              engine::Camera::kCanvasWidth / 2 - TouchMgr::TEXT_HALF_WIDTH + TouchMgr::TEXT_JITTER_X);
}

}  // namespace

// 1-5 press the bottom bar's panel buttons, Space is one training tap per press (also with a panel
// open), M mutes and unmutes both switches and saves them; under a popup the keys do nothing.
TEST_F(GameSceneEconomy, HotkeysOpenPanelsTrainOneTapPerPressAndMute) {
    using engine::Key;
    auto* slides = h->engine().SceneRoot().GetBehaviourInChildren<Prj::UI::SlideMgr>();
    ASSERT_NE(slides, nullptr);
    // With 3 energy per tap the total gives the number of presses: 6 after two, 9 after the third.
    GLOBAL::TouchEnergy = 3;

    h->PressKey(Key::Space);
    h->PressKey(Key::Space);
    EXPECT_EQ(GLOBAL::fEnergy, 6) << "one tap per press";

    // Pairs each digit with its panel. The shop comes last and is still open when the keys are
    // tried under a popup.
    const struct {
        Key key;
        DEFINE::SLIDE panel;
    } panels[] = {{Key::Digit1, DEFINE::SLIDE::SLIDE_MENTAL},
                  {Key::Digit2, DEFINE::SLIDE::SLIDE_MUSCLE},
                  {Key::Digit3, DEFINE::SLIDE::SLIDE_JOB},
                  {Key::Digit4, DEFINE::SLIDE::SLIDE_HOME},
                  {Key::Digit5, DEFINE::SLIDE::SLIDE_SHOP}};
    for (const auto& p : panels) {
        h->PressKey(p.key);
        // Leaves time for one panel to give way to the next.
        h->StepSeconds(1);
        EXPECT_EQ(slides->curIdx, static_cast<int>(p.panel));
        EXPECT_TRUE(GLOBAL::bSlideShow);
    }
    h->PressKey(Key::Space);
    EXPECT_EQ(GLOBAL::fEnergy, 9) << "the character is still there to train with a panel open";

    // The flag alone stands for the popup here. Each kind of key is then pressed once, and energy,
    // sound switches and open panel must all stay as they were.
    GLOBAL::bPopupShow = true;  // a popup is up
    h->PressKey(Key::Space);
    h->PressKey(Key::M);
    h->PressKey(Key::Digit1);
    h->StepSeconds(1);
    EXPECT_EQ(GLOBAL::fEnergy, 9);
    EXPECT_TRUE(GLOBAL::bBGM && GLOBAL::bSFX);
    EXPECT_EQ(slides->curIdx, static_cast<int>(DEFINE::SLIDE::SLIDE_SHOP));
    GLOBAL::bPopupShow = false;

    h->PressKey(Key::M);
    EXPECT_FALSE(GLOBAL::bBGM);
    EXPECT_FALSE(GLOBAL::bSFX);
    EXPECT_FALSE(h->audio().IsMusicPlaying());
    h->PressKey(Key::M);
    EXPECT_TRUE(GLOBAL::bBGM);
    EXPECT_TRUE(GLOBAL::bSFX);
    EXPECT_TRUE(h->audio().IsMusicPlaying());
    // Ends with both switches off. The second press had switched them on again, so reading them
    // back as off shows that this last change was saved too.
    h->PressKey(Key::M);
    // A second manager on the same file, loading into the same GLOBAL while the first is still
    // open.
    DataMgr reread((dir / "save.db").string());
    reread.LoadData(false);
    EXPECT_FALSE(GLOBAL::bBGM) << "saved";
    EXPECT_FALSE(GLOBAL::bSFX) << "saved";
}

// The player should learn of a failed save without being kept from playing, so the banner shows
// for a while, lets taps through and does not come back when the next save fails as well.
TEST_F(GameSceneEconomy, AFailedSaveIsToldOnceWithASmallBannerThatTakesNoTapsAndGoes) {
    engine::Node* banner = Deep("SaveNotice");
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->activeInHierarchy());
    // The store refuses every write from here on (a full disk, say).
    sqlite3* db = nullptr;
    // A connection of the test's own. The trigger it creates is stored in the database file, so it
    // also stops the updates that the game's manager makes through its connection.
    ASSERT_EQ(sqlite3_open((dir / "save.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TRIGGER refuse BEFORE UPDATE ON kv BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    data->SaveJewel();
    h->StepFrames(2);
    EXPECT_TRUE(banner->activeInHierarchy());
    Shoot("save-notice.png");
    const int jewels = GLOBAL::iJewel;
    // These taps must still count as training while the banner is up, which is what the energy
    // above zero shows.
    Taps(3);  // training goes on under it
    EXPECT_GT(GLOBAL::fEnergy, 0);
    EXPECT_EQ(GLOBAL::iJewel, jewels);
    h->StepSeconds(Prj::UI::SaveNotice::kShowSeconds + 0.1);
    EXPECT_FALSE(banner->activeInHierarchy());
    // This save fails like the first one, but the notice has already been given in this run.
    data->SaveJewel();
    h->StepSeconds(1);
    EXPECT_FALSE(banner->activeInHierarchy()) << "told once a run";
}

// Does without the fixture because the save must be written and edited before the scene first
// loads it.
TEST(GameSceneHostileSave, AmountsAtTheTopOfTheRangeInTheSaveStillStartTheGameSceneAndItsIncome) {
    testsupport::TempDir tmp{"hostile"};
    const std::string path = (tmp / "save.db").string();
    GLOBAL::ResetForTests();
    {
        DataMgr writer(path);
        writer.LoadData(false);
        for (auto& m : GLOBAL::MuscleStat) m.iLevel = 50;
        // Writes a complete save first, so that the edit below changes three amounts in an
        // otherwise ordinary file. The block then closes the manager before the file is opened
        // again.
        writer.SaveData();
    }
    // An edited save: the largest amount the stored form can hold, as balances and as money rate.
    T_BigInteger::Words words;
    words.fill(0xFFFFFFFFu);
    // The top bit stays clear so that the number is positive; all other bits are set.
    words.back() = 0x7FFFFFFFu;
    const T_BigInteger largest = T_BigInteger::FromStored(words, T_BigInteger::maxLength);
    {
        // Writes through the store directly and so past DataMgr and GLOBAL.
        core::SaveStore edit(path);
        for (const char* key : {"fMoney", "fEnergy", "WaitMoney"}) edit.SaveBigInteger(key, largest);
    }
    // Clears what the writer left in memory, so the scene gets its amounts from the file alone.
    GLOBAL::ResetForTests();
    // The setup captures this by reference and the scene saves through it, so it must outlive the
    // harness; the end of the test resets h first for that reason.
    std::unique_ptr<DataMgr> data;
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [&](engine::Engine& e) {
        Prj::Game::RegisterGameBehaviours(e.registry());
        data = std::make_unique<DataMgr>(path);
        data->LoadData(false);
        GLOBAL::PreviousSceneIdx = static_cast<int>(DEFINE::SCENE::INTRO);
    };
    auto h = std::make_unique<engine::SceneHarness>(o);
    h->StepFrames(2);
    EXPECT_NE(h->engine().SceneRoot().FindDeep("SaveNotice"), nullptr) << "the game scene is up";
    // The loaded balance is lower than the stored one, which leaves the income room to add to it.
    // Three seconds later it must have grown.
    const T_BigInteger before = GLOBAL::fMoney;
    EXPECT_LT(before, largest) << "read as the ceiling";
    h->StepSeconds(3);
    EXPECT_GT(GLOBAL::fMoney, before) << "the money income runs";
    h.reset();
    data.reset();
    GLOBAL::ResetForTests();
}
