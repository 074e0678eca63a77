#pragma once
// The configuration request: asks the publisher's server whether the consent prompt is enabled for this
// game. One form field, "packet_param" = {"game_index": id, "game_version": version}; the answer is
// {"return_code": "...", "return_data": {"ATT_ENABLE": 1}}. The POST runs on a worker thread; Poll(),
// called every frame, hands the answer to the callback on the main thread. Anything but a finished
// answer with ATT_ENABLE = 1 (an error, a time-out, a garbage body, no return_data) answers false.
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "services/net/HttpClient.h"

namespace Tarvik::ATT {

class AppTrackingTransparencyServerRequest {
public:
    static constexpr const char* kPath = "/integration-backend/Api/CommonConfig.php";

    // `host` ("https://config.example.com"); empty: the settings' "consent.host" (HARNOK_CONSENT_HOST).
    explicit AppTrackingTransparencyServerRequest(std::string host = {}, long timeoutMs = 10'000);
    ~AppTrackingTransparencyServerRequest();  // cancels a request in flight
    AppTrackingTransparencyServerRequest(const AppTrackingTransparencyServerRequest&) = delete;
    AppTrackingTransparencyServerRequest& operator=(const AppTrackingTransparencyServerRequest&) = delete;

    static std::string ServerURL(const std::string& host) { return host + kPath; }
    static std::string SettingsHost();

    void Send(const std::string& id, const std::string& applicationVersion,
              std::function<void(bool)> callback);
    void Poll();
    bool IsPending() const { return static_cast<bool>(_callback); }

    // The answer's meaning, from a response body that finished.
    static bool ParseEnabled(const std::string& body);

private:
    std::string host_;
    long timeoutMs_;
    std::function<void(bool)> _callback;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::mutex mutex_;
    std::optional<net::HttpResponse> response_;  // guarded by mutex_
};

}  // namespace Tarvik::ATT
