/*
 * Reads the event reporter's settings and turns them into what a sender needs: endpoint URLs, a
 * key table, a timeout and the restore file's path. Load fills AppEventSettings, and AppConfig is
 * built from it.
 */
#include "sdk/appevent/AppConfig.h"

#include "engine/files/SettingsSection.h"

namespace Tarvik::AppEvent {

AppEventSettings AppEventSettings::Load(const std::filesystem::path& file) {
    const auto s = engine::SettingsSection::Load(file, "appEvent", "app event settings");
    AppEventSettings out;
    out.liveHost = s.Get("liveHost", "HARNOK_APPEVENT_HOST");
    out.devHost = s.Get("devHost", "HARNOK_APPEVENT_DEV_HOST");
    out.appId = s.Get("appId", "HARNOK_APP_ID");
    out.keyAppId = s.Get("keyAppId", "HARNOK_APPEVENT_KEY_APP");
    // Without a separate key owner the keys belong to the running app, so GetApiKey finds them. If
    // the two identifiers differ, its lookup yields "".
    if (out.keyAppId.empty()) out.keyAppId = out.appId;
    out.apiKeyAos = s.Get("apiKeyAos", "HARNOK_APPEVENT_KEY_AOS");
    out.apiKeyIOS = s.Get("apiKeyIOS", "HARNOK_APPEVENT_KEY_IOS");
    const std::string timeout = s.Get("timeoutSeconds", "HARNOK_APPEVENT_TIMEOUT");
    if (!timeout.empty()) {
        try {
            // "0" and "-5" become 1, and "30s" is read as 30. Text without a number, or one out of
            // range, throws and leaves the default of 10.
            out.timeoutSeconds = std::max(1L, std::stol(timeout));
        } catch (const std::exception&) {
        }
    }
    return out;
}

AppConfig::AppConfig(const AppEventSettings& s)
    : _serverUrlDev(s.devHost.empty() ? "" : s.devHost + DevPath),
      _serverUrlLive(s.liveHost.empty() ? "" : s.liveHost + LivePath),
      appId_(s.appId),
      timeout_(s.timeoutSeconds) {
    _apiKeyDic[s.keyAppId] = AppApiKey{s.keyAppId, s.apiKeyAos, s.apiKeyIOS};
}

std::string AppConfig::GetApiKey() const {
    auto it = _apiKeyDic.find(appId_);
    return it == _apiKeyDic.end() ? std::string() : it->second.GetPlatformApiKey();
}

std::filesystem::path AppConfig::GetRestoreFilePath(const std::filesystem::path& dataDir) {
    return dataDir / (std::string(RestoreFileName) + ".json");
}

}  // namespace Tarvik::AppEvent
