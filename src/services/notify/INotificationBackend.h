#pragma once
// What the local notifications need of the platform: schedule a titled message after a delay under an
// id, cancel one or all. The desktop's is DesktopNotificationBackend; tests give a recording one.
#include <cstdint>
#include <string>

#include "core/time/DateTime.h"

namespace Quellin::Notification {

class INotificationBackend {
public:
    virtual ~INotificationBackend() = default;
    // False when the service cannot be used at all.
    virtual bool Start() = 0;
    virtual void Schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& message,
                          const std::string& profileName) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Every frame with the wall clock's now: shows what fell due while the game runs.
    virtual void Tick(core::DateTime now) = 0;
    // The game is closing: what is still pending must be shown by someone else, later.
    virtual void HandOff(core::DateTime now) = 0;
};

}  // namespace Quellin::Notification
