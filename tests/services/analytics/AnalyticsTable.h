#pragma once
// The analytics events as the game's reporting table lists them: each name sent and the properties it
// carries besides the common ones. Tests compare what lands in analytics.jsonl with this transcription.
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

inline const std::set<std::string> kCommonProperties = {"ClientVersion", "ClientGroup", "ElapsedTime"};

inline const std::map<std::string, std::set<std::string>>& AnalyticsTable() {
    static const std::map<std::string, std::set<std::string>> table = {
        {"GAME_INSTALL", {}},
        {"App_Launched", {}},
        {"Mental_LevelUp_F", {"GAME_LEVEL"}},
        {"Mental_LevelUp", {"GAME_LEVEL"}},
        {"Skill_LevelUp_F", {"SKILL_TYPE", "GAME_LEVEL"}},
        {"Skill_LevelUp", {"SKILL_TYPE", "GAME_LEVEL"}},
        {"Muscle_LevelUp_F", {"MUSCLE_TYPE", "GAME_LEVEL"}},
        {"Muscle_LevelUp", {"MUSCLE_TYPE", "GAME_LEVEL"}},
        {"Select_Job_F", {"GAME_LEVEL"}},
        {"Select_Job", {"GAME_LEVEL"}},
        {"Home_LevelUp_F", {"GAME_LEVEL"}},
        {"Home_LevelUp", {"GAME_LEVEL"}},
        {"Vehicles_LevelUp_F", {"GAME_LEVEL"}},
        {"Vehicles_LevelUp", {"GAME_LEVEL"}},
        {"F_LEVEL_UP", {"TUTO_IDX"}},
        {"MINIGAME_COMPELETED", {"MINI_TYPE"}},
        {"Accessed_App_Rating", {}},
        {"Accessed_More_Game", {}},
        {"Attempted_Share", {"SharePlatform"}},
        {"Attempted_Social_Auth", {"Platform_Name", "Social_Auth_Succeed"}},
        {"GAME_RANK", {}},
        {"GAME_CONFIG", {}},
        {"Accessed_Page_Like", {}},
        {"Accessed_Leaderboards", {}},
        {"F_GAME_START", {}},
    };
    return table;
}

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> props;
    std::string time;
};

// Every line of an analytics.jsonl file; a line that is not an event object becomes an empty name.
inline std::vector<AnalyticsEvent> ReadAnalytics(const std::string& file) {
    std::vector<AnalyticsEvent> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line, nullptr, false);
        AnalyticsEvent e;
        if (j.is_object() && j.contains("event") && j["event"].is_string() && j.contains("props")) {
            e.name = j["event"];
            e.time = j.value("time", "");
            for (const auto& [k, v] : j["props"].items())
                e.props[k] = v.is_string() ? v.get<std::string>() : "?";
        }
        events.push_back(std::move(e));
    }
    return events;
}

// Empty when `e` carries exactly its table's properties plus the common ones with their values; else why.
inline std::string CheckAgainstTable(const AnalyticsEvent& e) {
    const auto it = AnalyticsTable().find(e.name);
    if (it == AnalyticsTable().end()) return "\"" + e.name + "\" is not in the table";
    std::set<std::string> want = it->second, got;
    want.insert(kCommonProperties.begin(), kCommonProperties.end());
    for (const auto& [k, v] : e.props) got.insert(k);
    if (got != want) return e.name + ": other properties than the table's";
    if (e.props.at("ClientVersion") != "103" || e.props.at("ClientGroup") != "0")
        return e.name + ": common values";
    try {
        if (std::stod(e.props.at("ElapsedTime")) < 0) return e.name + ": negative ElapsedTime";
    } catch (const std::exception&) {
        return e.name + ": ElapsedTime is not a number";
    }
    return {};
}

}  // namespace testsupport
