#pragma once
// The consent manager for platforms without a prompt (the desktop): asks nothing and answers at once.
#include "services/consent/IAppTrackingTransparencyManager.h"

namespace Tarvik::ATT {

class MockUpAppTrackingTransparencyManager final : public IAppTrackingTransparencyManager {
public:
    static constexpr const char* AppIndex = "6";
    static constexpr const char* ATTRequestCountKey = "ATTRequestCount";
    static constexpr int ATTRequestCount = 3;

    void RefreshStatus() override {}
    void Initialize(Callback callback) override {
        if (callback) callback();
    }
    bool IsDetermined() const override { return false; }
    bool IsEnabled() const override { return _isEnabled; }
    bool CountUpToRequest() override { return true; }
    void Request(Callback callback) override;
    void Tick() override {}

private:
    bool _isEnabled = false;
};

}  // namespace Tarvik::ATT
