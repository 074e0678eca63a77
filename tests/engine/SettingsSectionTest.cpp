/*
 * Checks how one named object in a JSON settings file is read, with environment variables taking
 * precedence over its values. Load never fails outright: with no file or no such section it logs a
 * line and returns a section whose values are empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/log/Log.h"
#include "engine/files/SettingsSection.h"
#include "support/TempDir.h"

namespace {

std::filesystem::path WriteSettings(const char* text) {
    // Each call overwrites the same file, so a section has to be loaded before the next call.
    static const testsupport::TempDir dir("settings");  // one per test process, gone at its exit
    auto file = dir / "settings.json";
    // The stream is a temporary, so the text is written out and the file closed by the end of this
    // statement.
    std::ofstream(file) << text;
    return file;
}

TEST(SettingsSection, EnvironmentOverridesTheFileAndMissingValuesAreEmpty) {
    const auto file = WriteSettings(R"({"store": {"rateAnd": "https://example.test/a", "count": 3}})");
    const auto store = engine::SettingsSection::Load(file, "store", "store links");
    EXPECT_EQ(store.Get("rateAnd", "HARNOK_TEST_RATE"), "https://example.test/a");
    EXPECT_EQ(store.Get("count", "HARNOK_TEST_COUNT"), "") << "only strings are settings";
    EXPECT_EQ(store.Get("absent", "HARNOK_TEST_ABSENT"), "");
    // The section was loaded before this, so the variable is looked up in Get and not in Load.
    setenv("HARNOK_TEST_RATE", "https://override.test/b", 1);
    EXPECT_EQ(store.Get("rateAnd", "HARNOK_TEST_RATE"), "https://override.test/b");
    setenv("HARNOK_TEST_RATE", "", 1);
    EXPECT_EQ(store.Get("rateAnd", "HARNOK_TEST_RATE"), "https://example.test/a")
        << "an empty variable is unset";
    // The environment belongs to the whole process and would otherwise carry over into later
    // tests.
    unsetenv("HARNOK_TEST_RATE");
}

TEST(SettingsSection, MissingFileOrSectionLogsOneLineNamingTheReader) {
    core::LogCapture log;
    const auto none = engine::SettingsSection::Load("/nonexistent/settings.json", "ads", "ad settings");
    EXPECT_EQ(none.Get("sdkKey", "HARNOK_TEST_NONE"), "");
    const auto file = WriteSettings(R"({"store": {}})");
    engine::SettingsSection::Load(file, "ads", "ad settings");
    // One line comes from each Load; the Get on the empty section adds none.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("ad settings: cannot read"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("no \"ads\" object"), std::string::npos);
}

}  // namespace
