/*
 * Decides when the tracking prompt may be offered, and shows it. Initialize asks the server only
 * while the system's status is undetermined, CountUpToRequest paces the offers, and Request opens
 * the prompt. The server's and the player's answers both take effect in Tick, so their callbacks
 * depend on Tick being called.
 */
#include "services/consent/AppTrackingTransparencyManager.h"

#include "core/state/DEFINE.h"
#include "engine/files/Preferences.h"

namespace Tarvik::ATT {

AppTrackingTransparencyManager::AppTrackingTransparencyManager(
    std::shared_ptr<ITrackingPrompt> prompt, engine::Preferences& preferences,
    std::unique_ptr<AppTrackingTransparencyServerRequest> request)
    : prompt_(std::move(prompt)), preferences_(preferences), request_(std::move(request)) {}

std::string AppTrackingTransparencyManager::ApplicationVersion() {
    return std::to_string(Quellin::Global::DEFINE::APP_VERSION_ANDROID);
}

void AppTrackingTransparencyManager::Initialize(Callback callback) {
    if (prompt_->GetStatus() == TrackingStatus::NOT_DETERMINED) {
        // Capturing this is sound because the manager owns the request, which runs the callback
        // only from Poll.
        request_->Send(AppIndex, ApplicationVersion(), [this, callback](bool enabled) {
            _isEnabled = enabled;
            if (callback) callback();
        });
        return;
    }
    _isDetermined = true;
    if (callback) callback();
}

void AppTrackingTransparencyManager::RefreshStatus() {
    _isDetermined = prompt_->GetStatus() != TrackingStatus::NOT_DETERMINED;
}

bool AppTrackingTransparencyManager::CountUpToRequest() {
    if (_isDetermined || !_isEnabled) return false;
    const int n = preferences_.GetInt(ATTRequestCountKey, 0);
    // Stored counts 0 and 1 answer false and become 1 and 2; a stored 2 answers true and goes back
    // to 0.
    const bool offer = n >= ATTRequestCount - 1;
    preferences_.SetInt(ATTRequestCountKey, offer ? 0 : n + 1);
    return offer;
}

void AppTrackingTransparencyManager::Request(Callback callback) {
    // A waiting _requestCallback means a prompt is already open: a second caller is not queued but
    // called back at once.
    if (!_isDetermined && _isEnabled && !_requestCallback &&
        prompt_->GetStatus() == TrackingStatus::NOT_DETERMINED) {
        _requestCallback = std::move(callback);
        // The answer only sets a flag: it may arrive on another thread, after this manager is gone.
        std::weak_ptr<std::atomic<bool>> received = _receivedResult;
        prompt_->RequestAuthorization([received](TrackingStatus) {
            if (auto flag = received.lock()) *flag = true;
        });
        return;
    }
    if (callback) callback();
}

void AppTrackingTransparencyManager::Tick() {
    request_->Poll();
    // The exchange reads and clears the flag in one step, so one answer is handled once.
    if (!_receivedResult->exchange(false)) return;
    InvokeDelayedRequestDone();
}

void AppTrackingTransparencyManager::InvokeDelayedRequestDone() {
    // State is settled before the call, so a callback that calls Request again finds the question
    // closed and is answered at once.
    Callback callback = std::move(_requestCallback);
    _requestCallback = nullptr;
    _isDetermined = true;
    if (callback) callback();
}

}  // namespace Tarvik::ATT
