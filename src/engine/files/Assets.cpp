/*
 * Answers where an asset lies by combining two optional overrides with the folders AssetSearch
 * found. Each root falls back on its own, so overriding one leaves the other at its default.
 * SetRoots also raises a version number that caches of resolved paths compare with their own.
 */
#include "engine/files/Assets.h"

#include <system_error>

#include "engine/files/AssetSearch.h"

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
// Searched once: the program does not move while it runs.
const AssetSearch::Roots& Found() {
    // The environment is read on the first call only; changing HARNOK_ASSETS afterwards has no
    // effect.
    static const AssetSearch::Roots roots = AssetSearch::Search(AssetSearch::FromProcess());
    return roots;
}
}  // namespace

std::filesystem::path Assets::Root() {
    if (!RootOverride().empty()) return RootOverride();
    return Found().root;
}

std::filesystem::path Assets::GeneratedRoot() {
    if (!GeneratedOverride().empty()) return GeneratedOverride();
    return Found().generated;
}

std::filesystem::path Assets::Find(std::string_view relative) {
    std::error_code ec;
    std::filesystem::path source = Root() / relative;
    // The error_code overload reports a failed check as "not there" instead of throwing, and the
    // search moves on to the generated folder.
    if (std::filesystem::exists(source, ec)) return source;
    std::filesystem::path generated = GeneratedRoot() / relative;
    if (std::filesystem::exists(generated, ec)) return generated;
    // Nothing exists at this path; callers that need a real file must check, as ResolveSoundFile
    // does.
    return source;
}

std::string Assets::Describe() {
    if (!RootOverride().empty()) return Root().string();
    const auto& f = Found();
    return f.root == f.generated ? f.root.string() + " (" + f.how + ")"
                                 : f.root.string() + " and " + f.generated.string() + " (" + f.how + ")";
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
