#pragma once
// The desktop portal's file chooser (org.freedesktop.portal.FileChooser over the session bus), the
// desktop's own dialog where a portal runs, sandboxed or not. Blocking: FileChooser runs it on its
// worker thread, with a main context of its own for the portal's answer.
#include <filesystem>
#include <optional>

namespace Prj::Util {

class PortalFileChooser {
public:
    enum class Outcome { Picked, Cancelled, Unavailable, Failed };
    struct Answer {
        Outcome outcome = Outcome::Unavailable;
        std::filesystem::path path;
    };

    // Asks for one picture; Unavailable when there is no session bus or no portal answers the call.
    static Answer PickOnePicture();
};

}  // namespace Prj::Util
