#pragma once
// Opens a web or store link outside the game: on the desktop with xdg-open, started directly with the
// link as its one argument (no shell). Only http, https and market links without control characters or
// spaces are opened; anything else logs one line and is refused.
#include <functional>
#include <string_view>

namespace Prj::Popup {

class SystemBrowser {
public:
    using Opener = std::function<bool(std::string_view url)>;

    // True when the link was handed to the system.
    static bool Open(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    // Tests record links instead of starting a browser; an empty function restores xdg-open.
    static void SetOpener(Opener opener);
};

}  // namespace Prj::Popup
