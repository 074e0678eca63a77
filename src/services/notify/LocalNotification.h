#pragma once
// The game's one door to the platform's local notifications. Until Initialize() has started the service
// (or when it could not), scheduling and cancelling do nothing, silently.
#include <cstdint>
#include <memory>
#include <string>

#include "services/notify/INotificationBackend.h"

namespace Quellin::Notification {

class LocalNotification {
public:
    static inline bool _initialized = false;

    // Starts the back end given by UseBackend; with none (headless runs, tests, turned off) nothing
    // starts and nothing is logged. Logs "Failed to initialize the notification manager." when the back
    // end cannot start.
    static void Initialize();
    // Schedules and returns `id`; 0 and nothing scheduled when not initialised.
    static int SendNotification(int id, int64_t delayInSeconds, const std::string& title,
                                const std::string& message, const std::string& profileName);
    static void CancelAllPendingNotifications();
    static void CancelPendingNotification(int id);

    static void UseBackend(std::shared_ptr<INotificationBackend> backend);
    static INotificationBackend* Backend() { return backend_.get(); }

private:
    static inline std::shared_ptr<INotificationBackend> backend_;
};

}  // namespace Quellin::Notification
