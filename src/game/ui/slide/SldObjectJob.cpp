/*
 * Fills a job row and handles the press that takes the job. SetUpgrade only forwards to SetData,
 * which picks the row's look from GLOBAL::MyJob, the unlock flags and the muscle points.
 * TouchUpgrade goes through the level manager first, then the character, the row, the owning slide
 * and the save, so the later steps work on the job state that SelectJob leaves.
 */
#include "game/ui/slide/SldObjectJob.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/CharacterCalls.h"
#include "game/calls/LevelCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/TutoCalls.h"
#include "game/ui/slide/JobSld.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

void SldObjectJob::Bind(engine::Binder& b) {
    SldObject::Bind(b);
    b.BindValue("jobType", jobType);
    b.BindNodes("gBtns", gBtns);
    b.BindNode("tNeedPoint", tNeedPoint);
}

void SldObjectJob::SetUpgrade() {
    SetData();
}

void SldObjectJob::SetData() {
    const auto j = static_cast<size_t>(jobType);
    const T_BigInteger& need = DEFINE::iJobNeedPoint.at(j);
    // Earning and need never change for a job: written once, not on every tap's refresh.
    if (labelsFor_ != jobType) {
        labelsFor_ = jobType;
        // The rate is widened to T_BigInteger before the multiplication, so the product is formed
        // in the big type: a rate of 5 shows as 300.
        SetText(tEnergy, Utils::formatNumberBI(T_BigInteger(DEFINE::iJobEarnMoney.at(j)) * 60));
        SetText(tNeedPoint, need.ToString());
    }
    engine::Node* take = At(gBtns, 0);
    engine::Node* current = At(gBtns, 1);
    if (jobType == GLOBAL::MyJob) {
        // The take button keeps its state: the current-job mark covers it and swallows presses.
        Show(current, true);
    } else if (GLOBAL::bJobUnlock.at(j)) {
        Show(take, true);
        Show(current, false);
    } else if (need <= GLOBAL::iMusclePoint) {
        Show(take, true);
        Show(current, false);
        // Only a job within reach but not yet unlocked lights the slide's flag; unlocked jobs and
        // the current one leave it alone.
        GLOBAL::bUpgrade[Idx(DEFINE::SLIDE::SLIDE_JOB)] = true;
    } else {
        Show(take, false);
        Show(current, false);
    }
}

void SldObjectJob::TouchUpgrade() {
    if (!Calls::Level::IsPresent()) {
        core::Log::Warn("SldObjectJob: no LevelMgr in the scene; job not taken");
        return;
    }
    if (GLOBAL::bTuto && !GLOBAL::bTutoCompleted && !GLOBAL::bTutoProcess[8]) Calls::Tuto::NextTuto();
    Calls::Level::SelectJob(jobType);
    Calls::Character::SetJob();
    SetUpgrade();
    if (jobSld) jobSld->SetSlot();
    Calls::Save::SaveJob();
}

}  // namespace Prj::Slide
