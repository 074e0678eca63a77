// The console's command line: typed arguments, refusals, history, completion and its log view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/debug/DebugConsole.h"

namespace {

using Tarvik::Util::DebugConsole;
using Arg = DebugConsole::Arg;

// Every test starts with two registered commands whose handlers append to calls, so calls shows
// both whether a handler ran and which values it received. The log capture is a member as well,
// which keeps it listening through the whole test body.
struct Console : testing::Test {
    Console() {
        // The handler reads argument 1 even when the line leaves it out. "add -3" has to give
        // "-3", so a missing text argument must read as empty.
        console.Register(
            "add", "add [amount:number] [unit:string]", {Arg::Int, Arg::String},
            [this](const DebugConsole::Args& a) { calls.push_back(std::to_string(a.Int(0)) + a.String(1)); });
        console.Register("set", "set [index:number] [level:number]", {Arg::Int, Arg::Int},
                         [this](const DebugConsole::Args& a) {
                             // Both numbers are folded into one, so a swap would show: index 2 and
                             // level 17 give 2017, while 17 and 2 would give 17002.
                             calls.push_back(std::to_string(a.Int(0) * 1000 + a.Int(1)));
                         });
    }
    DebugConsole console;
    std::vector<std::string> calls;
    core::LogCapture log;
};

TEST_F(Console, RunsLinesWhoseArgumentsParseAsDeclared) {
    EXPECT_TRUE(console.Run("add 5 b"));
    EXPECT_TRUE(console.Run("  add   -3  "));  // a trailing text argument may be left out
    EXPECT_TRUE(console.Run("set 2 17"));
    EXPECT_EQ(calls, (std::vector<std::string>{"5b", "-3", "2017"}));
}

TEST_F(Console, RefusesWhatDoesNotParseAndRunsNothing) {
    // The last line holds twenty nines, more than 64 bits can store, so overflow has to be refused
    // and not wrapped or clamped.
    for (const char* line : {"add x", "add 5.5 b", "add", "set 1", "set 1 2 3", "set 1 two", "nope 1",
                             "add 99999999999999999999"})
        EXPECT_FALSE(console.Run(line)) << line;
    EXPECT_FALSE(console.Run("   "));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(
        log.Contains("console: add: argument 1 \"x\" is not a number: add [amount:number] [unit:string]"));
    EXPECT_TRUE(log.Contains("console: set takes 2 argument(s)"));
    EXPECT_TRUE(log.Contains("console: no command \"nope\" (try help)"));
}

TEST_F(Console, KeepsHistoryCompletesNamesAndListsCommandsOnHelp) {
    console.Run("add 1");
    console.Run("bogus");
    // The history keeps what was typed, including a line that named no command.
    EXPECT_EQ(console.History(), (std::deque<std::string>{"add 1", "bogus"}));
    // Two entries are already held, so the loop goes seven past the cap.
    for (size_t i = 0; i < DebugConsole::kHistory + 5; ++i) console.Run("set 0 0");
    EXPECT_EQ(console.History().size(), DebugConsole::kHistory);
    EXPECT_EQ(console.Complete("s"), std::vector<std::string>{"set"});
    // An empty prefix matches every command, among them help, which the fixture does not register
    // itself.
    EXPECT_EQ(console.Complete(""), (std::vector<std::string>{"help", "add", "set"}));
    EXPECT_TRUE(console.Complete("z").empty());
    console.Run("help");
    EXPECT_TRUE(log.Contains("set  -  set [index:number] [level:number]"));
}

TEST_F(Console, ShowsTheNewestLogLinesOnly) {
    for (size_t i = 0; i < DebugConsole::kLogLines + 10; ++i) core::Log::Info("line " + std::to_string(i));
    const auto lines = console.RecentLog();
    ASSERT_EQ(lines.size(), DebugConsole::kLogLines);
    EXPECT_EQ(lines.back().text, "line " + std::to_string(DebugConsole::kLogLines + 9));
    EXPECT_EQ(lines.front().text, "line 10");
}

}  // namespace
