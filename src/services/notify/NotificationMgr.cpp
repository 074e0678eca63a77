/*
 * Drives the reminder from the engine's callbacks. Awake starts the service, Update lets due
 * reminders appear, and changes of focus cancel or renew the single entry. Quitting renews it once
 * more and then hands it over.
 */
#include "services/notify/NotificationMgr.h"

#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"
#include "services/notify/LocalNotification.h"

namespace Quellin::Manager {

using Quellin::Notification::LocalNotification;

// The back end must already be installed at this point, or the service stays off.
void NotificationMgr::Awake() {
    LocalNotification::Initialize();
}

void NotificationMgr::Update() {
    if (LocalNotification::_initialized) LocalNotification::Backend()->Tick(core::WallClock::CurrentNow());
}

// Cancels in both directions, so losing focus again restarts the full day.
void NotificationMgr::OnApplicationFocus(bool focus) {
    LocalNotification::CancelAllPendingNotifications();
    if (!focus) SetNotifications();
}

// HandOff passes on only what is pending, so it must follow SetNotifications.
void NotificationMgr::OnApplicationQuit() {
    LocalNotification::CancelAllPendingNotifications();
    SetNotifications();
    if (LocalNotification::_initialized) LocalNotification::Backend()->HandOff(core::WallClock::CurrentNow());
}

void NotificationMgr::SetNotifications() {
    Quellin::Global::GLOBAL::bNotiSet = true;
    CreateOneDayNotification();
}

void NotificationMgr::CancelAllLocalNotifications() {
    LocalNotification::CancelAllPendingNotifications();
}

void NotificationMgr::CreateOneDayNotification() {
    // A day from now, less the time the second reading of the clock has moved on.
    const core::DateTime dayLater = core::WallClock::CurrentNow().AddDays(1);
    // Whole seconds are kept: if the clock moved on by 1 ms, 86399999 ms gives 86399.
    const int64_t delay = dayLater.MillisecondsSince(core::WallClock::CurrentNow()) / 1000;
    LocalNotification::SendNotification(kReminderId, delay, kTitle, kMessage, kProfileName);
}

}  // namespace Quellin::Manager
