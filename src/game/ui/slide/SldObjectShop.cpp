/*
 * Shows what a shop row's jewels would buy at the present income and carries out the exchange. The
 * row's _type picks energy or money both in SetData and in TouchUpgrade, and the two share the
 * same multipliers. After a purchase the balances are saved before the HUD and the shop slide are
 * refreshed.
 */
#include "game/ui/slide/SldObjectShop.h"

#include "core/bignum/Saturating.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/HudCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/ui/slide/SlideMgr.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::util::Utils;

void SldObjectShop::Bind(engine::Binder& b) {
    SldObject::Bind(b);
    b.BindValue("_type", _type);
}

void SldObjectShop::SetData() {
    const bool energy = _type == static_cast<int>(DEFINE::SHOP::ENERGY);
    const T_BigInteger& rate = energy ? GLOBAL::WaitEnergy : GLOBAL::WaitMoney;
    // The cache key is the rate alone, which is enough because each row has its own cache and one
    // _type. An energy rate of 20 gives 20 * 300 = 6000.
    SetText(tEnergy, valueText_.Get(rate, [energy](const T_BigInteger& r) {
        return Utils::formatNumberBI(energy ? r * ENERGY_MINUTES : r * MONEY_SECONDS);
    }));
    // With no income the offer would take 100 jewels for nothing, so it is not offered then.
    const bool offer = rate > 0 && GLOBAL::iJewel >= JEWEL_PRICE;
    Show(gBtnAble, offer);
    if (offer) GLOBAL::bUpgrade[Idx(DEFINE::SLIDE::SLIDE_SHOP)] = true;
}

// Takes the price without testing the balance, so it relies on SetData showing the button only
// when the jewels suffice.
void SldObjectShop::TouchUpgrade() {
    GLOBAL::iJewel -= JEWEL_PRICE;
    if (_type == static_cast<int>(DEFINE::SHOP::ENERGY))
        GLOBAL::fEnergy =
            Saturating::Add(GLOBAL::fEnergy, Saturating::Multiply(GLOBAL::WaitEnergy, ENERGY_MINUTES));
    else
        GLOBAL::fMoney =
            Saturating::Add(GLOBAL::fMoney, Saturating::Multiply(GLOBAL::WaitMoney, MONEY_SECONDS));
    Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP4);
    Calls::Save::SaveEnergy();
    Calls::Save::SaveMoney();
    Calls::Save::SaveJewel();
    Calls::Hud::SetMusclePoint();
    Calls::Hud::SetMoney();
    if (auto* mgr = Prj::UI::SlideMgr::Inst) {
        // Slot 4 is the shop slide; the list is empty until the panel is loaded.
        auto* shop = mgr->SlideList.size() > 4 ? mgr->SlideList[4] : nullptr;
        if (shop) shop->SetDisplay();
    }
}

}  // namespace Prj::Slide
