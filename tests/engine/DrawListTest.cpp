/*
 * Checks the list of items built from a node tree, and the hit test that answers straight from the
 * tree. An item combines values from its ancestors (transform, alpha, clip, sorting order), so
 * expected values are worked out down the parent chain. Tests build a tree, call Build with a
 * camera and look items up by node. The largest one generates a mixed scene and takes the built
 * list as the reference for ItemOf and TopmostItemAt. The last checks the camera's conversions
 * alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"

namespace {

// A node missing from the list gives (-9999, -9999), far from the expected points, so the
// comparison fails instead of the test dereferencing null.
engine::Vec2 CanvasOf(const engine::DrawList& list, const engine::Node* n, engine::Vec2 local = {}) {
    const engine::DrawItem* item = list.Find(n);
    return item ? item->toCanvas.Apply(local) : engine::Vec2{-9999, -9999};
}

TEST(DrawList, ComposesTransformsDownTheTreeAndWorldUnitsAreHundredCanvasUnits) {
    engine::Node root("Root");
    engine::Node* ui = root.CreateChild("UI");
    ui->localPosition = {100, 50, 0};
    ui->localScale = {2, 2, 1};
    engine::Node* label = ui->CreateChild("Label");
    label->localPosition = {10, 0, 0};
    label->SetLocalAngle(90);
    engine::Node* world = root.CreateChild("Body");
    world->layer = engine::RenderLayer::World;
    world->localPosition = {0, 1.75f, 0};
    engine::Node* part = world->CreateChild("Chest");
    part->localPosition = {0.5f, 0, 0};

    engine::Camera cam;
    engine::DrawList list;
    list.Build(root, cam);
    // The label's origin lies at x = 100 + 2 * 10 = 120, y = 50. Its local (1, 0) turns to (0, 1),
    // the parent's scale doubles that to (0, 2), and the sum is (120, 52).
    engine::Vec2 p = CanvasOf(list, label, {1, 0});  // rotated 90 degrees: +x goes up
    EXPECT_NEAR(p.x, 120, 1e-4);
    EXPECT_NEAR(p.y, 52, 1e-4);
    engine::Vec2 chest = CanvasOf(list, part);
    EXPECT_NEAR(chest.x, 50, 1e-4);
    EXPECT_NEAR(chest.y, 175, 1e-4);
    cam.position = {1, 0};  // the camera moves right: the world moves left on the canvas
    list.Build(root, cam);
    EXPECT_NEAR(CanvasOf(list, part).x, -50, 1e-4);
    EXPECT_NEAR(CanvasOf(list, label, {1, 0}).x, 120, 1e-4);  // the UI stays
}

TEST(DrawList, SkipsInactiveSubtreesMultipliesAlphaAndClipsChildrenOfMasks) {
    engine::Node root("Root");
    engine::Node* panel = root.CreateChild("Panel");
    panel->alpha = 0.5f;
    panel->size = {100, 100};
    panel->clipChildren = true;
    engine::Node* inner = panel->CreateChild("Inner");
    inner->alpha = 0.5f;
    engine::Node* hidden = root.CreateChild("Hidden");
    hidden->SetActive(false);
    hidden->CreateChild("Child");
    engine::DrawList list;
    list.Build(root, engine::Camera{});
    // Root, Panel and Inner: a node needs no sprite or text to get an item, while Hidden takes its
    // own active child out with it.
    EXPECT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Find(hidden), nullptr);
    const engine::DrawItem* in = list.Find(inner);
    ASSERT_NE(in, nullptr);
    EXPECT_FLOAT_EQ(in->alpha, 0.25f);
    EXPECT_TRUE(in->clipped);
    // The mask's own rectangle, 100 by 100 about its centre; it applies below the mask, not to it.
    EXPECT_EQ(in->clip, (engine::Rect{-50, -50, 100, 100}));
    EXPECT_FALSE(list.Find(panel)->clipped);
}

TEST(DrawList, SortingOrderAddsDownTheTreeAndTiesKeepTreeOrder) {
    engine::Node root("Root");
    engine::Node* popups = root.CreateChild("Popups");
    popups->sortingOrder = 10;
    engine::Node* popup = popups->CreateChild("Popup");
    engine::Node* hud = root.CreateChild("Hud");
    hud->sortingOrder = 5;
    engine::Node* bg = root.CreateChild("Background");
    bg->sortingOrder = -1;
    engine::Node* body = root.CreateChild("Body");
    body->layer = engine::RenderLayer::World;
    engine::Node* canvas = root.CreateChild("Canvas");
    engine::DrawList list;
    list.Build(root, engine::Camera{});
    std::vector<const engine::Node*> order;
    for (const auto& item : list.Items()) order.push_back(item.node);
    // Orders add up to -1 for bg, 5 for hud, 10 for popups and popup (10 + 0), and 0 for the rest.
    // Among the zeros the World node comes first, even before its own parent, but a lower order
    // beats the layer: bg precedes body. Root and canvas tie and stay in tree order.
    std::vector<const engine::Node*> expected = {bg, body, &root, canvas, hud, popups, popup};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(list.Find(popup)->sortingOrder, 10);
}

// A scene of every kind of node the list treats differently: layers switching both ways, sorting orders
// up and down, masks and scroll views inside masks, rotated and mirrored nodes, inactive branches, and
// input-taking nodes among plain ones. Fixed seed, integer generator: the same scene everywhere.
struct MixedScene {
    engine::Node root{"Root"};
    std::vector<engine::Node*> nodes{&root};
    uint32_t seed = 12345;

    // Gives 0 to n - 1; n must be positive. The unsigned multiply wraps, and the low 8 bits are
    // dropped because they repeat with short periods in such a generator. Each call moves the
    // seed, so adding or reordering one changes the rest of the scene.
    int Next(int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
    }
    explicit MixedScene(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Node* parent = nodes[static_cast<size_t>(Next(static_cast<int>(nodes.size())))];
            engine::Node* n = parent->CreateChild(std::to_string(i));
            bool world = Next(8) == 0;
            if (world) n->layer = engine::RenderLayer::World;
            if (!world && Next(10) == 0) n->layer = engine::RenderLayer::UI;
            float unit = n->layer == engine::RenderLayer::World ? 0.01f : 1.0f;
            // Braced initialisers run left to right, so x is drawn before y on every compiler. A
            // draw of 300 gives 100 canvas units or 1 world unit.
            n->localPosition = {(Next(400) - 200) * unit, (Next(400) - 200) * unit, 0};
            n->size = {static_cast<float>(Next(5) * 60), static_cast<float>(Next(5) * 60)};
            if (world) n->size = n->size * 0.01f;
            n->sortingOrder = Next(3) == 0 ? Next(5) - 2 : 0;
            if (Next(6) == 0) n->SetLocalAngle(static_cast<float>(Next(360)));
            if (Next(6) == 0) n->localScale = {Next(2) ? 1.5f : -1.0f, Next(2) ? 0.5f : 2.0f, 1};
            if (Next(7) == 0) n->clipChildren = true;
            if (Next(12) == 0) n->scroll = engine::ScrollView{};
            if (Next(4) == 0) n->button = engine::Button{.onClick = "Touch"};
            if (Next(6) == 0) n->raycastTarget = true;
            if (Next(12) == 0) n->SetActive(false);
            n->alpha = Next(4) == 0 ? 0.5f : 1.0f;
            nodes.push_back(n);
        }
    }
};

bool TakesInput(const engine::Node& n) {
    return n.button || n.raycastTarget || n.scroll;
}

TEST(DrawList, HitTestWithoutAListFindsTheListsTopmostAndItemsMatchTheList) {
    MixedScene scene(160);
    engine::Camera cam;
    cam.position = {0.3f, -0.2f};
    engine::DrawList list;
    list.Build(scene.root, cam);

    for (engine::Node* n : scene.nodes) {
        auto item = engine::ItemOf(*n, cam);
        const engine::DrawItem* listed = list.Find(n);
        ASSERT_EQ(item.has_value(), listed != nullptr) << n->Path();
        if (!listed) continue;
        // Floats are compared exactly: both routes must combine the ancestors with the same
        // arithmetic in the same order, or rounding alone would part them.
        EXPECT_EQ(item->toCanvas.a, listed->toCanvas.a) << n->Path();
        EXPECT_EQ(item->toCanvas.c, listed->toCanvas.c) << n->Path();
        EXPECT_EQ(item->toCanvas.tx, listed->toCanvas.tx) << n->Path();
        EXPECT_EQ(item->toCanvas.ty, listed->toCanvas.ty) << n->Path();
        EXPECT_EQ(item->clipped, listed->clipped) << n->Path();
        EXPECT_EQ(item->clip, listed->clip) << n->Path();
        EXPECT_EQ(item->sortingOrder, listed->sortingOrder) << n->Path();
        EXPECT_EQ(item->world, listed->world) << n->Path();
        EXPECT_EQ(item->alpha, listed->alpha) << n->Path();
    }

    int hits = 0, masked = 0;
    // The grid covers the 750 by 1136 canvas with 103 by 146 points. Starts and steps are exact in
    // binary, so the sums gather no rounding error.
    for (float x = -370.5f; x < 375; x += 7.25f) {
        for (float y = -560.25f; y < 568; y += 7.75f) {
            const engine::Vec2 p{x, y};
            const engine::Node* expected = nullptr;
            const auto& items = list.Items();
            // Items are stored in drawing order, so the first match from the back is the topmost
            // one.
            for (auto it = items.rbegin(); it != items.rend() && !expected; ++it)
                if (TakesInput(*it->node) && engine::HitsItem(*it, p)) expected = it->node;
            // Counts input items whose own rectangle holds the point but whose clip does not; one
            // point can add several.
            for (const auto& item : items)
                if (TakesInput(*item.node) && item.clipped && !item.clip.Contains(p) &&
                    item.node->LocalRect().Contains(item.toCanvas.Inverse().Apply(p)))
                    ++masked;
            auto got = engine::TopmostItemAt(scene.root, cam, p, TakesInput);
            ASSERT_EQ(got ? got->node : nullptr, expected) << "at " << x << ", " << y;
            hits += expected != nullptr;
        }
    }
    // The scene is worth the name: many points hit, and masks hid input nodes under some of them.
    EXPECT_GT(hits, 1000);
    EXPECT_GT(masked, 100);
}

TEST(DrawList, ItemOfANodeUnderAnInactiveAncestorIsNone) {
    engine::Node root("Root");
    engine::Node* panel = root.CreateChild("Panel");
    engine::Node* row = panel->CreateChild("Row");
    panel->SetActive(false);
    EXPECT_FALSE(engine::ItemOf(*row, engine::Camera{}).has_value());
    panel->SetActive(true);
    EXPECT_TRUE(engine::ItemOf(*row, engine::Camera{}).has_value());
}

TEST(Camera, LetterboxesTheCanvasAndConvertsBothWays) {
    engine::Camera cam;
    cam.SetScreenSize(1500, 3000);  // taller than the canvas: bars above and below
    // The scale is the smaller of 1500 / 750 = 2 and 3000 / 1136 = 2.64. The canvas then takes
    // 1136 * 2 = 2272 pixels of height, which leaves (3000 - 2272) / 2 = 364 for each bar.
    EXPECT_FLOAT_EQ(cam.PixelsPerCanvasUnit(), 2);
    EXPECT_EQ(cam.CanvasViewport(), (engine::Rect{0, 364, 1500, 2272}));
    engine::Vec2 centre = cam.CanvasToScreen({0, 0});
    EXPECT_EQ(centre, (engine::Vec2{750, 1500}));
    EXPECT_EQ(cam.ScreenToCanvas({1500, 1500}), (engine::Vec2{375, 0}));
    EXPECT_EQ(cam.WindowToScreen({10, 0}), (engine::Vec2{10, 3000}));  // y flips
    // 200 pixels right of the centre is 100 canvas units at scale 2, hence 1 world unit with the
    // camera at the origin; z is passed through.
    engine::Vec3 w = cam.ScreenToWorldPoint({950, 1500, 10});
    EXPECT_FLOAT_EQ(w.x, 1);
    EXPECT_FLOAT_EQ(w.z, 10);
    EXPECT_EQ(cam.SafeArea(), (engine::Rect{0, 0, 1500, 3000}));  // no cut-out unless the platform says
    engine::Vec3 back = cam.WorldToScreenPoint(w);
    EXPECT_FLOAT_EQ(back.x, 950);
    EXPECT_FLOAT_EQ(back.y, 1500);
}

}  // namespace
