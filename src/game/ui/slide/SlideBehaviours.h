#pragma once
// Registers the slide classes by the names their templates use: "SlideMgr", "MentalSld", "MuscleSld",
// "JobSld", "HomeSld", "ShopSld", "SldObjectMental", "SldObjectMuscle", "SldObjectJob", "SldObjectHome",
// "SldObjectShop", "SldObjectSkill".
namespace engine {
class BehaviourRegistry;
}

namespace Prj::Slide {

void RegisterSlideBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Slide
