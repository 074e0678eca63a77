#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"

namespace {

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
    EXPECT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Find(hidden), nullptr);
    const engine::DrawItem* in = list.Find(inner);
    ASSERT_NE(in, nullptr);
    EXPECT_FLOAT_EQ(in->alpha, 0.25f);
    EXPECT_TRUE(in->clipped);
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
    std::vector<const engine::Node*> expected = {bg, body, &root, canvas, hud, popups, popup};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(list.Find(popup)->sortingOrder, 10);
}

TEST(Camera, LetterboxesTheCanvasAndConvertsBothWays) {
    engine::Camera cam;
    cam.SetScreenSize(1500, 3000);  // taller than the canvas: bars above and below
    EXPECT_FLOAT_EQ(cam.PixelsPerCanvasUnit(), 2);
    EXPECT_EQ(cam.CanvasViewport(), (engine::Rect{0, 364, 1500, 2272}));
    engine::Vec2 centre = cam.CanvasToScreen({0, 0});
    EXPECT_EQ(centre, (engine::Vec2{750, 1500}));
    EXPECT_EQ(cam.ScreenToCanvas({1500, 1500}), (engine::Vec2{375, 0}));
    EXPECT_EQ(cam.WindowToScreen({10, 0}), (engine::Vec2{10, 3000}));  // y flips
    engine::Vec3 w = cam.ScreenToWorldPoint({950, 1500, 10});
    EXPECT_FLOAT_EQ(w.x, 1);
    EXPECT_FLOAT_EQ(w.z, 10);
    EXPECT_EQ(cam.SafeArea(), (engine::Rect{0, 0, 1500, 3000}));  // no cut-out unless the platform says
    engine::Vec3 back = cam.WorldToScreenPoint(w);
    EXPECT_FLOAT_EQ(back.x, 950);
    EXPECT_FLOAT_EQ(back.y, 1500);
}

}  // namespace
