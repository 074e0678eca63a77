#pragma once
// Calls into the face photo manager (PickerMgr). Without one they do nothing.
namespace Prj::Calls::Picker {

// Opens the desktop's file chooser for one picture (off the frame).
void OpenPicker();
// Back to the drawn face; saved.
void ResetFace();

}  // namespace Prj::Calls::Picker
