#pragma once
// Calls into the tutorial (TutoMgr). Both do nothing when the scene has no tutorial or it is completed.
namespace Prj::Calls::Tuto {

void NextTuto();  // the current step is done
void SetTuto();   // show the page of the current step

}  // namespace Prj::Calls::Tuto
