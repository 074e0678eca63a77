#pragma once
// Keeps one reminder scheduled while the player is away: a day after the game loses focus (or is
// minimised) or quits, a notification invites them back; coming back cancels it. Lives for the whole
// run (on the ServiceHost). The texts are the same in every language.
#include "engine/scene/SceneSingleton.h"

namespace Quellin::Manager {

class NotificationMgr : public engine::SceneSingleton<NotificationMgr> {
public:
    static constexpr int kReminderId = 1;
    static constexpr const char* kTitle = "Harnok";
    static constexpr const char* kMessage = "쌓여있는 에너지로 근육을 키우세요!";
    static constexpr const char* kProfileName = "default";

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    void SetNotifications();  // marks bNotiSet and schedules the reminder
    void CancelAllLocalNotifications();

private:
    void CreateOneDayNotification();
};

}  // namespace Quellin::Manager
