#pragma once
// Calls into the share manager (ShareManager). Without one (a scene or test that leaves it out) they do
// nothing.
namespace Prj::Calls::Share {

// Captures the character picture for the share popup (GLOBAL::ScreenShot is empty until it is there).
void SharePostImage();
// Shares to 0 Facebook, 1 Twitter, 2 the share sheet; `postImage`: a new picture with the job title card.
void ShareTo(int type, bool postImage);

}  // namespace Prj::Calls::Share
