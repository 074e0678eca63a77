/*
 * Pays one calendar day and moves that calendar on. The gate bTouch is closed first, so repeated
 * taps cannot claim twice; the switch then changes only the chosen calendar's state in GLOBAL, and
 * the shared steps save it, refresh the jewel label and close the popup.
 */
#include "game/popup/CalendarClaim.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "game/calls/HudCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/popup/CalendarRewards.h"
#include "game/popup/DailyObj.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void ClaimCalendarDay(Calendar calendar) {
    core::Log::Debug("TouchClose");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;

    switch (calendar) {
        case Calendar::Daily:
            // The reward is read before the counter steps. On day 6 it pays 100, the counter
            // becomes 7 and wraps to 0 below, while iRewardAllDay keeps counting.
            GLOBAL::iJewel += CalendarRewards::DailyJewel(GLOBAL::iRewardDay);
            GLOBAL::iRewardDay += 1;
            GLOBAL::iRewardAllDay += 1;
            if (GLOBAL::iRewardDay > CalendarRewards::DAILY_LAST_DAY) GLOBAL::iRewardDay = 0;
            GLOBAL::bDailyRewardShow = false;
            break;
        case Calendar::Event1:
            // Counter 3 pays 10 × 3 + 10 = 40. Unlike the daily counter, this one does not wrap
            // after its last day.
            GLOBAL::iJewel += CalendarRewards::EventJewel(GLOBAL::iEvtRewardDay);
            GLOBAL::iEvtRewardDay += 1;
            GLOBAL::bEvtDailyRewardShow = false;
            break;
        case Calendar::Event2:
            GLOBAL::iJewel += CalendarRewards::EventJewel(GLOBAL::iEvtRewardDay2);
            GLOBAL::iEvtRewardDay2 += 1;
            GLOBAL::bEvtDailyRewardShow2 = false;
            break;
    }
    Calls::Save::SaveDaily();
    Calls::Hud::SetJewel();
    Calls::Sound::PlaySFX(SOUND::SFX_JEWEL);
    Calls::Popups::HidePopup();
}

void InitCalendarCells(const std::vector<DailyObj*>& cells) {
    for (DailyObj* cell : cells)
        if (cell) cell->Init();
}

}  // namespace Prj::Popup
