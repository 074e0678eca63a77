/*
 * Runs the show cycle of a full-screen ad: Initialize subscribes and then loads, Show keeps the
 * caller's callback, and the SDK notifications routed here by the subclasses answer it and start
 * the next load. Initialize must come before Show, which otherwise answers false at once.
 */
#include "services/ads/AppLovinMaxFullScreenAds.h"

#include <algorithm>
#include <cassert>

#include "core/log/Log.h"
#include "core/time/WallClock.h"

namespace Tarvik::Ads {

void AppLovinMaxFullScreenAds::Initialize(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit) {
    SetIdentity(adEventId, adType, std::move(adUnit));
    _initialized = true;
    _watchedTime = core::WallClock::CurrentNow();
    // Before Load(), so that even an immediate outcome reaches the handlers.
    Subscribe();
    Load();
}

bool AppLovinMaxFullScreenAds::IsAdReady() const {
    return _initialized && SdkIsReady();
}

void AppLovinMaxFullScreenAds::Show(AdResultCallback resultCallback) {
    if (!IsAdReady() || _isRunning) {
        if (resultCallback) resultCallback(false, this);
        return;
    }
    // Stored before SdkShow(), because an SDK may report a failed display from within that call.
    _resultEvent = std::move(resultCallback);
    _isRunning = true;
    _watchedTime = core::WallClock::CurrentNow();
    SdkShow();
}

void AppLovinMaxFullScreenAds::Close() {
    core::Log::Error("Trying to close a wrong method.");
    assert(false && "Trying to close a wrong method.");
}

void AppLovinMaxFullScreenAds::OnLoaded(const std::string& unit) {
    if (IsOwnUnit(unit)) _retryAttempt = 0;
}

void AppLovinMaxFullScreenAds::OnLoadFailed(const std::string& unit) {
    if (!IsOwnUnit(unit)) return;
    ++_retryAttempt;
    // The seventh failure in a row waits 10 seconds with a cap of 5, and 14 with a cap of 0.
    const int steps = MaxBackoffSteps() > 0 ? std::min(MaxBackoffSteps(), _retryAttempt) : _retryAttempt;
    ReloadAfter(2 * steps);
}

void AppLovinMaxFullScreenAds::OnFinished(const std::string& unit, bool success) {
    if (!IsOwnUnit(unit)) return;
    _isRunning = false;
    if (_resultEvent) {
        // Cleared first: the caller may show the next ad from its callback.
        AdResultCallback callback = std::move(_resultEvent);
        _resultEvent = nullptr;
        callback(success, this);
    }
    Load();
}

}  // namespace Tarvik::Ads
