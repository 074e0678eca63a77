/*
 * Fills the job announcement from GLOBAL::MyJob and GLOBAL::sLocale at each show, and handles its
 * share buttons. The locale picks a pair of text tables, and the job number then indexes both and
 * selects the picture prefab. The picture is created by the popup itself, so gJobImg keeps hold of
 * it for the next show to replace.
 */
#include "game/popup/PopupJobunlock.h"

#include <string>
#include <string_view>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/ShareCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

namespace {

// Holds references, so picking a language copies no table.
struct JobTextTables {
    const DEFINE::JobTexts& name;
    const DEFINE::JobTexts& description;
    bool japanese;
};

// The match is exact, including case: "German" finds the German tables, while "german" or a
// language not listed falls through to English. Only the Japanese entry asks for the font step.
JobTextTables TablesFor(std::string_view locale) {
    if (locale == "Korean") return {DEFINE::JOB_NAME, DEFINE::JOB_DISCRIPTION, false};
    if (locale == "Russian") return {DEFINE::JOB_NAME_RU, DEFINE::JOB_DISCRIPTION_RU, false};
    if (locale == "Japanese") return {DEFINE::JOB_NAME_JP, DEFINE::JOB_DISCRIPTION_JP, true};
    if (locale == "German") return {DEFINE::JOB_NAME_DE, DEFINE::JOB_DISCRIPTION_DE, false};
    return {DEFINE::JOB_NAME_EN, DEFINE::JOB_DISCRIPTION_EN, false};
}

// Japanese labels use the game's font resource "Font/Japaness". Every engine font family carries the
// Japanese faces for kana and kanji, so that resource is the label's own family (its weight is kept).
void UseJapaneseFont(engine::Node* label) {
    // Only a label with no family set is changed.
    if (label && label->text && label->text->font.empty()) label->text->font = "Default";
}

void SetLabel(engine::Node* label, std::string_view value) {
    if (label && label->text) label->text->value = std::string(value);
}

}  // namespace

void PopupJobunlock::Bind(engine::Binder& binder) {
    binder.BindNode("tJobName", tJobName);
    binder.BindNode("tJobDescription", tJobDescription);
    binder.BindNode("gShare", gShare);
    binder.BindNode("gImgParent", gImgParent);
    binder.BindNode("gJobImg", gJobImg);
}

void PopupJobunlock::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchShareActive", [this] { TouchShareActive(); });
    RegisterHandler("TouchShare", [this](int type) { TouchShare(type); });
}

void PopupJobunlock::OnShowPopup() {
    BasePopup::OnShowPopup();
    const JobTextTables tables = TablesFor(GLOBAL::sLocale);
    if (tables.japanese) {
        UseJapaneseFont(tJobName);
        UseJapaneseFont(tJobDescription);
    }

    // The old picture goes before the job is checked, so an invalid job does not leave an earlier
    // one on show. The pointer is cleared because the early return below would otherwise leave it
    // pointing at a destroyed node.
    if (gJobImg) {
        engine().Destroy(gJobImg);
        gJobImg = nullptr;
    }
    const int job = GLOBAL::MyJob;
    // Valid jobs run from 0 to kJobCount - 1. For -1, or for kJobCount itself, the labels are
    // emptied instead of reading outside the tables.
    if (job < 0 || static_cast<size_t>(job) >= DEFINE::kJobCount) {
        core::Log::Warn("PopupJobunlock: no job to announce (MyJob " + std::to_string(job) + ")");
        SetLabel(tJobName, "");
        SetLabel(tJobDescription, "");
        return;
    }
    SetLabel(tJobName, tables.name[static_cast<size_t>(job)]);
    SetLabel(tJobDescription, tables.description[static_cast<size_t>(job)]);
    if (gImgParent) gJobImg = engine().Instantiate(Quellin::util::Utils::PrefabPathJobImg(job), gImgParent);
}

void PopupJobunlock::TouchShareActive() {
    core::Log::Debug("TouchShareActive");
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    if (gShare) gShare->SetActive(!gShare->activeSelf());
}

void PopupJobunlock::TouchShare(int _iType) {
    core::Log::Debug("TouchShare : " + std::to_string(_iType));
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    // Closed before the target is checked, so an unknown target closes the panel too.
    if (gShare) gShare->SetActive(false);
    // Only the three share targets count: a share that cannot happen is no share.
    if (_iType < 0 || _iType > 2) {
        core::Log::Warn("PopupJobunlock: unknown share target " + std::to_string(_iType));
        return;
    }
    Calls::Share::ShareTo(_iType, true);
    const auto cnt = static_cast<size_t>(DEFINE::ACHIVEMENT::SHARECNT);
    // The counter changes before the save call, which is given only the index of the entry to
    // save.
    GLOBAL::AchiveData[cnt] += 1;
    Calls::Save::SaveAchive(static_cast<int>(cnt));
}

}  // namespace Prj::Popup
