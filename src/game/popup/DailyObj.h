#pragma once
// One day cell of a calendar popup. It shows the claimed look for days before the calendar's counter,
// the today look for the counter's day and the future look for later days; only the chosen look is
// switched on, the others keep the template's state.
//
// Template: { "class": "DailyObj", "fields": { "gDay": ["Done", "Today", "Later"] },
//             "values": { "iDay": 3, "bEvt": true, "iEvtCalendar": 2 } }
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace Prj::Popup {

class DailyObj : public engine::Behaviour {
public:
    int iDay = 0;                     // the day index the cell stands for
    std::vector<engine::Node*> gDay;  // [0] claimed, [1] today, [2] future
    bool bEvt = false;                // belongs to an event calendar
    int iEvtCalendar = 1;             // which event calendar: 1 the first, 2 the second

    void Init();
    // The counter of the calendar the cell belongs to.
    int Counter() const;

    void Bind(engine::Binder& binder) override;
};

}  // namespace Prj::Popup
