/*
 * Saves a picture as a PNG on a worker thread and opens its folder on request. Save chooses the
 * file name on the calling thread, then gives image and path to Write. The future pending_ holds
 * the result and also serves as the busy mark, so another Save is refused until Poll has collected
 * the last result, even if the file is already complete. Wait blocks without collecting it.
 */
#include "services/share/DesktopShareSheet.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

#include "core/log/Log.h"
#include "core/save/PngCodec.h"

extern char** environ;

namespace Quellin::Share {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The PICTURES line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Bilder" (only $HOME is expanded there).
std::filesystem::path FromUserDirs(const std::filesystem::path& home) {
    const std::string config = Env("XDG_CONFIG_HOME");
    const std::filesystem::path file =
        (config.empty() ? home / ".config" : std::filesystem::path(config)) / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // The line must begin with the key, which passes over commented-out entries. Testing that
        // first also keeps back() away from an empty line.
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // "$HOME/Bilder" is cut after six characters to "Bilder"; with its slash kept it would be
        // an absolute path and replace home. Plain "$HOME" is cut after five and gives home
        // itself.
        if (value.rfind("$HOME", 0) == 0) return home / value.substr(value.size() > 5 ? 6 : 5);
        if (!value.empty() && value.front() == '/') return value;
    }
    // An empty path makes PicturesFolder fall back to "Pictures" under home.
    return {};
}

// Runs on the worker thread after Save has returned, so it takes its own image and path rather
// than references.
DesktopShareSheet::Result Write(core::Image image, std::filesystem::path path) {
    DesktopShareSheet::Result r{false, path, {}};
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        r.error = "cannot make " + path.parent_path().string() + " (" + ec.message() + ")";
        return r;
    }
    const std::vector<uint8_t> png = core::PngCodec::Encode(image);
    // The temporary file sits in the same folder, so the rename stays within one file system.
    const std::filesystem::path part = path.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // opening, writing and flushing.
        if (!out.flush()) {
            r.error = "cannot write " + part.string();
            std::filesystem::remove(part, ec);
            return r;
        }
    }
    // Whole or not at all: a file manager never shows half a picture.
    std::filesystem::rename(part, path, ec);
    if (ec) {
        r.error = "cannot write " + path.string() + " (" + ec.message() + ")";
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace

std::filesystem::path DesktopShareSheet::PicturesFolder() {
    const std::filesystem::path home = Env("HOME");
    std::filesystem::path pictures = Env("XDG_PICTURES_DIR");
    // A relative path would depend on the working directory, so it is treated like an unset
    // variable.
    if (pictures.empty() || pictures.is_relative()) pictures = FromUserDirs(home);
    if (pictures.empty()) pictures = home / "Pictures";
    return pictures / "Harnok";
}

// Returns the first name not in use, with a counter before the extension: after "name.png" come
// "name-2.png" and "name-3.png". Nothing is created here, so the name is not reserved.
std::filesystem::path DesktopShareSheet::FileFor(const std::filesystem::path& folder, core::DateTime now) {
    char name[40];
    std::snprintf(name, sizeof name, "harnok-%04d%02d%02d-%02d%02d%02d.png", now.Year(), now.Month(),
                  now.Day(), now.Hour(), now.Minute(), now.Second());
    std::filesystem::path path = folder / name;
    // Two shares in the same second keep both pictures.
    for (int n = 2; std::filesystem::exists(path); ++n)
        path = folder / (std::string(name, std::strlen(name) - 4) + "-" + std::to_string(n) + ".png");
    return path;
}

bool DesktopShareSheet::Save(core::Image image, core::DateTime now) {
    if (IsSaving()) {
        core::Log::Warn("share: the last picture is still being written");
        return false;
    }
    std::filesystem::path path = FileFor(PicturesFolder(), now);
    // launch::async is required: the default policy may defer the work, and Poll would then never
    // see it ready. The future's destructor also waits for the worker, so destroying this object
    // does not cut a file short.
    pending_ = std::async(std::launch::async, Write, std::move(image), std::move(path));
    return true;
}

std::optional<DesktopShareSheet::Result> DesktopShareSheet::Poll() {
    // valid() must be tested first, as waiting on an empty future is undefined.
    if (!pending_.valid() || pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    // get() empties the future, which allows the next Save; an exception thrown in Write would
    // surface here.
    return pending_.get();
}

bool DesktopShareSheet::Wait() {
    if (!pending_.valid()) return false;
    pending_.wait();
    return true;
}

// True means only that the program was started, not that a folder opened.
bool DesktopShareSheet::OpenFolder(const std::filesystem::path& folder) {
    std::string program = "xdg-open";
    std::string where = folder.string();
    char* argv[] = {program.data(), where.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        core::Log::Warn("share: cannot start xdg-open for " + where);
        return false;
    }
    // The child must be waited for or it would remain as a zombie; a detached thread does that
    // without blocking the caller. It copies pid because this function returns first.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace Quellin::Share
