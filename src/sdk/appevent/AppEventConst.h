#pragma once
// Event names and parameter keys of the app event reporter.
namespace Tarvik::AppEvent {

struct AppEventConst {
    static constexpr const char* SessionStart = "session_start";
    static constexpr const char* LevelStart = "level_start";
    static constexpr const char* LevelClear = "level_clear";
    static constexpr const char* LevelFail = "level_fail";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* Level = "level";
    static constexpr const char* Price = "price";
};

}  // namespace Tarvik::AppEvent
