#pragma once
// A job row: the job's money per minute and the muscle points it needs; taking a job costs nothing.
#include "game/ui/slide/SldObject.h"

namespace Prj::Slide {

class JobSld;

class SldObjectJob : public SldObject {
public:
    int jobType = 0;                   // DEFINE::JOB
    std::vector<engine::Node*> gBtns;  // [0] take-job button, [1] current-job mark
    engine::Node* tNeedPoint = nullptr;
    JobSld* jobSld = nullptr;

    void TouchUpgrade() override;
    void SetUpgrade() override;
    void SetData() override;

    void Bind(engine::Binder& binder) override;

private:
    int labelsFor_ = -1;  // the job the earning and need labels were written for (both fixed per job)
};

}  // namespace Prj::Slide
