// Contents: 1. settings, 2. child processes (no shell), 3. the back end.
#include "services/notify/DesktopNotificationBackend.h"

#include <libnotify/notify.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/log/Log.h"
#include "core/time/WallClock.h"
#include "engine/files/SettingsSection.h"

// Passed to posix_spawnp so that child processes get the game's own environment.
extern char** environ;

namespace Quellin::Notification {
namespace {

// Shared by HandOff, which names the units, and Start, which stops them by pattern: id 1 becomes
// "harnok-reminder-1", and its timer matches "harnok-reminder-*.timer".
constexpr const char* kUnitPrefix = "harnok-reminder-";

// --- 2. Child processes --------------------------------------------------------------------------------

// Runs argv[0] found on PATH with these arguments, no shell; waits at most `limit`. The exit code, or -1
// when it could not start or did not finish in time (then it is left to finish on its own).
int Run(std::vector<std::string> args, std::chrono::milliseconds limit) {
    // These pointers refer to the strings in args, which must not change or move before the spawn.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns an error number directly, so anything but 0 means no child was started.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        // WNOHANG returns at once, which lets the loop keep to the limit; a plain waitpid would
        // block for as long as the child runs.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // A child ended by a signal has no exit code and is reported as -1.
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0 || std::chrono::steady_clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

// --- 1. Settings -----------------------------------------------------------------------------------------

NotifySettings NotifySettings::Load() {
    const auto s = engine::SettingsSection::Load(engine::SettingsSection::DefaultFile(), "notify",
                                                 "notification settings");
    NotifySettings out;
    const std::string enabled = s.Get("enabled", "HARNOK_NOTIFY");
    // Only these exact spellings turn reminders off; an empty value or "False" leaves them on.
    out.enabled = !(enabled == "false" || enabled == "off" || enabled == "0");
    const std::string delay = s.Get("delaySeconds", "HARNOK_NOTIFY_DELAY");
    if (!delay.empty()) {
        try {
            // stoll stops at the first character that is not a digit, so "30s" gives 30. Zero and
            // negative numbers are raised to 1, while "abc" or a number out of range throws and
            // leaves the delay unset.
            out.delaySeconds = std::max<int64_t>(1, std::stoll(delay));
        } catch (const std::exception&) {
            core::Log::Warn("notification settings: delaySeconds \"" + delay + "\" is not a number; ignored");
        }
    }
    return out;
}

// --- 3. The back end ---------------------------------------------------------------------------------------

DesktopNotificationBackend::~DesktopNotificationBackend() {
    // Only an instance whose own Start succeeded shuts libnotify down.
    if (started_ && notify_is_initted()) notify_uninit();
}

bool DesktopNotificationBackend::Start() {
    if (!settings_.enabled) {
        core::Log::Info("notifications are turned off in the settings");
        return false;
    }
    started_ = notify_init("Harnok");
    // The timer a previous run left for its reminder: the player is back, so it goes.
    Run({"systemctl", "--user", "--quiet", "stop", std::string(kUnitPrefix) + "*.timer"},
        std::chrono::seconds(2));
    // The stop command's result is not looked at: without a user service manager, notifications
    // can still work while the game runs.
    return started_;
}

// Cancelling first keeps at most one pending entry per id, so scheduling an id again replaces its
// text and time.
void DesktopNotificationBackend::Schedule(int id, int64_t delaySeconds, const std::string& title,
                                          const std::string& message, const std::string&) {
    Cancel(id);
    // With delaySeconds set to 10, a reminder asked for in 86400 seconds falls due after 10.
    const int64_t delay = settings_.delaySeconds.value_or(delaySeconds);
    pending_.push_back(
        {id, core::WallClock::CurrentNow().AddSeconds(static_cast<double>(delay)), title, message});
}

void DesktopNotificationBackend::Cancel(int id) {
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
}

void DesktopNotificationBackend::CancelAll() {
    pending_.clear();
}

void DesktopNotificationBackend::Tick(core::DateTime now) {
    if (pending_.empty()) return;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A reminder due exactly now gives 0 and is shown in this tick.
        if (now.MillisecondsSince(it->due) < 0) {
            ++it;
            continue;
        }
        Show(*it);
        // erase returns the entry after the removed one, so the loop must not advance again here.
        // The entry goes even if the desktop could not show it.
        it = pending_.erase(it);
    }
}

void DesktopNotificationBackend::Show(const Pending& p) {
    if (!notify_is_initted()) {
        core::Log::Info("notifications: the desktop service is not started; the reminder was: " + p.message);
        return;
    }
    NotifyNotification* n = notify_notification_new(p.title.c_str(), p.message.c_str(), "dialog-information");
    // On failure libnotify may allocate an error, which then belongs to this method and is freed
    // below.
    GError* error = nullptr;
    if (!notify_notification_show(n, &error)) {
        core::Log::Info(std::string("notifications: the desktop shows none (") +
                        (error ? error->message : "no service") + "); the reminder was: " + p.message);
        if (error) g_error_free(error);
    }
    // Drops only the program's reference to the object; a notification already on the desktop
    // stays there.
    g_object_unref(G_OBJECT(n));
}

// Runs one command per pending reminder and waits up to three seconds for each, so closing can
// take that long per entry.
void DesktopNotificationBackend::HandOff(core::DateTime now) {
    for (const Pending& p : pending_) {
        // Milliseconds are cut to whole seconds: 2900 gives 2. An overdue reminder would give 0 or
        // less and is raised to 1, so it still gets a timer.
        const int64_t seconds = std::max<int64_t>(1, p.due.MillisecondsSince(now) / 1000);
        // Title and message are separate arguments and no shell reads them, so quotes and spaces
        // need no escaping. --collect lets the unit be unloaded even if it failed, which frees its
        // name.
        const int code = Run({"systemd-run", "--user", "--quiet", "--collect",
                              "--unit=" + std::string(kUnitPrefix) + std::to_string(p.id),
                              "--on-active=" + std::to_string(seconds), "notify-send", "--app-name=Harnok",
                              p.title, p.message},
                             std::chrono::seconds(3));
        if (code == 0)
            core::Log::Info("notifications: the reminder is set for " + std::to_string(seconds) +
                            " s from now");
        else
            core::Log::Info("notifications: no user service manager here; the reminder in " +
                            std::to_string(seconds) + " s is not kept after closing");
    }
    // Emptied even after a failure, so a later Tick or second HandOff does not deliver the same
    // reminders twice.
    pending_.clear();
}

}  // namespace Quellin::Notification
