/*
 * Answers a consent request without asking anyone: it logs the call and runs the callback before
 * returning.
 */
#include "services/consent/MockUpAppTrackingTransparencyManager.h"

#include "core/log/Log.h"

namespace Tarvik::ATT {

void MockUpAppTrackingTransparencyManager::Request(Callback callback) {
    core::Log::Debug("Request App Tracking Transparency (ATT)");
    if (callback) callback();
}

}  // namespace Tarvik::ATT
