/*
 * Fills one row of the mini-game choice and keeps its rest countdown running. Awake checks the
 * type, shows the stat levels, asks the save store for the rest state and then shows either the
 * play button or the countdown. For a resting row it starts CheckTime, which repeats the query
 * until bPlayMini turns true. The row reads the rest state from GLOBAL and never writes it.
 */
#include "game/popup/MiniGameObj.h"

#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

namespace {
void SetLabel(engine::Node* label, const std::string& value) {
    if (label && label->text) label->text->value = value;
}
}  // namespace

void MiniGameObj::Bind(engine::Binder& binder) {
    binder.BindValue("type", type);
    binder.BindValue("muscletype", muscletype);
    binder.BindNodes("tVal", tVal);
    binder.BindNode("gBtn", gBtn);
    binder.BindNode("tLeftTime", tLeftTime);
    binder.BindNode("gRest", gRest);
}

void MiniGameObj::Awake() {
    // The type indexes bPlayMini and lMiniLeftTime later without another check, so a bad one must
    // stop here, before the coroutine starts.
    if (type < 0 || type >= DEFINE::MINI_MAX) {
        core::Log::Error("MiniGameObj: game type " + std::to_string(type) +
                         " is not a mini-game; row hidden");
        node()->SetActive(false);
        return;
    }
    ShowStats();
    // Must come before bPlayMini is read, since nothing in this class brings that flag up to date.
    Calls::Save::GetMiniCheck(type);
    if (GLOBAL::bPlayMini[static_cast<size_t>(type)]) {
        ShowPlayable(true);
        return;
    }
    ShowPlayable(false);
    ShowLeftTime();
    StartCoroutine("CheckTime", CheckTime());
}

void MiniGameObj::ShowStats() {
    // The archery row shows the mental level; the tank row the total muscle level the tanks read;
    // the other rows each listed group's level and their sum.
    if (type == 3 || type == 1) {
        totalVal = type == 3 ? T_BigInteger(GLOBAL::MentalStat.iLevel) : GLOBAL::iMusclePoint;
        // Writes the first label, and the shared line at the end writes the last; with a single
        // label both are the same node.
        if (!tVal.empty()) SetLabel(tVal.front(), totalVal.ToString());
    } else {
        totalVal = 0;
        for (size_t i = 0; i < muscletype.size(); ++i) {
            const int group = muscletype[i];
            // A group outside the table adds nothing and its label keeps the template text; the
            // labels of later groups do not shift.
            if (group < 0 || group >= static_cast<int>(DEFINE::kMuscleCount)) continue;
            const int level = GLOBAL::MuscleStat[static_cast<size_t>(group)].iLevel;
            totalVal += T_BigInteger(level);
            if (i < tVal.size()) SetLabel(tVal[i], std::to_string(level));
        }
    }
    // The last label is the total: groups at levels 4 and 7 with three labels show 4, 7 and 11.
    // With only two labels the total would replace the 7.
    if (!tVal.empty()) SetLabel(tVal.back(), totalVal.ToString());
}

void MiniGameObj::ShowLeftTime() {
    SetLabel(tLeftTime, Utils::formatTimeHMS(GLOBAL::lMiniLeftTime[static_cast<size_t>(type)]));
}

void MiniGameObj::ShowPlayable(bool playable) {
    if (gBtn) gBtn->SetActive(playable);
    if (gRest) gRest->SetActive(!playable);
    // The countdown is switched by itself only when there is no cover; otherwise its own active
    // state is left alone.
    if (tLeftTime && !gRest) tLeftTime->SetActive(!playable);
}

engine::Routine MiniGameObj::CheckTime() {
    for (;;) {
        // Waits first because Awake has just shown the current time. The label is refreshed before
        // the exit test, so it also shows the final value.
        co_await engine::WaitForSeconds(1);
        Calls::Save::GetMiniCheck(type);
        ShowLeftTime();
        if (GLOBAL::bPlayMini[static_cast<size_t>(type)]) break;
    }
    ShowPlayable(true);
}

}  // namespace Prj::Popup
