#include "game/pvp/PlayerHit.h"

#include "engine/physics/Contact2D.h"
#include "engine/scene/Node.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Pvp {

void PlayerHit::OnContactBegin(const engine::Contact2D& contact) {
    const engine::Node* other = contact.other;
    if (!other || !other->GetBehaviour<PlayerHit>()) return;  // only fighters meeting
    // Players are siblings' children under one field: compare their places there.
    const engine::Node* mine = node()->parent();
    const engine::Node* theirs = other->parent();
    if (!mine || !theirs || mine->SiblingIndex() > theirs->SiblingIndex()) return;
    Calls::Sound::PlaySFX(Quellin::Global::SOUND::SFX_MINI1);
}

}  // namespace Prj::Pvp
