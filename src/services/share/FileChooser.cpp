/*
 * Turns a request for a picture into one Answer. Open starts Run on a worker thread, Run asks the
 * portal or a spawned program, and Poll hands the result back to the caller. The future in
 * pending_ is the link between the two threads, and its being valid is also the "open" flag. A
 * program is judged by its exit status and captured output: one that cannot be started is passed
 * over, and the first that starts settles the answer.
 */
#include "services/share/FileChooser.h"

#include "services/share/PortalFileChooser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace Prj::Util {

namespace {

constexpr const char* kTitle = "Pick a face photo";
constexpr size_t kMaxOutput = 64 * 1024;  // a path, not a file

struct Child {
    bool started = false;
    int status = -1;
    std::string out;
};

// argv[0] found on PATH, its standard output read through a pipe; no shell sees the arguments.
Child RunCapturing(std::vector<std::string> args) {
    Child child;
    int fds[2];
    if (pipe(fds) != 0) return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    // The pointers lead into args, which is taken by value so that the strings stay writable and
    // alive through the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read loop below would never see end of file.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return child;
    }
    child.started = true;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        // Past the limit the output is still read but thrown away, so a talkative child cannot
        // block on a full pipe and keep waitpid waiting.
        if (child.out.size() < kMaxOutput) child.out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program that cannot be run at all exits 127 from the spawned child.
    child.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Counting 127 as not started lets Run go on to the next candidate.
    if (child.status == 127) child.started = false;
    return child;
}

}  // namespace

std::vector<std::vector<std::string>> FileChooser::Candidates() {
    std::vector<std::vector<std::string>> list;
    if (const char* own = std::getenv("HARNOK_FILE_CHOOSER"); own && *own) list.push_back({own});
    list.push_back(
        {"zenity", "--file-selection", std::string("--title=") + kTitle,
         "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.webp *.WEBP *.bmp *.gif"});
    const char* home = std::getenv("HOME");
    list.push_back({"kdialog", "--title", kTitle, "--getopenfilename", home ? home : ".",
                    "image/png image/jpeg image/webp image/bmp image/gif"});
    return list;
}

FileChooser::Answer FileChooser::Run(const std::vector<std::vector<std::string>>& candidates) {
    // The desktop portal first, unless a chooser of the player's own is named.
    const char* own = std::getenv("HARNOK_FILE_CHOOSER");
    // Only Unavailable falls through to the command lines; a cancel in the portal must not open a
    // second dialog.
    if (!own || !*own) {
        const PortalFileChooser::Answer portal = PortalFileChooser::PickOnePicture();
        switch (portal.outcome) {
            case PortalFileChooser::Outcome::Picked:
                return {Outcome::Picked, portal.path, "the desktop portal"};
            case PortalFileChooser::Outcome::Cancelled:
                return {Outcome::Cancelled, {}, "the desktop portal"};
            case PortalFileChooser::Outcome::Failed:
                return {Outcome::Failed, {}, "the desktop portal"};
            case PortalFileChooser::Outcome::Unavailable:
                break;
        }
    }
    for (const auto& command : candidates) {
        Child child = RunCapturing(command);
        if (!child.started) continue;
        Answer answer{Outcome::Failed, {}, command.front()};
        while (!child.out.empty() && (child.out.back() == '\n' || child.out.back() == '\r'))
            child.out.pop_back();
        // Exit 0 with a path is Picked, exit 1 or exit 0 with no text is Cancelled; another
        // status, such as 5 or the -1 of a killed child, stays Failed.
        if (child.status == 0 && !child.out.empty()) {
            answer.outcome = Outcome::Picked;
            answer.path = child.out;
        } else if (child.status == 1 || (child.status == 0 && child.out.empty())) {
            answer.outcome = Outcome::Cancelled;
        }
        return answer;
    }
    return {Outcome::NoChooser, {}, {}};
}

bool FileChooser::Open() {
    if (IsOpen()) return false;
    // The list is built on the calling thread and owned by the worker. Destroying this future
    // waits for the worker to end.
    pending_ = std::async(std::launch::async, [list = Candidates()] { return Run(list); });
    return true;
}

std::optional<FileChooser::Answer> FileChooser::Poll() {
    if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    // get empties the future, so IsOpen turns false and each answer is given out once.
    return pending_.get();
}

}  // namespace Prj::Util
