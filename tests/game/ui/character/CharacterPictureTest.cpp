// Pictures of the character drawn off-screen at a few level mixes, compared by robust properties (how
// wide and tall the silhouette is) rather than by stored images. The pictures are written into the
// build tree (test-output/character/) for a look.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "CharacterStage.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

using charactertest::GLOBAL;
using G = Quellin::Global::DEFINE::MUSCLE_UP;

// The character's feet stand at canvas y -420 (mount at -470, body 0.5 world units above it); the
// canvas is 1136 pixels tall with y 0 at pixel row 568.
constexpr int kFeetRow = 568 + 420;
constexpr int kChestRow = 568 + 20;   // canvas y -20: the chest, 400 above the feet
constexpr int kWaistRow = 568 + 130;  // canvas y -130: the stomach, 290 above the feet

struct Picture {
    std::vector<bool> mask;  // pixels that differ from the backdrop
    std::vector<Uint32> pixels;
    int w = 0, h = 0;

    bool At(int x, int y) const { return mask[static_cast<size_t>(y * w + x)]; }
    // Widest extent (rightmost - leftmost drawn pixel) over rows y0..y1.
    int Width(int y0, int y1) const {
        int best = 0;
        for (int y = y0; y <= y1; ++y) {
            int l = -1, r = -1;
            for (int x = 0; x < w; ++x)
                if (At(x, y)) {
                    if (l < 0) l = x;
                    r = x;
                }
            if (l >= 0) best = std::max(best, r - l + 1);
        }
        return best;
    }
    // Width of the drawn run through the middle column on row y: the torso without the arms.
    int TorsoWidth(int y) const { return RunWidth(w / 2, y); }
    // Width of the drawn run through column x on row y.
    int RunWidth(int x, int y) const {
        if (!At(x, y)) return 0;
        int l = x, r = x;
        while (l > 0 && At(l - 1, y)) --l;
        while (r < w - 1 && At(r + 1, y)) ++r;
        return r - l + 1;
    }
    int TopRow() const {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (At(x, y)) return y;
        return h;
    }
    int BottomRow() const {
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x)
                if (At(x, y)) return y;
        return -1;
    }
};

// Draws the character with `levels` (per group) and returns its silhouette; writes `name`.png.
Picture Draw(const std::array<int, 9>& levels, const std::string& name) {
    charactertest::NewGame();
    for (size_t g = 0; g < 9; ++g) GLOBAL::MuscleStat[g].iLevel = levels[g];
    charactertest::Stage stage;
    EXPECT_NE(stage.MountCharacter(), nullptr);
    stage.harness().StepFrames(1);
    engine::OffscreenRenderer offscreen;
    EXPECT_TRUE(offscreen.IsReady());
    offscreen.SetBackground(engine::Color{0, 1, 0, 1});
    // Hold the idle pose at its first key so every picture is taken in the same pose.
    Prj::UI::CharacterMgr::Inst->PlayAni(false);
    offscreen.Draw(stage.engine().BuildDrawList(), stage.engine().camera());
    Picture p;
    SDL_Surface* s = offscreen.Capture();
    EXPECT_NE(s, nullptr);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.mask.resize(static_cast<size_t>(p.w * p.h));
    p.pixels.resize(p.mask.size());
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            const Uint32 px = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
            p.pixels[static_cast<size_t>(y * p.w + x)] = px;
            p.mask[static_cast<size_t>(y * p.w + x)] =
                std::abs(r - 0) + std::abs(g - 255) + std::abs(b - 0) > 60;
        }
    SDL_FreeSurface(s);
    const auto dir = std::filesystem::path(HARNOK_BUILD_DIR) / "test-output" / "character";
    std::filesystem::create_directories(dir);
    offscreen.SavePng((dir / (name + ".png")).string());
    charactertest::NewGame();
    return p;
}

std::array<int, 9> All(int level) {
    std::array<int, 9> a;
    a.fill(level);
    return a;
}

TEST(CharacterPicture, ThinAtLevelOneHugeAtTwoHundredSameHeight) {
    const Picture p1 = Draw(All(1), "level_001");
    const Picture p50 = Draw(All(50), "level_050");
    const Picture p200 = Draw(All(200), "level_200");
    ASSERT_GT(p1.w, 0);
    const int chest1 = p1.Width(kChestRow - 8, kChestRow + 8),
              chest50 = p50.Width(kChestRow - 8, kChestRow + 8),
              chest200 = p200.Width(kChestRow - 8, kChestRow + 8);
    const int height1 = p1.BottomRow() - p1.TopRow(), height200 = p200.BottomRow() - p200.TopRow();
    RecordProperty("chest_width_1", chest1);
    RecordProperty("chest_width_200", chest200);
    // A person of about 600 units standing on the floor line.
    EXPECT_NEAR(p1.BottomRow(), kFeetRow, 12);
    EXPECT_GT(height1, 560);
    EXPECT_LT(height1, 680);
    // Thin: the waist is a small fraction of the height at level 1, and the arms hang apart from it.
    const int waist1 = p1.TorsoWidth(kWaistRow), waist200 = p200.TorsoWidth(kWaistRow);
    RecordProperty("waist_width_1", waist1);
    RecordProperty("waist_width_200", waist200);
    EXPECT_GT(waist1, 20);
    EXPECT_LT(waist1, height1 / 6);
    EXPECT_LT(waist1, p1.Width(kWaistRow - 4, kWaistRow + 4) / 2);
    // Grows steadily and a lot: more than three times as wide across the chest at the top level.
    EXPECT_GT(chest50, chest1 + 20);
    EXPECT_GT(chest200, chest50 + 100);
    EXPECT_GT(chest200, 3 * chest1);
    EXPECT_GT(waist200, 4 * waist1);
    // The height stays that of the same man (the head does not grow).
    EXPECT_NEAR(height200, height1, 60);
}

TEST(CharacterPicture, OnlyTheTrainedGroupsChangeTheSilhouette) {
    std::array<int, 9> chestOnly = All(1);
    chestOnly[static_cast<size_t>(G::CHEST)] = 200;
    std::array<int, 9> legsOnly = All(1);
    legsOnly[static_cast<size_t>(G::LEG_UPPER)] = 200;
    legsOnly[static_cast<size_t>(G::LEG_LOWER)] = 200;
    const Picture base = Draw(All(1), "mix_base");
    const Picture chest = Draw(chestOnly, "mix_chest_200");
    const Picture legs = Draw(legsOnly, "mix_legs_200");
    // The left thigh, 25 units left of the middle and 180 above the feet.
    const int thighRow = kFeetRow - 180, thighX = base.w / 2 - 25;
    EXPECT_GT(chest.Width(kChestRow - 8, kChestRow + 8), 2 * base.Width(kChestRow - 8, kChestRow + 8));
    EXPECT_EQ(chest.TorsoWidth(kWaistRow), base.TorsoWidth(kWaistRow));
    EXPECT_EQ(chest.RunWidth(thighX, thighRow), base.RunWidth(thighX, thighRow));
    EXPECT_GT(legs.RunWidth(thighX, thighRow), 3 * base.RunWidth(thighX, thighRow));
    EXPECT_EQ(legs.Width(kChestRow - 8, kChestRow + 8), base.Width(kChestRow - 8, kChestRow + 8));
}

TEST(CharacterPicture, DrawingTwiceGivesTheSamePicture) {
    const Picture a = Draw(All(120), "repeat_a");
    const Picture b = Draw(All(120), "repeat_b");
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    EXPECT_TRUE(a.pixels == b.pixels);
}

}  // namespace
