#pragma once
// The consent manager on the operating system's prompt: asks the configuration server once whether the
// prompt is enabled, offers the prompt on every third count-up (counted across launches in the stored
// preference "ATTRequestCount") until the player has answered, and hands the answer over in Tick.
#include <atomic>
#include <memory>
#include <string>

#include "services/consent/AppTrackingTransparencyServerRequest.h"
#include "services/consent/IAppTrackingTransparencyManager.h"
#include "services/consent/ITrackingPrompt.h"

namespace engine {
class Preferences;
}

namespace Tarvik::ATT {

class AppTrackingTransparencyManager final : public IAppTrackingTransparencyManager {
public:
    static constexpr const char* AppIndex = "6";
    static constexpr const char* ATTRequestCountKey = "ATTRequestCount";
    static constexpr int ATTRequestCount = 3;

    // `preferences` outlives the manager; `request` is the configuration request to send.
    AppTrackingTransparencyManager(std::shared_ptr<ITrackingPrompt> prompt, engine::Preferences& preferences,
                                   std::unique_ptr<AppTrackingTransparencyServerRequest> request);

    void RefreshStatus() override;
    void Initialize(Callback callback) override;
    bool IsDetermined() const override { return _isDetermined; }
    bool IsEnabled() const override { return _isEnabled; }
    bool CountUpToRequest() override;
    void Request(Callback callback) override;
    void Tick() override;
    void InvokeDelayedRequestDone();

    static std::string ApplicationVersion();

private:
    void OnAuthorizationDone();

    std::shared_ptr<ITrackingPrompt> prompt_;
    engine::Preferences& preferences_;
    std::unique_ptr<AppTrackingTransparencyServerRequest> request_;
    bool _isEnabled = false;
    bool _isDetermined = false;
    Callback _requestCallback;
    // Set by the prompt's answer, which may come from another thread; read in Tick.
    std::shared_ptr<std::atomic<bool>> _receivedResult = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Tarvik::ATT
