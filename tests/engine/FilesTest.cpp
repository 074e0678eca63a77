/*
 * Checks where the engine keeps its files and what becomes of them when they are replaced,
 * reopened or unreadable. The file tests work in temporary folders and read back through a second
 * object or straight from disk, so a value that stayed in memory would not pass.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/log/Log.h"
#include "engine/files/DataDir.h"
#include "engine/files/Files.h"
#include "engine/files/Preferences.h"
#include "support/TempDir.h"

namespace {

using testsupport::TempDir;

// Sets an environment variable for the life of the object.
struct EnvVar {
    std::string name;
    std::optional<std::string> saved;
    // Passing null unsets the variable. The old value is copied into a string first, since
    // getenv's pointer may not survive setenv; an empty `saved` makes the destructor unset it
    // again.
    EnvVar(const char* n, const char* value) : name(n) {
        if (const char* v = std::getenv(n)) saved = v;
        if (value)
            setenv(n, value, 1);
        else
            unsetenv(n);
    }
    ~EnvVar() {
        if (saved)
            setenv(name.c_str(), saved->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

TEST(DataDir, ResolvesFromTheEnvironmentInOrder) {
    {
        EnvVar a("HARNOK_DATA_DIR", "/tmp/a"), b("XDG_DATA_HOME", "/tmp/x"), h("HOME", "/home/p");
        EXPECT_EQ(engine::DataDir::Resolve(), "/tmp/a");
    }
    {
        EnvVar a("HARNOK_DATA_DIR", nullptr), b("XDG_DATA_HOME", "/tmp/x"), h("HOME", "/home/p");
        EXPECT_EQ(engine::DataDir::Resolve(), "/tmp/x/harnok");
    }
    {
        EnvVar a("HARNOK_DATA_DIR", nullptr), b("XDG_DATA_HOME", nullptr), h("HOME", "/home/p");
        EXPECT_EQ(engine::DataDir::Resolve(), "/home/p/.local/share/harnok");
    }
}

TEST(Files, WriteReplacesWholeFilesAndCreatesFolders) {
    TempDir dir;
    auto file = dir.path() / "sub" / "AppEventRestore.json";
    EXPECT_FALSE(engine::Files::ReadText(file).has_value());
    ASSERT_TRUE(engine::Files::WriteText(file, "first, longer text"));
    // The second text is shorter, so writing over the old bytes without truncating would leave a
    // tail of the first.
    ASSERT_TRUE(engine::Files::WriteText(file, "second"));
    EXPECT_EQ(engine::Files::ReadText(file), "second");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(Preferences, IntegersSurviveAReopen) {
    TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        engine::Preferences p(file);
        EXPECT_FALSE(p.HasKey("ATTRequestCount"));
        EXPECT_EQ(p.GetInt("ATTRequestCount", 7), 7);
        p.SetInt("ATTRequestCount", 2);
        p.SetInt("Other", -5);
        p.DeleteKey("Other");
    }
    engine::Preferences again(file);
    EXPECT_EQ(again.GetInt("ATTRequestCount"), 2);
    // A delete has to reach the file as well as the object in memory.
    EXPECT_FALSE(again.HasKey("Other"));
}

TEST(Preferences, UnreadableFileIsKeptAsideAndReadAsEmpty) {
    TempDir dir;
    auto file = dir.path() / "prefs.json";
    ASSERT_TRUE(engine::Files::WriteText(file, "{ broken"));
    core::LogCapture log;
    engine::Preferences p(file);
    EXPECT_FALSE(p.HasKey("ATTRequestCount"));
    EXPECT_EQ(log.Count("prefs.json"), 1u);
    EXPECT_EQ(engine::Files::ReadText(dir.path() / "prefs.json.bad"), "{ broken");
    // After the broken file is set aside, the same path takes new values and a fresh object reads
    // them.
    p.SetInt("ATTRequestCount", 1);
    EXPECT_EQ(engine::Preferences(file).GetInt("ATTRequestCount"), 1);
}

TEST(Preferences, DefaultFollowsTheDataDirectory) {
    TempDir a, b;
    engine::DataDir::Set(a.path());
    engine::Preferences::Default().SetInt("K", 1);
    engine::DataDir::Set(b.path());
    // K was stored under a, so Default must not answer from what it held for the earlier
    // directory.
    EXPECT_FALSE(engine::Preferences::Default().HasKey("K"));
    engine::DataDir::Set({});
    EXPECT_EQ(engine::Preferences(a.path() / "prefs.json").GetInt("K"), 1);
}

}  // namespace
