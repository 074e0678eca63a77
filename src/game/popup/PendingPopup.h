#pragma once
// Stands in for a popup class whose behaviour has not landed yet, so its template can already be opened
// and looked at: every button handler its template names logs "<class>.<handler>"; "TouchClose" also
// closes the popup by the usual gate rule. Registered under the future class names only while no real
// class of that name is registered.
#include <string>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PendingPopup : public BasePopup {
public:
    explicit PendingPopup(std::string className = "PendingPopup") : name_(std::move(className)) {}

    void Awake() override;

private:
    std::string name_;
};

}  // namespace Prj::Popup
