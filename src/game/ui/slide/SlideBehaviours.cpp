/*
 * Ties each slide class to the string that a template names it by, so that the registry can create
 * it. The manager comes first, then the five slides, then the six row types.
 */
#include "game/ui/slide/SlideBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/ui/slide/HomeSld.h"
#include "game/ui/slide/JobSld.h"
#include "game/ui/slide/MentalSld.h"
#include "game/ui/slide/MuscleSld.h"
#include "game/ui/slide/ShopSld.h"
#include "game/ui/slide/SldObjectHome.h"
#include "game/ui/slide/SldObjectJob.h"
#include "game/ui/slide/SldObjectMental.h"
#include "game/ui/slide/SldObjectMuscle.h"
#include "game/ui/slide/SldObjectShop.h"
#include "game/ui/slide/SldObjectSkill.h"
#include "game/ui/slide/SlideMgr.h"

namespace Prj::Slide {

// Must run before a template that uses these names is instantiated. A new slide or row class needs
// its own entry here, and a changed string has to be changed in the templates too.
void RegisterSlideBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<Prj::UI::SlideMgr>("SlideMgr");
    registry.Register<MentalSld>("MentalSld");
    registry.Register<MuscleSld>("MuscleSld");
    registry.Register<JobSld>("JobSld");
    registry.Register<HomeSld>("HomeSld");
    registry.Register<ShopSld>("ShopSld");
    registry.Register<SldObjectMental>("SldObjectMental");
    registry.Register<SldObjectMuscle>("SldObjectMuscle");
    registry.Register<SldObjectJob>("SldObjectJob");
    registry.Register<SldObjectHome>("SldObjectHome");
    registry.Register<SldObjectShop>("SldObjectShop");
    registry.Register<SldObjectSkill>("SldObjectSkill");
}

}  // namespace Prj::Slide
