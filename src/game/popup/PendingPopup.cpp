/*
 * Searches the popup's node tree once, in Awake, and registers a logging handler for button names
 * that have none.
 */
#include "game/popup/PendingPopup.h"

#include <functional>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SoundCalls.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;

void PendingPopup::Awake() {
    // Registered before the walk, so that FindHandler finds it and the walk does not replace
    // closing with a log line.
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (n.button && !n.button->onClick.empty() && !FindHandler(n.button->onClick)) {
            // Copied because the lambda runs long after this walk has ended.
            const std::string handler = n.button->onClick;
            RegisterHandler(handler, [this, handler] { core::Log::Info(name_ + "." + handler); });
        }
        for (const auto& child : n.children()) walk(*child);
    };
    walk(*node());
}

}  // namespace Prj::Popup
