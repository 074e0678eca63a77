// What goes over the wire and into the restore file, byte for byte.
#include <gtest/gtest.h>

#include <limits>

#include "sdk/appevent/AppConfig.h"
#include "sdk/appevent/AppEventSend.h"
#include "sdk/core/ITarvikLog.h"

namespace {

using namespace Tarvik::AppEvent;

// Pins down the text that the reporter sends and stores. A parameter sorts its value into a text
// or a number field, the event data turns its parameters into a JSON body, and the restore queue
// writes whole lists of events and reads them back. Expected texts are compared literally, so a
// change in key order, null handling or number format fails here. The remaining tests cover the
// choice of key and address, and the placeholder filling in log lines.
TEST(EvParam, ValuesGoToTheirFieldAndOtherTypesCarryNothing) {
    struct Case {
        const char* name;
        EvParam param;
        // The expected content of the two value fields. At most one is set, and both stay empty
        // for a null text or a type that is not carried.
        std::optional<std::string> text;
        std::optional<double> number;
    };
    // Typed as const char*, so the constructor that takes text is the one that meets the null
    // pointer.
    const char* none = nullptr;
    const std::vector<Case> cases{
        {"int", EvParam("level", 3), std::nullopt, 3.0},
        {"float", EvParam("price", 2.5f), std::nullopt, 2.5},
        {"double", EvParam("price", 0.125), std::nullopt, 0.125},
        {"string", EvParam("shop", std::string("energy")), "energy", std::nullopt},
        {"text", EvParam("shop", "money"), "money", std::nullopt},
        {"null", EvParam("shop", none), std::nullopt, std::nullopt},
        {"bool", EvParam("flag", true), std::nullopt, std::nullopt},
        {"int64", EvParam("big", int64_t{1} << 40), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.param.StringValue, c.text) << c.name;
        EXPECT_EQ(c.param.NumericValue, c.number) << c.name;
    }
}

TEST(AppEventData, BodyKeysInOrderWithNullsWrittenOut) {
    // The integer 3 comes out as 3.0 because numbers are held as double. The field that does not
    // apply is written as null and not left out.
    AppEventData d{"purchase", "user", "dev", std::vector<EvParam>{{"level", 3}, {"shop", "money"}}};
    EXPECT_EQ(d.ToText(), R"({"ev_name":"purchase","user_id":"user","p_user_id":"dev","params":[)"
                          R"({"key":"level","string_value":null,"numeric_value":3.0},)"
                          R"({"key":"shop","string_value":"money","numeric_value":null}]})");
    // No parameter list at all is written as a plain null, not as an empty array.
    d.Params = std::nullopt;
    EXPECT_EQ(d.ToText(), R"({"ev_name":"purchase","user_id":"user","p_user_id":"dev","params":null})");
    // JSON has no notation for NaN, so the number becomes null while the parameter keeps its key.
    d.Params = std::vector<EvParam>{{"bad", std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_EQ(d.ToText(), R"({"ev_name":"purchase","user_id":"user","p_user_id":"dev","params":[)"
                          R"({"key":"bad","string_value":null,"numeric_value":null}]})")
        << "no invalid JSON for a number JSON cannot hold";
}

// One event without parameters and one with them, so both the null and the list form must survive
// the trip.
TEST(RestoreQueue, RoundTripsTheQueueInOrder) {
    const std::vector<AppEventSend> queue{
        {1, {"session_start", "u", "d", std::nullopt}, std::nullopt},
        {2,
         {"level_start", "u", "d", std::vector<EvParam>{{"level", 4}}},
         std::vector<EvParam>{{"level", 4}}},
    };
    const std::string text = RestoreQueue::Write(queue);
    // The first 32 characters show that Idx comes before EventData and that the text has no
    // spaces.
    EXPECT_EQ(text.substr(0, 32), R"([{"Idx":1,"EventData":{"ev_name")");
    bool readable = false;
    // Starts at -1 so that the 0 checked below must have been set by Read.
    int skipped = -1;
    EXPECT_EQ(RestoreQueue::Read(text, readable, skipped), queue);
    EXPECT_TRUE(readable);
    EXPECT_EQ(skipped, 0);
    // An empty queue is still an array, which Read accepts as readable with nothing in it.
    EXPECT_EQ(RestoreQueue::Write({}), "[]");
}

TEST(RestoreQueue, ReadsWhatItCanAndSaysWhatItCouldNot) {
    struct Case {
        const char* text;
        // Speaks of the text as a whole: true once it parses as an array, even if no entry in it
        // can be used.
        bool readable;
        size_t kept;
        // Counts entries that were left out. In the fifth row the number, the string, the object
        // without event data and the one with an empty name make 4. In the last row an index too
        // large for 32 bits and odd parameters do not cost the event, so it is kept and 0 are
        // skipped.
        int skipped;
    };
    for (const Case& c : std::vector<Case>{
             {"", false, 0, 0},
             {"{}", false, 0, 0},
             {"[", false, 0, 0},
             {"[]", true, 0, 0},
             {R"([1, "x", {"Idx": 1}, {"EventData": {"ev_name": ""}}])", true, 0, 4},
             {R"([{"Idx": 99999999999, "EventData": {"ev_name": "a", "params": [1, {"key": "k"}]}}])", true,
              1, 0},
         }) {
        bool readable = false;
        int skipped = 0;
        const auto q = RestoreQueue::Read(c.text, readable, skipped);
        EXPECT_EQ(readable, c.readable) << c.text;
        EXPECT_EQ(q.size(), c.kept) << c.text;
        EXPECT_EQ(skipped, c.skipped) << c.text;
    }
}

TEST(AppConfig, TheRunningAppsKeyForThePlatformOrNone) {
    AppEventSettings s;
    s.liveHost = "https://e.test";
    // With both ids equal the key for this platform is found; changing appId below breaks the
    // match and gives an empty key, not an error.
    s.appId = s.keyAppId = "com.harnok.game";
    s.apiKeyAos = "android-key";
    s.apiKeyIOS = "ios-key";
    EXPECT_EQ(AppConfig(s).GetApiKey(), "android-key");
    // The path is appended to the live host, which is given without a slash at the end.
    EXPECT_EQ(AppConfig(s).GetServerUrl(), "https://e.test/api/appevent");
    s.appId = "com.other";
    EXPECT_EQ(AppConfig(s).GetApiKey(), "");
    EXPECT_EQ(AppConfig::GetRestoreFilePath("/data"), "/data/AppEventRestore.json");
}

TEST(FormatPositional, FillsNumberedPlaceholdersAndLeavesUnknownOnes) {
    using TarvikSDK::Core::FormatPositional;
    // The braces inside the third argument are plain text and come through unchanged.
    EXPECT_EQ(FormatPositional("[SendEventIdx {0}, {1}, Send: {2} ", {"3", "purchase", "{}"}),
              "[SendEventIdx 3, purchase, Send: {} ");
    // Placeholders may come in any order: {1} gives b and {0} gives a. {9} is beyond the two
    // arguments, {x} is not a number and the last brace is never closed, so all three stay as they
    // are.
    EXPECT_EQ(FormatPositional("{1}{0}{9}{x}{", {"a", "b"}), "ba{9}{x}{");
}

}  // namespace
