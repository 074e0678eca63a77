#pragma once
// Registers the popup classes of the calendars, settings, quit and offline reward, the calendar cell,
// and the stand-in for popups whose behaviour comes later (only under names not yet registered).
namespace engine {
class BehaviourRegistry;
}

namespace Prj::Popup {

void RegisterPopupBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Popup
