/*
 * Prepares a label's text once, at Start, from the fields that Bind ties to the template, and
 * registers the locale behaviours.
 */
#include "services/locale/FixUITextCS.h"

#include "engine/render/RtlText.h"
#include "engine/scene/Node.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"
#include "services/locale/LocalizationMgr.h"

namespace Quellin::Manager {

void FixUITextCS::Bind(engine::Binder& binder) {
    binder.BindValue("text", text);
    binder.BindValue("tashkeel", tashkeel);
    binder.BindValue("hinduNumbers", hinduNumbers);
}

void FixUITextCS::Start() {
    // A node without a label is left alone. Fields changed after Start do not reach the label.
    if (node()->text) node()->text->value = engine::RtlText::Prepare(text, tashkeel, hinduNumbers);
}

void RegisterLocaleBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<FixUITextCS>("FixUITextCS");
    registry.Register<LocalizationMgr>("LocalizationMgr");
}

}  // namespace Quellin::Manager
