#include "engine/files/Assets.h"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {
std::filesystem::path& RootOverride() {
    static std::filesystem::path p;
    return p;
}
std::filesystem::path& GeneratedOverride() {
    static std::filesystem::path p;
    return p;
}
uint64_t& Version() {
    static uint64_t v = 0;
    return v;
}
std::filesystem::path InstalledRoot() {
    const char* v = std::getenv("HARNOK_ASSETS");
    return v && *v ? std::filesystem::path(v) : std::filesystem::path();
}
}  // namespace

std::filesystem::path Assets::Root() {
    if (!RootOverride().empty()) return RootOverride();
    if (auto installed = InstalledRoot(); !installed.empty()) return installed;
    return HARNOK_ASSET_DIR;
}

std::filesystem::path Assets::GeneratedRoot() {
    if (!GeneratedOverride().empty()) return GeneratedOverride();
    if (auto installed = InstalledRoot(); !installed.empty()) return installed;
    return std::filesystem::path(HARNOK_BUILD_DIR) / "assets";
}

std::filesystem::path Assets::Find(std::string_view relative) {
    std::error_code ec;
    std::filesystem::path source = Root() / relative;
    if (std::filesystem::exists(source, ec)) return source;
    std::filesystem::path generated = GeneratedRoot() / relative;
    if (std::filesystem::exists(generated, ec)) return generated;
    return source;
}

void Assets::SetRoots(std::filesystem::path root, std::filesystem::path generated) {
    RootOverride() = std::move(root);
    GeneratedOverride() = std::move(generated);
    ++Version();
}

uint64_t Assets::RootsVersion() {
    return Version();
}

}  // namespace engine
