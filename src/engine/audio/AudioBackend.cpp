/*
 * Keeps the process's one installed audio back end and turns clip names into files on disk. The
 * back end sits in a function-local static that Install replaces. Sound lookups go from
 * ResolveSoundFile through ResolveSoundPath to Assets::Find, and the result is cached until the
 * asset roots version changes.
 */
#include "engine/audio/AudioBackend.h"

#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "engine/audio/NullAudioBackend.h"
#include "engine/files/Assets.h"

namespace engine {
namespace {

std::shared_ptr<AudioBackend>& Installed() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    return backend;
}

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct SoundFiles {
    std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> byResource;
    uint64_t rootsVersion = 0;
};

}  // namespace

AudioBackend& AudioBackend::Current() {
    return *Installed();
}

void AudioBackend::Install(std::shared_ptr<AudioBackend> backend) {
    // Drops this holder's share of the old back end, so a reference taken earlier from Current may
    // dangle unless another owner remains.
    Installed() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

std::string ResolveSoundPath(std::string_view resourcePath) {
    const std::string path(resourcePath);
    if (path.empty() || path.front() == '/') return path;
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot counts as an extension only after the last slash: "Sound/v1.2/Click" still gets
    // ".wav", "Sound/Click.ogg" stays as it is.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path;
    // The generated sounds live in the build tree's assets (Assets::Find looks there too).
    return Assets::Find(path + ".wav").string();
}

const std::string& ResolveSoundFile(std::string_view resourcePath) {
    static SoundFiles files;
    if (files.rootsVersion != Assets::RootsVersion()) {
        files.byResource.clear();
        files.rootsVersion = Assets::RootsVersion();
    }
    if (auto it = files.byResource.find(resourcePath); it != files.byResource.end()) return it->second;
    std::string path = ResolveSoundPath(resourcePath);
    std::error_code ec;
    // A missing file is cached as empty too, so one added later goes unnoticed until the roots
    // change.
    if (!path.empty() && !std::filesystem::is_regular_file(path, ec)) path.clear();
    // Map elements keep their address on rehash, so references handed out earlier survive new
    // entries.
    return files.byResource.emplace(std::string(resourcePath), std::move(path)).first->second;
}

std::string ClipName(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // The dot > 0 test keeps a name like ".wav" whole; "Main.v2.wav" gives "Main.v2".
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace engine
