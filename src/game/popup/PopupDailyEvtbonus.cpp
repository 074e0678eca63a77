/*
 * Shows the first event calendar through the calendar helpers shared with the other calendar
 * popups.
 */
#include "game/popup/PopupDailyEvtbonus.h"

#include "engine/template/Binder.h"
#include "game/popup/CalendarClaim.h"
#include "game/popup/DailyObj.h"

namespace Prj::Popup {

void PopupDailyEvtbonus::Bind(engine::Binder& binder) {
    binder.BindBehaviours("gObj", gObj);
}

void PopupDailyEvtbonus::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupDailyEvtbonus::OnShowPopup() {
    BasePopup::OnShowPopup();
    InitCalendarCells(gObj);
}

void PopupDailyEvtbonus::TouchClose() {
    // The Calendar value is what sets this claim apart; the popup is not hidden here directly.
    ClaimCalendarDay(Calendar::Event1);
}

}  // namespace Prj::Popup
