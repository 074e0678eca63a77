/*
 * Shows the offline reward and pays it once, either plain on closing or doubled after an advert.
 * The amounts arrive ready in GLOBAL::biRewardEnergy and GLOBAL::biRewardMoney; nothing here works
 * them out. TouchClose and GetReward share the bGet flag: whichever runs first clears it and pays,
 * and the other then adds nothing. OnShowPopup sets it again.
 */
#include "game/popup/PopupLogin.h"

#include "core/bignum/Saturating.h"
#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Ref.h"
#include "engine/template/Binder.h"
#include "game/calls/AdsCalls.h"
#include "game/calls/HudCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/ui/utils/Utils.h"
#include "services/locale/StringExtensions.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Manager::StringExtensions;
using Quellin::util::Utils;

namespace {

constexpr int64_t kOfflineCapMinutes = 360;  // the offline reward pays for six hours at most

// 45 -> "45 min", 845 -> "14 h 5 min", 4440 -> "3 d 2 h": the two largest units that matter.
std::string AwayTime(int64_t minutes) {
    // For 4440 minutes: 4440 / 1440 is 3 days, 4440 / 60 is 74 hours and 74 % 24 leaves 2, with 0
    // minutes over.
    const int64_t days = minutes / (24 * 60), hours = minutes / 60 % 24, mins = minutes % 60;
    std::string out;
    auto add = [&out](int64_t n, const char* unitKey) {
        if (!out.empty()) out += ' ';
        out += std::to_string(n);
        out += ' ';
        out += StringExtensions::Localize(unitKey);
    };
    // A second unit of zero is dropped, and minutes are never shown beside days: 1445 minutes
    // gives one day alone. Zero minutes still yields "0" with its unit, so the result is not
    // empty.
    if (days > 0) {
        add(days, "unit_days");
        if (hours > 0) add(hours, "unit_hours");
    } else if (hours > 0) {
        add(hours, "unit_hours");
        if (mins > 0) add(mins, "unit_minutes");
    } else {
        add(mins, "unit_minutes");
    }
    return out;
}

}  // namespace

void PopupLogin::Bind(engine::Binder& binder) {
    binder.BindNode("tEnergy", tEnergy);
    binder.BindNode("tMoney", tMoney);
    binder.BindNode("tAway", tAway);
    binder.BindNode("gCapped", gCapped);
    binder.BindNode("gUncapped", gUncapped);
}

void PopupLogin::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchDoubleReward", [this] { TouchDoubleReward(); });
    // Kept from the start because ShowAway overwrites the label; read back later, the text would
    // have lost its {time} marker.
    if (tAway && tAway->text) awayTemplate_ = tAway->text->value;
}

void PopupLogin::OnShowPopup() {
    BasePopup::OnShowPopup();
    bGet = true;
    ShowAmounts();
    ShowAway();
}

void PopupLogin::ShowAway() {
    const int64_t minutes = GLOBAL::iAwayMinutes;
    // Exactly 360 minutes is not capped, 361 is. This only chooses which of the two notes is shown
    // and leaves the amounts alone.
    const bool capped = minutes > kOfflineCapMinutes;
    if (gCapped) gCapped->SetActive(capped);
    if (gUncapped) gUncapped->SetActive(!capped);
    if (!tAway || !tAway->text) return;
    tAway->SetActive(minutes > 0);
    std::string line = awayTemplate_;
    // The 6 is the length of "{time}". A text without the marker is shown unchanged.
    if (const size_t at = line.find("{time}"); at != std::string::npos)
        line.replace(at, 6, AwayTime(minutes));
    tAway->text->value = line;
}

void PopupLogin::ShowAmounts() {
    if (tEnergy && tEnergy->text) tEnergy->text->value = Utils::formatNumberBI(GLOBAL::biRewardEnergy);
    if (tMoney && tMoney->text) tMoney->text->value = Utils::formatNumberBI(GLOBAL::biRewardMoney);
}

void PopupLogin::TouchClose() {
    core::Log::Debug("TouchClose");
    // TouchDoubleReward reads this gate, so while it stays shut a press there starts no advert.
    GLOBAL::bTouch = false;
    ShowAmounts();
    // Collecting takes no notice of the gate, so a second press in the same frame, or one after the
    // doubled reward, must not pay again.
    if (bGet) {
        // If an advert was requested first, closing pays a reward of 500 as 500, and the advert's
        // later report finds the flag false.
        bGet = false;
        GLOBAL::fEnergy = Saturating::Add(GLOBAL::fEnergy, GLOBAL::biRewardEnergy);
        GLOBAL::fMoney = Saturating::Add(GLOBAL::fMoney, GLOBAL::biRewardMoney);
        Calls::Save::SaveMoney();
        Calls::Save::SaveEnergy();
        Calls::Hud::SetMusclePoint();
        Calls::Slide::SetDisplayAll();
    }
    Calls::Popups::HidePopup();
}

void PopupLogin::TouchDoubleReward() {
    core::Log::Debug("TouchDoubleReward");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    // The advert can outlast the popup, so the callback holds a Ref and checks it instead of
    // keeping a bare pointer.
    engine::Ref<PopupLogin> self(this);
    auto onResult = [self](bool /*success*/, Tarvik::Ads::IAdvertisement* /*ad*/) {
        // Rewarded callers grant the reward whatever the outcome; the popup may be gone meanwhile.
        if (PopupLogin* popup = self.Get(); popup && !popup->IsDestroyed()) popup->GetReward();
    };
    Calls::Ads::ShowAd(Prj::Ads::AdEventType::CommonReward, onResult);
}

void PopupLogin::GetReward() {
    core::Log::Debug(std::string("GetReward : ") + (bGet ? "True" : "False"));
    // A report after the reward was collected stops here, before HidePopup as well, which names no
    // popup and so is not to be called for one already closed.
    if (!bGet) return;
    core::Log::Debug("GLOBAL.biRewardCoin : " + GLOBAL::biRewardEnergy.ToString());
    core::Log::Debug("GLOBAL.biRewardMoney : " + GLOBAL::biRewardMoney.ToString());
    bGet = false;
    // A reward of 500 energy and 2000 money adds 1000 and 4000. The stored reward amounts
    // themselves are not doubled.
    GLOBAL::fEnergy = Saturating::Add(GLOBAL::fEnergy, Saturating::Multiply(GLOBAL::biRewardEnergy, 2));
    GLOBAL::fMoney = Saturating::Add(GLOBAL::fMoney, Saturating::Multiply(GLOBAL::biRewardMoney, 2));
    // Saved at once like every other reward, rather than left to the next minute's full save.
    Calls::Save::SaveMoney();
    Calls::Save::SaveEnergy();
    Calls::Hud::SetMusclePoint();
    Calls::Slide::SetDisplayAll();
    Calls::Popups::HidePopup();
}

}  // namespace Prj::Popup
