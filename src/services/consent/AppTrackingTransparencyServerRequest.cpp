/*
 * Sends one configuration query and reduces its answer to a yes or no. Send starts a worker that
 * stores the response under mutex_; Poll collects it, joins the worker and runs the callback on
 * its own caller's thread. A missing host takes the same path as a failed post, so the callback
 * never runs from inside Send.
 */
#include "services/consent/AppTrackingTransparencyServerRequest.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/files/SettingsSection.h"

namespace Tarvik::ATT {

AppTrackingTransparencyServerRequest::AppTrackingTransparencyServerRequest(std::string host, long timeoutMs)
    : host_(std::move(host)), timeoutMs_(timeoutMs) {}

// The worker uses cancel_, mutex_ and response_, so it has to be joined before they are destroyed.
AppTrackingTransparencyServerRequest::~AppTrackingTransparencyServerRequest() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

std::string AppTrackingTransparencyServerRequest::SettingsHost() {
    return engine::SettingsSection::Load(engine::SettingsSection::DefaultFile(), "consent",
                                         "consent settings")
        .Get("host", "HARNOK_CONSENT_HOST");
}

bool AppTrackingTransparencyServerRequest::ParseEnabled(const std::string& body) {
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below.
    const auto root = nlohmann::json::parse(body, nullptr, false);
    if (!root.is_object()) {
        core::Log::Error("consent configuration: the answer is not a JSON object");
        return false;
    }
    const auto data = root.find("return_data");
    if (data == root.end() || !data->is_object()) return false;
    const auto enable = data->find("ATT_ENABLE");
    // Only the integer 1 enables the prompt: true, "1" and 1.0 all answer false.
    return enable != data->end() && enable->is_number_integer() && enable->get<long long>() == 1;
}

void AppTrackingTransparencyServerRequest::Send(const std::string& id, const std::string& applicationVersion,
                                                std::function<void(bool)> callback) {
    // worker_ stays joinable until Poll joins it; a Send before then is ignored and its callback
    // dropped.
    if (worker_.joinable()) return;  // one request per object
    _callback = std::move(callback);
    const std::string host = host_.empty() ? SettingsHost() : host_;
    if (host.empty()) {
        std::lock_guard lock(mutex_);
        // No thread is started: the next Poll logs this error and calls back with false.
        response_ = net::HttpResponse{.error = "no configuration host in the settings"};
        return;
    }
    net::HttpPostRequest request;
    request.url = ServerURL(host);
    request.body = net::HttpClient::FormField(
        "packet_param", nlohmann::json{{"game_index", id}, {"game_version", applicationVersion}}.dump());
    request.timeoutMs = timeoutMs_;
    request.cancel = &cancel_;
    // The request is captured by copy because the thread outlives this call.
    worker_ = std::thread([this, request] {
        net::HttpResponse response = net::HttpClient::Post(request);
        std::lock_guard lock(mutex_);
        response_ = std::move(response);
    });
}

void AppTrackingTransparencyServerRequest::Poll() {
    if (!_callback) return;
    net::HttpResponse response;
    {
        std::lock_guard lock(mutex_);
        if (!response_) return;
        response = std::move(*response_);
        response_.reset();
    }
    // The response is already stored, so the thread is at its end and the join hardly waits.
    if (worker_.joinable()) worker_.join();
    // Parsed and logged here, on the main thread.
    bool enabled = false;
    if (response.finished)
        enabled = ParseEnabled(response.body);
    else
        core::Log::Error("consent configuration: " + response.error);
    // Emptied before the call, so IsPending() is already false inside the callback.
    auto callback = std::move(_callback);
    _callback = nullptr;
    callback(enabled);
}

}  // namespace Tarvik::ATT
