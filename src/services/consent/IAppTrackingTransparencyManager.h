#pragma once
// Asks the player once, after a rewarded ad, whether the app may track them across apps, when the
// publisher's configuration enables it. Tick() hands answers over on the main thread.
#include <functional>

#include "sdk/util/ITick.h"

namespace Tarvik::ATT {

class IAppTrackingTransparencyManager : public Tarvik::Core::ITick {
public:
    using Callback = std::function<void()>;

    virtual void RefreshStatus() = 0;
    virtual void Initialize(Callback callback) = 0;
    virtual bool IsDetermined() const = 0;
    virtual bool IsEnabled() const = 0;
    // Counts one more chance to ask; true when the prompt should be offered now.
    virtual bool CountUpToRequest() = 0;
    // `callback` is called once the prompt is answered, or at once when there is nothing to ask.
    virtual void Request(Callback callback) = 0;
};

}  // namespace Tarvik::ATT
