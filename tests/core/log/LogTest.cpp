/*
 * Checks the log at two of its outputs, an in-memory capture and a size-limited file. A LogCapture
 * gathers what is logged between its construction and its destruction, from other threads too. The
 * file and the console level are set for the whole process, so the rotation test sets both again
 * before it reads the directory.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "core/log/Log.h"

TEST(Log, CaptureSeesLinesOnlyWhileItLives) {
    core::Log::Info("before");
    {
        core::LogCapture capture;
        core::Log::Debug("load err : bad");
        core::Log::Error("second");
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Lines()[0].level, core::LogLevel::Debug);
        EXPECT_TRUE(capture.Contains("load err : "));
        EXPECT_FALSE(capture.Contains("before"));
        // Each of the two captured lines holds exactly one "e", so 2 is right whether lines or
        // occurrences are counted.
        EXPECT_EQ(capture.Count("e"), 2u);
    }
    core::LogCapture later;
    core::Log::Info("after");
    EXPECT_EQ(later.Lines().size(), 1u);
}

TEST(Log, LinesFromAnotherThreadAreAllKept) {
    core::LogCapture capture;
    std::thread worker([] {
        for (int i = 0; i < 500; ++i) core::Log::Debug("worker line");
    });
    for (int i = 0; i < 500; ++i) core::Log::Debug("main line");
    // Joining first means all 500 worker lines are logged before the counts are taken.
    worker.join();
    EXPECT_EQ(capture.Count("worker line"), 500u);
    EXPECT_EQ(capture.Count("main line"), 500u);
}

TEST(Log, TheFileRotatesAtItsSizeKeepingOneOldFile) {
    // mkdtemp writes the final name over the X's in place, so the string must be mutable and dir
    // is taken from it only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "harnok-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    ASSERT_TRUE(core::Log::SetFile((dir / "harnok.log").string()));
    core::Log::SetConsoleLevel(core::LogLevel::Error);
    const std::string line(200, 'x');
    // Three files' worth: the oldest is dropped.
    for (size_t written = 0; written < 3 * core::Log::kFileBytes; written += line.size())
        core::Log::Debug(line);
    core::Log::Info("last line");
    core::Log::SetFile("");
    core::Log::SetConsoleLevel(core::LogLevel::Info);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename());
        EXPECT_LE(e.file_size(), core::Log::kFileBytes) << e.path();
    }
    // Directory iteration has no fixed order; sorted, "harnok.1.log" comes first because '1'
    // precedes 'l'.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"harnok.1.log", "harnok.log"}));
    std::ifstream current(dir / "harnok.log");
    const std::string text{std::istreambuf_iterator<char>(current), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("last line"), std::string::npos);
    std::filesystem::remove_all(dir);
}
