#pragma once
// Local notifications on a Linux desktop. While the game runs, a reminder that falls due is shown through
// the desktop's notification service (freedesktop notifications over D-Bus, with libnotify). When the game
// closes, what is still pending is handed to the user's service manager as a transient timer
// (`systemd-run --user --on-active=… notify-send …`, started without a shell) and cancelled at the next
// start; where no user service manager runs it is only logged.
//
// Settings ("notify" in assets/config/settings.json): enabled ("false" turns reminders off;
// HARNOK_NOTIFY=off does too) and delaySeconds (HARNOK_NOTIFY_DELAY: a shorter delay to try it by hand).
#include <optional>
#include <string>
#include <vector>

#include "services/notify/INotificationBackend.h"

namespace Quellin::Notification {

struct NotifySettings {
    bool enabled = true;
    std::optional<int64_t> delaySeconds;  // replaces every scheduled delay when set
    static NotifySettings Load();
};

class DesktopNotificationBackend final : public INotificationBackend {
public:
    explicit DesktopNotificationBackend(NotifySettings settings) : settings_(std::move(settings)) {}
    ~DesktopNotificationBackend() override;

    bool Start() override;
    void Schedule(int id, int64_t delaySeconds, const std::string& title, const std::string& message,
                  const std::string& profileName) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Tick(core::DateTime now) override;
    void HandOff(core::DateTime now) override;

    struct Pending {
        int id;
        core::DateTime due;
        std::string title, message;
    };
    const std::vector<Pending>& PendingNotifications() const { return pending_; }

private:
    void Show(const Pending& p);
    NotifySettings settings_;
    std::vector<Pending> pending_;
    bool started_ = false;
};

}  // namespace Quellin::Notification
