#pragma once
// Calls into the tutorial. The tutorial manager is not in the build yet: these are no-ops that its
// callers (the slide rows and panels) already make, so that they need no edit when it arrives. Give
// them their bodies in TutoCalls.cpp then.
namespace Prj::Calls::Tuto {

void NextTuto();  // the current step is done
void SetTuto();   // show the page of the current step

}  // namespace Prj::Calls::Tuto
