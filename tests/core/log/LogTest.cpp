#include <gtest/gtest.h>

#include <thread>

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
    worker.join();
    EXPECT_EQ(capture.Count("worker line"), 500u);
    EXPECT_EQ(capture.Count("main line"), 500u);
}
