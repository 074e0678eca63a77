#pragma once
// The operating system's tracking-consent prompt, behind our own small interface. The desktop has no
// such prompt (it runs the mock-up manager); tests drive the real manager through a fake one.
#include <functional>

namespace Tarvik::ATT {

enum class TrackingStatus : int { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

class ITrackingPrompt {
public:
    virtual ~ITrackingPrompt() = default;
    virtual TrackingStatus GetStatus() const = 0;
    // Shows the prompt; `done` may be called on any thread, outside the frame loop.
    virtual void RequestAuthorization(std::function<void(TrackingStatus)> done) = 0;
};

}  // namespace Tarvik::ATT
