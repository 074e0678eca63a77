#pragma once
// Adds the common properties to every analytics event and records it: one JSON line per event in
// analytics.jsonl in the data directory (AnalyticsLog, written off the frame path), and, when the
// settings name an endpoint, the batched uploader (AnalyticsUploader), kicked every interval of
// unscaled engine time. A line: {"event": name, "time": local date-time, "props": {...}}.
//
// Settings, "analytics" object of assets/config/settings.json (environment overrides in brackets):
//   uploadUrl (HARNOK_ANALYTICS_URL): empty, the default, leaves the uploader off
//   uploadIntervalSeconds (HARNOK_ANALYTICS_INTERVAL): seconds between posts, 30 by default
//   batchSize (HARNOK_ANALYTICS_BATCH): events per post, 50 by default
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Quellin::Manager {

class AnalyticsLog;
class AnalyticsUploader;

class AnalyticsMgr final : public engine::Behaviour {
public:
    using Properties = std::map<std::string, std::string>;

    static inline AnalyticsMgr* Inst = nullptr;

    AnalyticsMgr();
    ~AnalyticsMgr() override;

    // Fire and forget; without a manager the event is dropped.
    static void SendAnalyticsEvt(const std::string& name, Properties map);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Waits until every event so far is in the file and the uploader is idle (tests, benchmarks).
    void Flush();
    AnalyticsLog* log() const { return log_.get(); }
    AnalyticsUploader* uploader() const { return uploader_.get(); }

private:
    void Send(const std::string& name, Properties map);

    std::unique_ptr<AnalyticsLog> log_;
    std::unique_ptr<AnalyticsUploader> uploader_;
    static constexpr double kWriteInterval = 0.25;  // seconds between the file's writes
    double uploadInterval_ = 30;
    double sinceUpload_ = 0;
    double sinceWrite_ = 0;
};

}  // namespace Quellin::Manager
