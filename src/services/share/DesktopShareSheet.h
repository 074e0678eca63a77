#pragma once
// The share sheet of the desktop: the picture is saved as a PNG under the user's pictures folder
// (<pictures>/Harnok/harnok-YYYYMMDD-HHMMSS.png), where the player finds it to post wherever they like.
// Encoding and writing run on a worker thread, never on the frame; Poll hands back the result once.
// The folder opens in the file manager through xdg-open, started without a shell.
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "core/image/Image.h"
#include "core/time/DateTime.h"

namespace Quellin::Share {

class DesktopShareSheet {
public:
    struct Result {
        bool ok = false;
        std::filesystem::path path;  // the file written, or the one that could not be
        std::string error;
    };

    // $XDG_PICTURES_DIR, else the PICTURES entry of ~/.config/user-dirs.dirs (what xdg-user-dir reads),
    // else ~/Pictures; the game's own folder under it.
    static std::filesystem::path PicturesFolder();
    static std::filesystem::path FileFor(const std::filesystem::path& folder, core::DateTime now);

    // Starts writing `image`; false (and a log line) while the previous one is still being written.
    bool Save(core::Image image, core::DateTime now);
    bool IsSaving() const { return pending_.valid(); }
    // The result of the last Save once it is written, once; nullopt before that.
    std::optional<Result> Poll();
    // Blocks until the file of the last Save is written (tests, quitting); Poll still hands it back.
    // False when nothing was being written.
    bool Wait();

    static bool OpenFolder(const std::filesystem::path& folder);

private:
    std::future<Result> pending_;
};

}  // namespace Quellin::Share
