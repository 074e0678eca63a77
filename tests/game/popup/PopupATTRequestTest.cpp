// The consent explanation popup: its request button asks the consent manager once and closes when the
// answer arrives; its close button closes without asking; closing in a mini-game goes back to the game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/popup/PopupATTRequest.h"
#include "game/popup/PopupSceneFixture.h"  // tests/game/popup
#include "services/consent/ATTManager.h"

namespace popup_test {
namespace {

// A consent manager that holds each request until the test answers it.
class HeldConsent final : public Tarvik::ATT::IAppTrackingTransparencyManager {
public:
    void RefreshStatus() override {}
    void Initialize(Callback callback) override {
        if (callback) callback();
    }
    bool IsDetermined() const override { return false; }
    bool IsEnabled() const override { return true; }
    bool CountUpToRequest() override { return true; }
    void Request(Callback callback) override {
        ++requests;
        pending = std::move(callback);
    }
    void Tick() override {}
    int requests = 0;
    Callback pending;
};

class PopupATTRequestTest : public PopupLookScene {
protected:
    PopupATTRequestTest() {
        auto held = std::make_unique<HeldConsent>();
        consent = held.get();
        Prj::Manager::ATTManager::Install(std::move(held));
        engine::Node* node =
            h->engine().Instantiate("Prefabs/Popup/Popup_ATTRequest", h->Find("Popups/PopupParent"));
        popup = node ? node->GetBehaviour<Prj::Popup::PopupATTRequest>() : nullptr;
        if (!popup) return;
        popup->OnSetPopupButton();
        popup->OnShowPopup();
        h->StepSeconds(0.3);
    }
    ~PopupATTRequestTest() override { Prj::Manager::ATTManager::Install(nullptr); }
    bool IsUp() const {
        engine::Node* n = h->Find("Popups/PopupParent/Popup_ATTRequest");
        return n && !n->IsDestroyPending();
    }

    HeldConsent* consent = nullptr;
    Prj::Popup::PopupATTRequest* popup = nullptr;
};

TEST_F(PopupATTRequestTest, RequestAsksOnceAndClosesWhenTheAnswerArrives) {
    ASSERT_NE(popup, nullptr);
    Shoot("popup_att_request");
    ASSERT_TRUE(h->Press("Popups/PopupParent/Popup_ATTRequest/BtnRequest"));
    h->Press("Popups/PopupParent/Popup_ATTRequest/BtnRequest");  // the gate is shut: no second request
    EXPECT_EQ(consent->requests, 1);
    EXPECT_FALSE(GLOBAL::bTouch);
    EXPECT_TRUE(IsUp());
    ASSERT_TRUE(consent->pending);
    consent->pending();
    h->StepFrames(1);
    EXPECT_FALSE(IsUp());
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_FALSE(h->LogContains("no scene flow"));
}

TEST_F(PopupATTRequestTest, CloseClosesWithoutAskingAndInAMiniGameHeadsBackToTheGame) {
    ASSERT_NE(popup, nullptr);
    GLOBAL::CurrentSceneIdx = static_cast<int32_t>(DEFINE::SCENE::MINI2);
    ASSERT_TRUE(h->Press("Popups/PopupParent/Popup_ATTRequest/BtnClose"));
    h->StepFrames(1);
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(consent->requests, 0);
    // This test scene has no scene flow: the popup says it could not go back.
    EXPECT_TRUE(h->LogContains("PopupATTRequest: no scene flow to go back to the game scene"));
}

}  // namespace
}  // namespace popup_test
