/*
 * Checks a link, then hands it to the custom opener if one is set, otherwise to a new xdg-open
 * process. Both ways sit behind the same check in Open.
 */
#include "game/popup/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <thread>

#include "core/log/Log.h"

extern char** environ;

namespace Prj::Popup {

namespace {

SystemBrowser::Opener& CustomOpener() {
    static SystemBrowser::Opener opener;
    return opener;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// xdg-open started directly: the link is one argument, never seen by a shell.
bool OpenWithXdgOpen(std::string_view url) {
    // The argument array needs writable, null-terminated strings, which a string_view does not
    // promise, so both are copied; they must live until the spawn call returns.
    std::string program = "xdg-open";
    std::string link(url);
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        core::Log::Warn("cannot start xdg-open for a link");
        return false;
    }
    // Reaped in the background so that no zombie is left; xdg-open returns quickly.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // True means the process was started; its exit status is not looked at.
    return true;
}

}  // namespace

bool SystemBrowser::IsOpenableUrl(std::string_view url) {
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://") && !StartsWith(url, "market://"))
        return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Compared as unsigned so that bytes from 0x80 up, as in UTF-8 text, pass instead of
        // counting as negative.
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return url.size() < 2048;
}

bool SystemBrowser::Open(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // Logs the length only, so the refused text stays out of the log.
        core::Log::Warn("link not opened: not a web or store link (" + std::to_string(url.size()) +
                        " bytes)");
        return false;
    }
    if (const auto& custom = CustomOpener()) return custom(url);
    return OpenWithXdgOpen(url);
}

void SystemBrowser::SetOpener(Opener opener) {
    CustomOpener() = std::move(opener);
}

}  // namespace Prj::Popup
