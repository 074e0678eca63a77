/*
 * Lets the player tint the character, with iToggle deciding whether a tapped colour goes to the
 * skin or the hair. The chosen indexes live in GLOBAL; the popup draws its marks and preview from
 * them, and the character is told after each change. OnShowPopup sets up the skin tab, and
 * TouchToggle and TouchSelectColor then change only what differs.
 */
#include "game/popup/PopupSkin.h"

#include <array>
#include <string>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/CharacterCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

namespace {

constexpr int kColourCount = 5;

bool IsColourIndex(int idx) {
    return idx >= 0 && idx < kColourCount;
}

// Indexes outside the list and empty entries are ignored, so callers can pass a stored index
// unchecked.
void SetShown(const std::vector<engine::Node*>& nodes, int idx, bool shown) {
    if (idx >= 0 && static_cast<size_t>(idx) < nodes.size() && nodes[static_cast<size_t>(idx)])
        nodes[static_cast<size_t>(idx)]->SetActive(shown);
}

// A stored index outside the table tints with the table's first colour, as the character does.
engine::Color Pick(const std::array<core::Color, kColourCount>& table, int idx) {
    // With five colours, a stored index of 7 gives entry 0.
    const core::Color& c = table[IsColourIndex(idx) ? static_cast<size_t>(idx) : 0];
    return {c.r, c.g, c.b, c.a};
}

void Tint(engine::Node* image, const engine::Color& colour) {
    if (image && image->sprite) image->sprite->color = colour;
}

}  // namespace

void PopupSkin::Bind(engine::Binder& binder) {
    binder.BindNodes("gColor", gColor);
    binder.BindNodes("gBtnAble", gBtnAble);
    binder.BindNodes("imgFace", imgFace);
    binder.BindNode("imgHair", imgHair);
    binder.BindNodes("gFaceColor", gFaceColor);
    binder.BindNodes("gHairColor", gHairColor);
}

void PopupSkin::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchToggle", [this](int idx) { TouchToggle(idx); });
    RegisterHandler("TouchSelectColor", [this](int idx) { TouchSelectColor(idx); });
}

void PopupSkin::OnShowPopup() {
    BasePopup::OnShowPopup();
    // Must agree with the nodes set below, because TouchToggle and TouchSelectColor go by iToggle
    // and not by what is visible.
    iToggle = 0;
    // The skin tab, with only the chosen colours marked.
    SetShown(gColor, 0, true);
    SetShown(gColor, 1, false);
    SetShown(gBtnAble, 0, false);
    SetShown(gBtnAble, 1, true);
    for (int i = 0; i < kColourCount; ++i) {
        // At most one mark matches. A stored index outside 0 to 4 marks nothing, though the
        // preview still gets the first colour.
        SetShown(gFaceColor, i, i == GLOBAL::iSkinColorIdx);
        SetShown(gHairColor, i, false);
    }
    const engine::Color skin = Pick(DEFINE::SKIN_COLOR, GLOBAL::iSkinColorIdx);
    for (engine::Node* face : imgFace) Tint(face, skin);
    Tint(imgHair, Pick(DEFINE::HAIR_COLOR, GLOBAL::iHairColorIdx));
}

void PopupSkin::TouchToggle(int _idx) {
    core::Log::Debug("TouchToggle : " + std::to_string(_idx));
    if (iToggle == 0) {
        iToggle = 1;
        SetShown(gColor, 0, false);
        SetShown(gColor, 1, true);
        SetShown(gBtnAble, 0, true);
        SetShown(gBtnAble, 1, false);
        // OnShowPopup hid all the hair marks, so the current one is turned on when this tab opens.
        SetShown(gHairColor, GLOBAL::iHairColorIdx, true);
    } else {
        iToggle = 0;
        SetShown(gColor, 0, true);
        SetShown(gColor, 1, false);
        SetShown(gBtnAble, 0, false);
        SetShown(gBtnAble, 1, true);
    }
}

void PopupSkin::TouchSelectColor(int _idx) {
    core::Log::Debug("TouchSelectColor : " + std::to_string(_idx));
    // Checked before anything is stored, so a wrong index from a template leaves the colours and
    // the save untouched.
    if (!IsColourIndex(_idx)) {
        core::Log::Warn("PopupSkin: no colour " + std::to_string(_idx));
        return;
    }
    if (iToggle == 1) {
        // The old mark is hidden while the global still holds the old index. Going from 1 to 3
        // hides mark 1, stores 3 and shows mark 3; storing first would leave mark 1 lit.
        SetShown(gHairColor, GLOBAL::iHairColorIdx, false);
        GLOBAL::iHairColorIdx = _idx;
        SetShown(gHairColor, _idx, true);
        Tint(imgHair, Pick(DEFINE::HAIR_COLOR, _idx));
        Calls::Character::SetHairColor();
    } else {
        // The same order as for the hair: unmark, store, mark. The new index must be in GLOBAL
        // before SetSkinColor, which is given no index.
        SetShown(gFaceColor, GLOBAL::iSkinColorIdx, false);
        GLOBAL::iSkinColorIdx = _idx;
        SetShown(gFaceColor, _idx, true);
        const engine::Color skin = Pick(DEFINE::SKIN_COLOR, _idx);
        for (engine::Node* face : imgFace) Tint(face, skin);
        Calls::Character::SetSkinColor();
    }
    // Reached from both tabs, after the new index has been stored.
    Calls::Save::SaveSkinColor();
}

void PopupSkin::TouchClose() {
    core::Log::Debug("TouchClose");
    Calls::Popups::HidePopup();
}

}  // namespace Prj::Popup
