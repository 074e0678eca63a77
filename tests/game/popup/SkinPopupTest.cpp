// The skin popup over a scene with the character: the tabs, the selection marks, the tinted preview,
// and each tap applied to the character and saved before the popup closes.
#include <gtest/gtest.h>

#include <string>

#include "core/save/SaveKeys.h"
#include "game/popup/PopupSceneFixture.h"
#include "game/popup/PopupSkin.h"
#include "game/ui/character/CharacterBehaviours.h"
#include "game/ui/character/CharacterMgr.h"

namespace popup_test {
namespace {

namespace K = Quellin::Manager::SaveKeys;
using Prj::UI::CharacterMgr;

// The palettes hold the core colour type and sprites the engine's, so the channels are copied
// across for comparison.
engine::Color ToEngine(const core::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

class SkinPopup : public PopupScene {
protected:
    // The colour indices are set before the character and the popup exist, so both start from skin
    // 1 and hair 4. Neither is the first swatch, so a default of 0 would show up in the tests.
    SkinPopup() {
        GLOBAL::iSkinColorIdx = 1;
        GLOBAL::iHairColorIdx = 4;
        Prj::UI::RegisterCharacterBehaviours(h->engine().registry());
        engine::Node* mount = h->engine().CreateNode("Character");
        mount->localPosition = {0, -470, 0};
        h->engine().Instantiate("Prefabs/Character/Character", mount);
        // One frame lets the new character start, after which its manager is there for the tests.
        h->StepFrames(1);
    }
    std::string At(const std::string& path) const { return Path(POPUP::POPUP_SKIN) + "/" + path; }
    bool Shown(const std::string& path) const { return h->IsActive(At(path)); }
    // Dereferences the found node directly, so call it only while the popup is open.
    Prj::Popup::PopupSkin& Popup() const {
        return *h->Find(Path(POPUP::POPUP_SKIN))->GetBehaviour<Prj::Popup::PopupSkin>();
    }
    engine::Color Tint(const std::string& path) const { return h->Find(At(path))->sprite->color; }
    // Which of the five marks of a palette are shown, as "01000".
    std::string Marks(const std::string& palette, const std::string& prefix) const {
        std::string s;
        for (int i = 0; i < 5; ++i)
            s += Shown(palette + "/" + prefix + std::to_string(i) + "/Mark") ? '1' : '0';
        return s;
    }
    // Alpha is forced to 1, so only the colour channels are compared with the palette; the hair
    // below is compared with its alpha as it is. Both read just the first sprite of their list.
    static engine::Color CharacterSkin() {
        return CharacterMgr::Inst->sprSkin.front()->sprite->color.WithAlpha(1);
    }
    static engine::Color CharacterHair() { return CharacterMgr::Inst->sprHair.front()->sprite->color; }
    // The fallback of -1 is no palette index, so a key that was never written can be told from a
    // saved 0.
    int Saved(std::string_view key) { return data->Store().LoadInt(key, -1); }
};

TEST_F(SkinPopup, OpensOnTheSkinTabWithTheChosenColoursMarkedAndPreviewed) {
    ASSERT_NE(CharacterMgr::Inst, nullptr);
    Open(POPUP::POPUP_SKIN);
    EXPECT_EQ(Popup().iToggle, 0);
    EXPECT_TRUE(Shown("PaletteSkin"));
    EXPECT_FALSE(Shown("PaletteHair"));
    EXPECT_EQ(Marks("PaletteSkin", "Skin"), "01000");
    EXPECT_EQ(Tint("Preview/Window/Head"), ToEngine(DEFINE::SKIN_COLOR[1]));
    EXPECT_EQ(Tint("Preview/Window/Neck"), ToEngine(DEFINE::SKIN_COLOR[1]));
    EXPECT_EQ(Tint("Preview/Window/Hair"), ToEngine(DEFINE::HAIR_COLOR[4]));
}

TEST_F(SkinPopup, ToggleFlipsTheTabWhicheverTabIsPressed) {
    Open(POPUP::POPUP_SKIN);
    struct Step {
        const char* tab;
        int toggle;
    };
    // Pressing the same tab twice goes there and back: the step depends on the current tab, not on
    // the one pressed. Starting from 0, the toggle runs 1, 0, 1, 0.
    for (const Step s : {Step{"TabHair", 1}, Step{"TabHair", 0}, Step{"TabSkin", 1}, Step{"TabSkin", 0}}) {
        SCOPED_TRACE(std::string(s.tab) + " -> " + std::to_string(s.toggle));
        ASSERT_TRUE(Press(POPUP::POPUP_SKIN, s.tab));
        const bool hair = s.toggle == 1;
        EXPECT_EQ(Popup().iToggle, s.toggle);
        EXPECT_EQ(Shown("PaletteHair"), hair);
        EXPECT_EQ(Shown("PaletteSkin"), !hair);
        EXPECT_EQ(Shown("TabHair/On"), hair);
        EXPECT_EQ(Shown("TabSkin/On"), !hair);
        if (hair) {
            // The hair index is still the 4 from the fixture, so the last swatch is marked.
            EXPECT_EQ(Marks("PaletteHair", "Hair"), "00001");
        }
    }
    EXPECT_TRUE(h->LogContains("TouchToggle : 1"));
    EXPECT_TRUE(h->LogContains("TouchToggle : 0"));
}

TEST_F(SkinPopup, EachTapRecoloursTheCharacterAndIsSavedBeforeClosing) {
    Open(POPUP::POPUP_SKIN);
    ASSERT_TRUE(Press(POPUP::POPUP_SKIN, "PaletteSkin/Skin3"));
    EXPECT_EQ(GLOBAL::iSkinColorIdx, 3);
    EXPECT_EQ(Marks("PaletteSkin", "Skin"), "00010");
    EXPECT_EQ(Tint("Preview/Window/Head"), ToEngine(DEFINE::SKIN_COLOR[3]));
    EXPECT_EQ(CharacterSkin(), ToEngine(DEFINE::SKIN_COLOR[3]));
    EXPECT_EQ(Saved(K::iSkinColorIdx), 3);
    // A skin tap writes the hair colour too, though only the skin was changed.
    EXPECT_EQ(Saved(K::iHairColorIdx), 4);

    ASSERT_TRUE(Press(POPUP::POPUP_SKIN, "TabHair"));
    // Two taps in a row: the later one wins and the first one's mark must go.
    ASSERT_TRUE(Press(POPUP::POPUP_SKIN, "PaletteHair/Hair0"));
    ASSERT_TRUE(Press(POPUP::POPUP_SKIN, "PaletteHair/Hair2"));
    EXPECT_EQ(GLOBAL::iHairColorIdx, 2);
    EXPECT_EQ(Marks("PaletteHair", "Hair"), "00100");
    EXPECT_EQ(Tint("Preview/Window/Hair"), ToEngine(DEFINE::HAIR_COLOR[2]));
    EXPECT_EQ(CharacterHair(), ToEngine(DEFINE::HAIR_COLOR[2]));
    EXPECT_EQ(CharacterSkin(), ToEngine(DEFINE::SKIN_COLOR[3])) << "the hair tab leaves the skin alone";
    EXPECT_EQ(Saved(K::iHairColorIdx), 2);
    EXPECT_EQ(Saved(K::iSkinColorIdx), 3);
    // The popup is still open, so the values read above were saved by the taps, not by closing.
    EXPECT_TRUE(IsShown(POPUP::POPUP_SKIN));
    EXPECT_TRUE(h->LogContains("TouchSelectColor : 2"));
}

TEST_F(SkinPopup, ColourOutsideThePaletteChangesAndSavesNothing) {
    Open(POPUP::POPUP_SKIN);
    // The indices run from 0 to 4, so 5 and -1 are the nearest values outside on either side. They
    // are passed straight to the method because no swatch carries them.
    Popup().TouchSelectColor(5);
    Popup().TouchSelectColor(-1);
    EXPECT_EQ(GLOBAL::iSkinColorIdx, 1);
    EXPECT_EQ(Marks("PaletteSkin", "Skin"), "01000");
    // Still the fallback: a refused colour doesn't even write the current one.
    EXPECT_EQ(Saved(K::iSkinColorIdx), -1);
    EXPECT_TRUE(h->LogContains("PopupSkin: no colour 5"));
}

TEST_F(SkinPopup, OkClosesAtOnceWithoutTheGateOrASound) {
    Open(POPUP::POPUP_SKIN);
    GLOBAL::bTouch = false;
    // Clears the sounds recorded so far, so the list checked below holds only what the OK press
    // plays.
    h->audio().ClearRecords();
    ASSERT_TRUE(Press(POPUP::POPUP_SKIN, "BtnOk"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_SKIN));
    EXPECT_TRUE(Effects().empty());
}

}  // namespace
}  // namespace popup_test
