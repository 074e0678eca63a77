/*
 * Chooses the folder for persistent data: the override if one is set, else the environment's
 * choice. Nothing is cached, so a changed variable or a new Set shows in the next call to Current.
 */
#include "engine/files/DataDir.h"

#include <cstdlib>
#include <system_error>

#include "core/log/Log.h"

namespace engine {

namespace {
std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

std::filesystem::path DataDir::Resolve() {
    // Used exactly as given, whereas the XDG and HOME choices get a "harnok" folder appended.
    if (auto d = Env("HARNOK_DATA_DIR"); !d.empty()) return d;
    if (auto x = Env("XDG_DATA_HOME"); !x.empty()) return std::filesystem::path(x) / "harnok";
    if (auto h = Env("HOME"); !h.empty()) return std::filesystem::path(h) / ".local" / "share" / "harnok";
    return std::filesystem::path(".") / "harnok-data";
}

std::filesystem::path DataDir::Current() {
    return Override().empty() ? Resolve() : Override();
}

void DataDir::Set(std::filesystem::path dir) {
    Override() = std::move(dir);
}

bool DataDir::Ensure() {
    std::error_code ec;
    std::filesystem::create_directories(Current(), ec);
    // The error code decides, not the return value: create_directories also returns false when the
    // directory already exists.
    if (ec) {
        core::Log::Error("data directory " + Current().string() + " cannot be created: " + ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
