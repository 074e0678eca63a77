/*
 * Ties each behaviour type to the name it is registered under, so a renamed string here needs the
 * same change wherever that name is used.
 */
#include "sdk/util/UtilBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "sdk/util/CoroutineManager.h"
#include "sdk/util/Dontdestroy.h"
#include "sdk/util/LoadExamples.h"
#include "sdk/util/SafeArea.h"

namespace Tarvik::Util {

void RegisterUtilBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<CoroutineManager>("CoroutineManager");
    registry.Register<Dontdestroy>("Dontdestroy");
    registry.Register<SafeArea>("SafeArea");
    // The dotted name keeps this type apart from the plain SafeArea.
    registry.Register<Quellin::util::SafeArea>("Quellin.util.SafeArea");
    registry.Register<LoadExamples>("LoadExamples");
}

}  // namespace Tarvik::Util
