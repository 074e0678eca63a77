/*
 * Reads and writes files in one piece and reports failure through return values; the filesystem
 * calls take an error_code, so they do not throw on a disk error. WriteText fills a sibling file
 * first and renames it over the target last.
 */
#include "engine/files/Files.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/log/Log.h"

namespace engine {

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets the fail bit on `out`, not on `in`, so it gives an empty string rather
    // than nullopt.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

bool Files::WriteText(const std::filesystem::path& path, std::string_view text) {
    std::error_code ec;
    // A failure here is not tested: the open below then fails too and reports it.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path tmp = path;
    // "prefs.json" becomes "prefs.json.tmp" in the same directory, which keeps the rename within
    // one file system.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Buffered bytes can still fail to reach the disk, so the stream is tested after the
        // flush.
        out.flush();
        if (!out) {
            core::Log::Error("cannot write " + path.string());
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        core::Log::Error("cannot write " + path.string() + ": " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

bool Files::Remove(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

}  // namespace engine
