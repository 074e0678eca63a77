#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/AssetSearch.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetSearch;
using testsupport::TempDir;

// A machine in a folder: an installed prefix, a build tree with its source assets, two XDG data
// folders and a home whose ~/.local/share/harnok holds only a save (as the game's data folder does).
struct Machine {
    TempDir dir{"assets"};
    fs::path prefix = dir / "opt/harnok";
    fs::path build = dir / "src/build";
    fs::path source = dir / "src/assets";
    fs::path home = dir / "home";
    fs::path xdgA = dir / "xdg-a", xdgB = dir / "xdg-b";

    Machine() {
        for (const fs::path& p :
             {prefix / "bin", prefix / "share/harnok/Scenes", build / "app", source / "Scenes",
              xdgB / "harnok/Scenes", home / ".local/share/harnok", xdgA})
            fs::create_directories(p);
    }
    AssetSearch::Inputs From(const fs::path& program) const {
        AssetSearch::Inputs in;
        in.program = program;
        in.buildDir = build;
        in.sourceAssets = source;
        in.home = home.string();
        in.xdgDataDirs = xdgA.string() + ":" + xdgB.string();
        return in;
    }
};

TEST(AssetSearch, EachPlaceTheProgramRunsFromFindsItsOwnAssets) {
    Machine m;
    struct Case {
        const char* name;
        fs::path program;
        fs::path root, generated;
    };
    const Case cases[] = {
        {"installed", m.prefix / "bin/harnok", m.prefix / "share/harnok", m.prefix / "share/harnok"},
        {"build tree", m.build / "app/harnok", m.source, m.build / "assets"},
        {"elsewhere: XDG", m.dir / "elsewhere/harnok", m.xdgB / "harnok", m.xdgB / "harnok"},
    };
    for (const Case& c : cases) {
        const auto found = AssetSearch::Search(m.From(c.program));
        EXPECT_EQ(found.root, c.root) << c.name;
        EXPECT_EQ(found.generated, c.generated) << c.name;
    }
}

TEST(AssetSearch, TheVariableOverridesAndAMovedPrefixStillFindsItsAssets) {
    Machine m;
    auto in = m.From(m.prefix / "bin/harnok");
    in.assetsVariable = (m.dir / "mine").string();
    EXPECT_EQ(AssetSearch::Search(in).root, m.dir / "mine");

    fs::rename(m.prefix, m.dir / "moved");
    const auto found = AssetSearch::Search(m.From(m.dir / "moved/bin/harnok"));
    EXPECT_EQ(found.root, m.dir / "moved/share/harnok");
}

TEST(AssetSearch, TheSaveFolderIsNeverTakenForAnAssetFolder) {
    Machine m;
    auto in = m.From(m.dir / "elsewhere/harnok");
    in.xdgDataDirs = m.xdgA.string();  // nothing installed there
    // ~/.local/share/harnok exists (the save lives there) but holds no scenes: the build tree is the
    // last resort.
    const auto found = AssetSearch::Search(in);
    EXPECT_EQ(found.root, m.source);

    fs::create_directories(m.home / ".local/share/harnok/Scenes");  // a user install into ~/.local
    EXPECT_EQ(AssetSearch::Search(in).root, m.home / ".local/share/harnok");
}

}  // namespace
