/*
 * Shows the second event calendar, with the cell setup and the claim left to shared helpers.
 */
#include "game/popup/PopupDailyEvtbonus2.h"

#include "engine/template/Binder.h"
#include "game/popup/CalendarClaim.h"
#include "game/popup/DailyObj.h"

namespace Prj::Popup {

void PopupDailyEvtbonus2::Bind(engine::Binder& binder) {
    binder.BindBehaviours("gObj", gObj);
}

void PopupDailyEvtbonus2::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupDailyEvtbonus2::OnShowPopup() {
    BasePopup::OnShowPopup();
    // Runs on each show, after the base class, so the cells are set up afresh every time.
    InitCalendarCells(gObj);
}

void PopupDailyEvtbonus2::TouchClose() {
    ClaimCalendarDay(Calendar::Event2);
}

}  // namespace Prj::Popup
