/*
 * Shows the daily calendar; its cells and its claim go through the shared calendar helpers.
 */
#include "game/popup/PopupDailybonus.h"

#include "engine/template/Binder.h"
#include "game/popup/CalendarClaim.h"
#include "game/popup/DailyObj.h"

namespace Prj::Popup {

void PopupDailybonus::Bind(engine::Binder& binder) {
    binder.BindBehaviours("gObj", gObj);
}

void PopupDailybonus::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupDailybonus::OnShowPopup() {
    BasePopup::OnShowPopup();
    InitCalendarCells(gObj);
}

void PopupDailybonus::TouchClose() {
    // Closing is the claim: this handler does nothing else, and Calendar::Daily selects the
    // calendar.
    ClaimCalendarDay(Calendar::Daily);
}

}  // namespace Prj::Popup
