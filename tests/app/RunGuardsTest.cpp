// What the programs refuse before they touch anything: a second run on a data folder another run holds,
// a data folder that is a file, and a start scene named by a path.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "runner/GameRunner.h"
#include "runner/InstanceLock.h"
#include "runner/RunOptions.h"
#include "support/TempDir.h"

namespace {

// Calls RunGame and the option parser directly and compares their exit codes, without starting a
// separate process. HeadlessIn prepares a short run without a window on a temporary folder, and
// FilesIn lists what such a run left there. The parser tests read an optional result: a value is
// the exit code to stop with, and an empty one means the run may go on.
std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before a caller compares
    // them with a list.
    std::sort(names.begin(), names.end());
    return names;
}

harnok::RunOptions HeadlessIn(const std::filesystem::path& dir) {
    harnok::RunOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seconds = 0.1;
    return o;
}

}  // namespace

TEST(RunGuards, ASecondRunOnAHeldDataFolderStopsWithItsOwnCodeTouchingNothing) {
    testsupport::TempDir dir{"runguard"};
    {
        // Held until the closing brace; its destructor is what frees the folder for the run after
        // the block.
        const harnok::InstanceLock first(dir.path());
        ASSERT_TRUE(first.IsHeld());
        // A second lock is refused even within one process. This temporary is destroyed at once
        // and must not release the first one's hold, which the refused run on the next line
        // confirms.
        EXPECT_FALSE(harnok::InstanceLock(dir.path()).IsHeld());
        EXPECT_EQ(harnok::RunGame(HeadlessIn(dir.path())), harnok::kExitAlreadyRunning);
        // The lock's own file is there, but no save.db: the run stopped before it wrote a save.
        EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{harnok::InstanceLock::kFileName});
    }
    // The holder is gone: the folder is free again.
    EXPECT_EQ(harnok::RunGame(HeadlessIn(dir.path())), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "save.db"));
}

TEST(RunGuards, ADataFolderThatIsAFileStopsTheRun) {
    testsupport::TempDir dir{"runguard"};
    std::ofstream(dir / "not-a-folder") << "x";
    EXPECT_EQ(harnok::RunGame(HeadlessIn(dir / "not-a-folder")), harnok::kExitDataDir);
}

TEST(RunGuards, TheStartSceneIsANameUnderTheScenesNeverAPath) {
    const std::pair<const char*, bool> cases[] = {
        {"FirstScene", true}, {"Mini/Punch_1", true}, {"TestScene", true},  //
        {"", false},          {"../x", false},        {"/etc/passwd", false},
        {"a//b", false},      {"a/", false},          {"Scene.json", false},
    };
    for (const auto& [name, ok] : cases) EXPECT_EQ(harnok::IsSceneName(name), ok) << name;

    std::vector<std::string> args = {"harnok-sim", "--scene", "../../outside"};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must stay unchanged and alive until
    // parsing is done.
    for (auto& a : args) argv.push_back(a.data());
    harnok::RunOptions o;
    const auto code = harnok::ParseRunOptions(static_cast<int>(argv.size()), argv.data(), o, true);
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
}

TEST(RunGuards, TheLanguageFlagTakesTheDisplayLanguagesAndRefusesOthers) {
    const std::pair<const char*, bool> cases[] = {
        {"ko", true}, {"Arabic", true}, {"pt-PT", true}, {"fr", false}, {"klingon", false},
    };
    for (const auto& [value, ok] : cases) {
        std::vector<std::string> args = {"harnok-sim", "--lang", value};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        harnok::RunOptions o;
        // Captured for accepted values too, because each capture has to be ended by its matching
        // Get call before the next one starts.
        testing::internal::CaptureStderr();
        const auto code = harnok::ParseRunOptions(static_cast<int>(argv.size()), argv.data(), o, true);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(!code.has_value(), ok) << value;
        if (!ok) {
            EXPECT_NE(err.find("choose one of ko (Korean)"), std::string::npos) << err;
        }
    }
}
