/*
 * Hands picture capture and sharing to ShareManager::Inst, with the target number and picture
 * choice passed on unchanged.
 */
#include "game/calls/ShareCalls.h"

#include "services/share/ShareManager.h"

namespace Prj::Calls::Share {

using Quellin::Platform::ShareManager;

void SharePostImage() {
    if (ShareManager::Inst) ShareManager::Inst->SharePostImage();
}

void ShareTo(int type, bool postImage) {
    if (ShareManager::Inst) ShareManager::Inst->ShareTo(type, postImage);
}

}  // namespace Prj::Calls::Share
