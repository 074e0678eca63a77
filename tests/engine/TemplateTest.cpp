/*
 * Builds node trees from JSON templates and checks that they come out complete, bound and
 * independent of each other. A template is added under a resource path or read from the asset
 * root; instantiating it creates the nodes, attaches registered behaviours, fills their fields
 * through Bind and only then lets them wake. The same popup is examined after a plain and a cached
 * instantiation, and its bindings again after a clone. Faults that leave a template unusable give
 * null and one log line, while bad single values are skipped with a warning. The last test covers
 * which classes get update calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineTestSupport.h"
#include "core/log/Log.h"
#include "engine/files/Assets.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"
#include "support/TempDir.h"

namespace {

class PopupConfig : public engine::Behaviour {
public:
    engine::Node* gBtnClose = nullptr;
    engine::Node* tTitle = nullptr;
    std::vector<engine::Node*> gSlots;
    float fSpeed = 0;
    int iCount = 0;
    // Awake records whether the close button was already bound, since the finished object can't
    // show which of the two came first.
    bool boundBeforeAwake = false;
    int closes = 0;
    // These names have to match the keys under "fields" and "values" in the template. BindNodes
    // fills a whole list from a JSON array.
    void Bind(engine::Binder& b) override {
        b.BindNode("gBtnClose", gBtnClose);
        b.BindNode("tTitle", tTitle);
        b.BindNodes("gSlots", gSlots);
        b.BindValue("fSpeed", fSpeed);
        b.BindValue("iCount", iCount);
    }
    void Awake() override {
        boundBeforeAwake = gBtnClose != nullptr;
        RegisterHandler("TouchClose", [this] { ++closes; });
    }
};

// The fields cover both ways to name a node: "Panel/BtnClose" is a path from the popup, while
// "Title" is a bare name that has to be found two levels down, under Panel/Deep. The null in
// gSlots is an intended gap, and Slot0 has to be bound although it is inactive.
constexpr const char* kPopup = R"({
  "name": "Popup_Config",
  "size": [600, 800],
  "shape": {"kind": "roundedRect", "fill": "#202040E0", "cornerRadius": 24},
  "behaviours": [{"class": "PopupConfig",
                  "fields": {"gBtnClose": "Panel/BtnClose", "tTitle": "Title", "gSlots": ["Slot0", null, "Panel/Slot2"]},
                  "values": {"fSpeed": 1.5, "iCount": 3}}],
  "children": [
    {"name": "Panel", "children": [
      {"name": "BtnClose", "position": [250, 350], "size": [80, 80], "button": {"onClick": "TouchClose"}},
      {"name": "Slot2"},
      {"name": "Deep", "children": [{"name": "Title", "text": {"value": "Settings", "size": 40, "align": "left"}}]}
    ]},
    {"name": "Slot0", "active": false}
  ]
})";

struct Templates : testing::Test {
    engine::Engine engine;
    void SetUp() override {
        engine.registry().Register<PopupConfig>("PopupConfig");
        engine.templates().AddTemplate("Prefabs/Popup/Popup_Config", kPopup);
    }
};

// ASSERT in a helper leaves just the helper, not the test that called it. A caller therefore has
// to check the popup again before using it.
void ExpectWholePopup(engine::Node* popup) {
    ASSERT_NE(popup, nullptr);
    auto* pc = popup->GetBehaviour<PopupConfig>();
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->className(), "PopupConfig");
    EXPECT_TRUE(pc->boundBeforeAwake);
    EXPECT_EQ(pc->gBtnClose, popup->Find("Panel/BtnClose"));
    EXPECT_EQ(pc->tTitle, popup->Find("Panel/Deep/Title"));
    ASSERT_EQ(pc->gSlots.size(), 3u);
    EXPECT_EQ(pc->gSlots[0], popup->Find("Slot0"));
    // The null keeps its place in the list, so Slot2 stays at index 2 instead of moving up to 1.
    EXPECT_EQ(pc->gSlots[1], nullptr);
    EXPECT_EQ(pc->gSlots[2], popup->Find("Panel/Slot2"));
    EXPECT_FLOAT_EQ(pc->fSpeed, 1.5f);
    EXPECT_EQ(pc->iCount, 3);
    ASSERT_NE(pc->tTitle, nullptr);
    EXPECT_EQ(pc->tTitle->text->value, "Settings");
    EXPECT_EQ(pc->tTitle->text->align, engine::HAlign::Left);
    EXPECT_FALSE(popup->Find("Slot0")->activeSelf());
    EXPECT_EQ(popup->shape->kind, engine::ShapeKind::RoundedRect);
    // The last two hex digits of the fill are alpha: E0 is 14 * 16 = 224, out of 255.
    EXPECT_NEAR(popup->shape->fill.a, 224.0f / 255.0f, 1e-6);
    EXPECT_EQ(popup->Find("Panel/BtnClose")->button->onClick, "TouchClose");
}

TEST_F(Templates, InstantiateBuildsTheTreeAndBindsFieldsByPathAndByNameBeforeAwake) {
    ExpectWholePopup(engine.Instantiate("Prefabs/Popup/Popup_Config"));
}

TEST_F(Templates, CachedInstancesAreWholeIndependentCopiesBoundToTheirOwnNodes) {
    std::vector<engine::Node*> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back(engine.templates().InstantiateCached("Prefabs/Popup/Popup_Config", nullptr));
        ExpectWholePopup(made.back());
        // The text is altered after the check. If instances shared their text, or the cache copied
        // from one already handed out, the next round would find "Changed" where "Settings" is
        // expected.
        if (made.back()) made.back()->Find("Panel/Deep/Title")->text->value = "Changed";
    }
    EXPECT_NE(made[1], made[2]);
    engine.Step(0.016f);
    EXPECT_TRUE(engine.input().Click(made[2]->Find("Panel/BtnClose")));
    // Both popups registered a handler under the same name, so the click has to reach the
    // behaviour in the clicked button's own popup.
    EXPECT_EQ(made[2]->GetBehaviour<PopupConfig>()->closes, 1);
    EXPECT_EQ(made[1]->GetBehaviour<PopupConfig>()->closes, 0);
}

TEST_F(Templates, CachedInstancesFollowAReplacedTemplateAndAMissingOneIsLoggedEachTime) {
    engine.templates().AddTemplate("Prefabs/Fx", R"({"name": "Fx", "size": [10, 10]})");
    ASSERT_NE(engine.templates().InstantiateCached("Prefabs/Fx", nullptr), nullptr);
    // Adding a template under a path already in use replaces it, and the copy kept for cached
    // instances has to be dropped with it. Otherwise the next instance would still be called "Fx".
    engine.templates().AddTemplate("Prefabs/Fx", R"({"name": "Fx2", "size": [20, 20]})");
    engine::Node* fx = engine.templates().InstantiateCached("Prefabs/Fx", nullptr);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name, "Fx2");
    EXPECT_EQ(fx->size, (engine::Vec2{20, 20}));

    core::LogCapture log;
    // A failed lookup isn't remembered in silence: the second request for the same path logs
    // again.
    EXPECT_EQ(engine.templates().InstantiateCached("Prefabs/NoSuchFx", nullptr), nullptr);
    EXPECT_EQ(engine.templates().InstantiateCached("Prefabs/NoSuchFx", nullptr), nullptr);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_THAT(log.Lines()[1].text, testing::HasSubstr("Prefabs/NoSuchFx"));
}

TEST_F(Templates, CachedInstanceOfAnAnimatedTemplateStartsItsDefaultStateOnItsOwnNodes) {
    engine.templates().AddTemplate("Prefabs/Bob", R"({"name": "Bob", "children": [{"name": "Arm"}],
        "animator": {"default": "Wave", "states": [{"name": "Wave", "length": 1, "loop": true,
            "tracks": [{"path": "Arm", "property": "positionY", "keys": [[0, 0], [1, 100]]}]}]}})");
    // The track runs from 0 to 100 over one second, so 0.5 s gives 50. The second instance is made
    // when the engine has already run for 0.5 s, and it reads 50 as well only if its animation
    // starts from its own creation and moves its own Arm.
    for (int i = 0; i < 2; ++i) {
        engine::Node* bob = engine.templates().InstantiateCached("Prefabs/Bob", nullptr);
        ASSERT_NE(bob, nullptr);
        EXPECT_EQ(bob->animator->current, "Wave");
        engine.Step(0.5f);
        EXPECT_NEAR(bob->Find("Arm")->localPosition.y, 50, 1e-3) << i;
    }
}

TEST_F(Templates, ButtonsCallTheHandlerTheirBehaviourRegisteredByName) {
    engine::Node* popup = engine.Instantiate("Prefabs/Popup/Popup_Config");
    ASSERT_NE(popup, nullptr);
    engine.Step(0.016f);
    EXPECT_TRUE(engine.input().Click(popup->Find("Panel/BtnClose")));
    EXPECT_EQ(popup->GetBehaviour<PopupConfig>()->closes, 1);
}

struct FaultCase {
    const char* path;
    const char* json;    // nullptr: no such template
    const char* logged;  // a fragment of the one log line
};

class TemplateFaults : public Templates, public testing::WithParamInterface<FaultCase> {};

// The template is added before the log capture begins, so the single line has to come from
// Instantiate. An equal child count shows that a tree which failed halfway leaves no nodes in the
// scene.
TEST_P(TemplateFaults, LogOneLineNamingThePathAndMakeNothing) {
    const FaultCase& c = GetParam();
    if (c.json) engine.templates().AddTemplate(c.path, c.json);
    core::LogCapture log;
    size_t before = engine.SceneRoot().ChildCount();
    EXPECT_EQ(engine.Instantiate(c.path), nullptr);
    EXPECT_EQ(engine.SceneRoot().ChildCount(), before);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr(c.path));
    EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr(c.logged));
    engine.Step(0.016f);  // and the game goes on
}

std::string FaultName(const testing::TestParamInfo<FaultCase>& info) {
    // Indexed by the position of the case in the list below, so a new case needs a name at the
    // same position, and reordering one list means reordering the other.
    static const char* names[] = {"Missing", "MissingChild", "UnknownClass", "NotJson",
                                  "MissingNestedTemplate"};
    return names[info.index];
}

// In the last case the fault lies in a nested template, yet the outer one fails as a whole, and
// the log line has to name both paths.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateFaults,
    testing::Values(
        FaultCase{"Prefabs/Popup/Popup_Nope", nullptr, "not found"},
        FaultCase{
            "Prefabs/Broken",
            R"({"name": "B", "behaviours": [{"class": "PopupConfig", "fields": {"gBtnClose": "Panel/Missing"}}]})",
            "gBtnClose: no node \"Panel/Missing\""},
        FaultCase{"Prefabs/Unknown", R"({"name": "U", "behaviours": [{"class": "NoSuchClass"}]})",
                  "NoSuchClass"},
        FaultCase{"Prefabs/Garbage", "{ not json", "not a JSON object"},
        FaultCase{"Prefabs/Outer", R"({"name": "O", "children": [{"template": "Prefabs/Inner/None"}]})",
                  "Prefabs/Inner/None"}),
    FaultName);

TEST_F(Templates, BadValuesAreWarnedAndSkippedWithoutFailing) {
    engine.templates().AddTemplate("Prefabs/Odd", R"({"name": "Odd", "position": "left",
        "shape": {"fill": "#GG0000"}, "colour": 1})");
    core::LogCapture log;
    engine::Node* n = engine.Instantiate("Prefabs/Odd");
    ASSERT_NE(n, nullptr);
    // The text "left" isn't a usable position, so the node keeps the default one.
    EXPECT_EQ(n->localPosition, engine::Vec3{});
    // One warning each for the position, the malformed colour and the unknown key "colour".
    EXPECT_EQ(log.Count("Prefabs/Odd"), 3u);
}

TEST_F(Templates, NestedTemplateInstancesTakeTheOuterKeysOnTop) {
    // Row supplies the size and the Label child. The keys written beside "template" in List, here
    // name and position, are applied over it, so both rows are 500 wide but have their own names
    // and heights.
    engine.templates().AddTemplate("Prefabs/Row", R"({"name": "Row", "size": [500, 100],
        "children": [{"name": "Label", "text": {"value": "row"}}]})");
    engine.templates().AddTemplate("Prefabs/List", R"({"name": "List", "children": [
        {"template": "Prefabs/Row", "name": "Row0", "position": [0, -100]},
        {"template": "Prefabs/Row", "name": "Row1", "position": [0, -200]}]})");
    engine::Node* list = engine.Instantiate("Prefabs/List");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->Find("Row1/Label"), nullptr);
    EXPECT_FLOAT_EQ(list->Find("Row1")->localPosition.y, -200);
    EXPECT_FLOAT_EQ(list->Find("Row0")->size.x, 500);
}

TEST_F(Templates, CloneRebindsTemplateBehavioursInsideTheCopy) {
    engine::Node* popup = engine.Instantiate("Prefabs/Popup/Popup_Config");
    ASSERT_NE(popup, nullptr);
    engine::Node* copy = engine.Clone(*popup);
    ASSERT_NE(copy, nullptr);
    auto* pc = copy->GetBehaviour<PopupConfig>();
    ASSERT_NE(pc, nullptr);
    // A clone has to look up its fields again inside the copy. Copying the pointers would leave it
    // holding the original popup's button.
    EXPECT_EQ(pc->gBtnClose, copy->Find("Panel/BtnClose"));
    EXPECT_NE(pc->gBtnClose, popup->Find("Panel/BtnClose"));
    EXPECT_TRUE(pc->boundBeforeAwake);
}

TEST(TemplateFiles, LoadsByResourcePathFromTheAssetRoot) {
    const testsupport::TempDir tmp("template");
    const std::filesystem::path& root = tmp.path();
    std::filesystem::create_directories(root / "Prefabs" / "BG");
    // The file name is the resource path plus ".json" below the asset root, so a template loads by
    // path without an AddTemplate call.
    std::ofstream(root / "Prefabs" / "BG" / "Background_05.json")
        << R"({"name": "Background_05", "layer": "world"})";
    // The roots are global, so they are reset at the end for later tests. The inner block makes
    // sure the engine is gone before that happens.
    engine::Assets::SetRoots(root, root);
    {
        engine::Engine engine;
        engine::Node* bg = engine.Instantiate("Prefabs/BG/Background_05");
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->EffectiveLayer(), engine::RenderLayer::World);
        core::LogCapture log;
        EXPECT_EQ(engine.Instantiate("Prefabs/BG/Background_99"), nullptr);
        // For a template looked up on disk, the log gives the full path of the file that was
        // tried.
        EXPECT_TRUE(log.Contains((root / "Prefabs/BG/Background_99.json").string()));
    }
    engine::Assets::SetRoots({}, {});
}

// Update dispatch skips classes that keep the empty base methods; every class that has its own (or
// inherits one from a class in between) still gets it, also when cloned.
class Ticker : public engine::Behaviour {
public:
    int updates = 0, fixedUpdates = 0;
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
};
// Declares nothing itself, so a check that looked at the class alone and not at its bases would
// wrongly skip it.
class InheritedTicker : public Ticker {};
class OnlyFixed : public engine::Behaviour {
public:
    int fixedUpdates = 0;
    void FixedUpdate() override { ++fixedUpdates; }
};
class Quiet : public engine::Behaviour {};

// Checked at compile time, and separately for each method: a class with just FixedUpdate must not
// count as having Update.
static_assert(engine::DeclaresUpdate<Ticker>() && engine::DeclaresUpdate<InheritedTicker>());
static_assert(!engine::DeclaresUpdate<OnlyFixed>() && engine::DeclaresFixedUpdate<OnlyFixed>());
static_assert(!engine::DeclaresUpdate<Quiet>() && !engine::DeclaresFixedUpdate<Quiet>());

TEST_F(Templates, UpdatesReachEveryClassThatHasThemAlsoInheritedAndCloned) {
    engine.registry().Register<Ticker>("Ticker");
    engine.registry().Register<InheritedTicker>("InheritedTicker");
    engine.registry().Register<OnlyFixed>("OnlyFixed");
    engine.registry().Register<Quiet>("Quiet");
    engine.templates().AddTemplate("Prefabs/Tickers", R"({"behaviours": [
        {"class": "Ticker"}, {"class": "InheritedTicker"}, {"class": "OnlyFixed"}, {"class": "Quiet"}]})");
    engine::Node* made = engine.Instantiate("Prefabs/Tickers", nullptr);
    ASSERT_NE(made, nullptr);
    // The copy is made before the first step, so both nodes live through the same three frames and
    // must show equal counts.
    engine::Node* copy = engine.Clone(*made);
    enginetest::StepN(engine, 3, 0.05f);
    for (engine::Node* n : {made, copy}) {
        const auto& b = n->behaviours();
        ASSERT_EQ(b.size(), 4u);
        // The casts rely on the behaviours keeping the order of the JSON list. The second is an
        // InheritedTicker, which can be read as the Ticker it derives from.
        EXPECT_EQ(static_cast<Ticker*>(b[0].get())->updates, 3);
        EXPECT_EQ(static_cast<Ticker*>(b[1].get())->updates, 3);
        EXPECT_EQ(static_cast<Ticker*>(b[1].get())->fixedUpdates,
                  static_cast<Ticker*>(b[0].get())->fixedUpdates);
        // Three frames of 0.05 s are 0.15 s, which has to hold at least seven fixed steps; the
        // exact number is left open, and the other classes are compared with this one.
        EXPECT_GE(static_cast<Ticker*>(b[0].get())->fixedUpdates, 7);
        EXPECT_EQ(static_cast<OnlyFixed*>(b[2].get())->fixedUpdates,
                  static_cast<Ticker*>(b[0].get())->fixedUpdates);
    }
}

}  // namespace
