#include "services/analytics/AnalyticsMgr.h"

#include <charconv>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"
#include "engine/Engine.h"
#include "engine/files/DataDir.h"
#include "engine/files/SettingsSection.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsUploader.h"

namespace Quellin::Manager {

namespace {

double NumberOr(const std::string& text, double fallback) {
    try {
        const double v = text.empty() ? fallback : std::stod(text);
        return v > 0 ? v : fallback;
    } catch (const std::exception&) {
        core::Log::Warn("analytics settings: not a number, the default is used");
        return fallback;
    }
}

// The shortest text that reads back as the same float.
std::string FloatText(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr;
    return std::string(text, end);
}

}  // namespace

AnalyticsMgr::AnalyticsMgr() = default;
AnalyticsMgr::~AnalyticsMgr() = default;

void AnalyticsMgr::Awake() {
    Inst = this;
    engine::DataDir::Ensure();
    const auto settings = engine::SettingsSection::Load(engine::SettingsSection::DefaultFile(), "analytics",
                                                        "analytics settings");
    uploadInterval_ = NumberOr(settings.Get("uploadIntervalSeconds", "HARNOK_ANALYTICS_INTERVAL"), 30);
    const std::string url = settings.Get("uploadUrl", "HARNOK_ANALYTICS_URL");
    if (!url.empty()) {
        const auto batch =
            static_cast<size_t>(NumberOr(settings.Get("batchSize", "HARNOK_ANALYTICS_BATCH"), 50));
        uploader_ =
            std::make_unique<AnalyticsUploader>(url, engine::DataDir::File("analytics_unsent.jsonl"), batch);
        uploader_->Kick();  // what an earlier run left unsent
    }
    // The file's worker makes each line and hands it on to the uploader's spool.
    AnalyticsUploader* uploader = uploader_.get();
    log_ =
        std::make_unique<AnalyticsLog>(engine::DataDir::File("analytics.jsonl"),
                                       AnalyticsLog::kDefaultMaxBytes, [uploader](const std::string& line) {
                                           if (uploader) uploader->Enqueue(line);
                                       });
}

void AnalyticsMgr::OnDestroy() {
    if (Inst == this) Inst = nullptr;
    log_.reset();  // first: its worker hands lines to the uploader
    uploader_.reset();
}

void AnalyticsMgr::Update() {
    const float dt = engine().clock().unscaledDeltaTime();
    sinceWrite_ += dt;
    if (sinceWrite_ >= kWriteInterval) {
        sinceWrite_ = 0;
        log_->Kick();
    }
    if (!uploader_) return;
    sinceUpload_ += dt;
    if (sinceUpload_ < uploadInterval_) return;
    sinceUpload_ = 0;
    uploader_->Kick();
}

void AnalyticsMgr::Flush() {
    if (log_) log_->Flush();  // before the uploader: its worker feeds the spool
    if (uploader_) uploader_->WaitIdle();
}

void AnalyticsMgr::SendAnalyticsEvt(const std::string& name, Properties map) {
    if (Inst) Inst->Send(name, std::move(map));
}

void AnalyticsMgr::Send(const std::string& name, Properties map) {
    map["ClientVersion"] = std::to_string(Quellin::Global::DEFINE::APP_VERSION_ANDROID);
    map["ClientGroup"] = std::to_string(Quellin::Global::GLOBAL::iClientGroup);
    map["ElapsedTime"] = FloatText(engine().clock().unscaledTime());
    // Only the queue push happens here; the line is made on the file's worker, which hands it on to
    // the uploader.
    log_->Append(AnalyticsLog::Event{name, core::WallClock::CurrentNow(), std::move(map)});
}

}  // namespace Quellin::Manager
