#pragma once
// Where and how the app event reporter sends: the endpoints, the API key of the running app, the retry
// step and the restore file. Endpoints, the app identifier and the keys are settings (the "appEvent"
// section of assets/config/settings.json, each overridable by its environment variable); they are never
// logged.
#include <filesystem>
#include <map>
#include <string>

#include "sdk/appevent/AppApiKey.h"

namespace Tarvik::AppEvent {

struct AppEventSettings {
    // Scheme and host of the event server ("https://events.example.com"); the paths are fixed.
    std::string liveHost;      // HARNOK_APPEVENT_HOST
    std::string devHost;       // HARNOK_APPEVENT_DEV_HOST
    std::string appId;         // HARNOK_APP_ID: the running app's identifier
    std::string keyAppId;      // HARNOK_APPEVENT_KEY_APP: the app the keys belong to
    std::string apiKeyAos;     // HARNOK_APPEVENT_KEY_AOS
    std::string apiKeyIOS;     // HARNOK_APPEVENT_KEY_IOS
    long timeoutSeconds = 10;  // HARNOK_APPEVENT_TIMEOUT: a request that takes longer fails

    static AppEventSettings Load(const std::filesystem::path& file);
};

class AppConfig {
public:
    static constexpr float RetryDuation = 3.0f;
    static constexpr const char* RestoreFileName = "AppEventRestore";
    static constexpr const char* LivePath = "/api/appevent";
    static constexpr const char* DevPath = "/api/appevent_v2";

    explicit AppConfig(const AppEventSettings& settings);

    // The live endpoint, where every report goes; "" when no host is configured.
    const std::string& GetServerUrl() const { return _serverUrlLive; }
    const std::string& GetDevServerUrl() const { return _serverUrlDev; }
    // The running app's key for this platform, or "" when the key table has no entry for the app.
    std::string GetApiKey() const;
    // "{data directory}/AppEventRestore.json".
    static std::filesystem::path GetRestoreFilePath(const std::filesystem::path& dataDir);
    long TimeoutSeconds() const { return timeout_; }

private:
    std::string _serverUrlDev;
    std::string _serverUrlLive;
    std::string appId_;
    std::map<std::string, AppApiKey> _apiKeyDic;
    long timeout_;
};

}  // namespace Tarvik::AppEvent
