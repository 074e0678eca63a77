/*
 * Passes scheduling and cancelling on to one shared back end, guarded by a flag. UseBackend must
 * come first, then Initialize; until that succeeds the other calls do nothing.
 */
#include "services/notify/LocalNotification.h"

#include "core/log/Log.h"

namespace Quellin::Notification {

// Clearing the flag means a new back end needs its own Initialize before it is used.
void LocalNotification::UseBackend(std::shared_ptr<INotificationBackend> backend) {
    backend_ = std::move(backend);
    _initialized = false;
}

void LocalNotification::Initialize() {
    // No service on this run (headless runs, tests, notifications turned off): nothing starts, silently.
    _initialized = false;
    if (!backend_) return;
    _initialized = backend_->Start();
    if (!_initialized) core::Log::Error("Failed to initialize the notification manager.");
}

int LocalNotification::SendNotification(int id, int64_t delayInSeconds, const std::string& title,
                                        const std::string& message, const std::string& profileName) {
    // The flag is set only with a back end present, so it also guards the pointer. Since 0 means
    // failure, ids should not be 0.
    if (!_initialized) return 0;
    backend_->Schedule(id, delayInSeconds, title, message, profileName);
    return id;
}

void LocalNotification::CancelAllPendingNotifications() {
    if (_initialized) backend_->CancelAll();
}

void LocalNotification::CancelPendingNotification(int id) {
    if (_initialized) backend_->Cancel(id);
}

}  // namespace Quellin::Notification
