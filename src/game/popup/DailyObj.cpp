/*
 * Chooses a day cell's look by comparing its fixed day with the live counter of its calendar in
 * GLOBAL.
 */
#include "game/popup/DailyObj.h"

#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;

void DailyObj::Bind(engine::Binder& binder) {
    binder.BindNodes("gDay", gDay);
    binder.BindValue("iDay", iDay);
    binder.BindValue("bEvt", bEvt);
    binder.BindValue("iEvtCalendar", iEvtCalendar);
}

int DailyObj::Counter() const {
    if (!bEvt) return GLOBAL::iRewardDay;
    return iEvtCalendar == 2 ? GLOBAL::iEvtRewardDay2 : GLOBAL::iEvtRewardDay;
}

void DailyObj::Init() {
    const int counter = Counter();
    // With the counter at 3, day 2 gives look 0, day 3 look 1 and day 5 look 2.
    const size_t look = iDay == counter ? 1 : (iDay > counter ? 2 : 0);
    if (look < gDay.size() && gDay[look]) gDay[look]->SetActive(true);
}

}  // namespace Prj::Popup
