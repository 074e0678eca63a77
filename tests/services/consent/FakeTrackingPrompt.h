#pragma once
// The operating system's consent prompt for tests: a status the test sets, and an answer the test gives
// later, from another thread if it likes.
#include <functional>
#include <mutex>

#include "services/consent/ITrackingPrompt.h"

namespace testsupport {

class FakeTrackingPrompt final : public Tarvik::ATT::ITrackingPrompt {
public:
    Tarvik::ATT::TrackingStatus status = Tarvik::ATT::TrackingStatus::NOT_DETERMINED;
    int prompts = 0;

    Tarvik::ATT::TrackingStatus GetStatus() const override { return status; }
    void RequestAuthorization(std::function<void(Tarvik::ATT::TrackingStatus)> done) override {
        ++prompts;
        done_ = std::move(done);
    }
    bool IsShowing() const { return static_cast<bool>(done_); }
    // The player answers the prompt.
    void Answer(Tarvik::ATT::TrackingStatus answer) {
        status = answer;
        auto done = std::move(done_);
        done_ = nullptr;
        if (done) done(answer);
    }

private:
    std::function<void(Tarvik::ATT::TrackingStatus)> done_;
};

}  // namespace testsupport
