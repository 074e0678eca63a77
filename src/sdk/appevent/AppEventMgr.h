#pragma once
// Reports named app events to the publisher's event server: queued, sent one at a time in order over an
// HTTP PUT, retried after 3, 6, 9, … seconds while sending fails, and mirrored to the restore file
// "AppEventRestore.json" in the data directory so that what is not delivered yet is sent at the next
// launch (rewritten at the end of every frame that changed the queue). The one instance lives on its own node
// that survives scene changes, made on first use; its send routine runs there, so waiting and retrying
// advance with the engine's frames.
//
//   AppEventMgr::Initialize(engine::DeviceId::Get(), std::make_shared<Prj::Util::AppEventLogHandler>());
//
// Bounds: the queue (and so the restore file) keeps at most kMaxQueue events; past that the oldest event
// not being sent is dropped with an error line, so a server that never answers cannot grow the file
// without end. A restore file that cannot be read is kept aside (".damaged-<time>") and the reporter
// starts with what it could read.
//
// Contents: 1. the public operations, 2. the state, 3. sending and the restore file.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "sdk/appevent/AppConfig.h"
#include "sdk/appevent/AppEventSend.h"
#include "sdk/appevent/HttpPut.h"
#include "sdk/core/ITarvikLog.h"

namespace Tarvik::AppEvent {

class AppEventMgr : public engine::Behaviour {
public:
    static constexpr size_t kMaxQueue = 1000;

    // --- 1. Public operations (each on the one instance) ------------------------------------------------
    static void Initialize(const std::string& userId, std::shared_ptr<TarvikSDK::Core::ITarvikLog> log);
    static void Event(const std::string& eventName, EvParams eventParam = std::nullopt);
    static void SessionStartEvent(const std::string& userId, EvParams eventParam = std::nullopt);
    static void LevelStartEvent(EvParams eventParam = std::nullopt);
    static void LevelClearEvent(EvParams eventParam = std::nullopt);
    static void LevelFailEvent(EvParams eventParam = std::nullopt);
    static void PurchaseEvent(EvParams eventParam = std::nullopt);
    static std::string GetUserId();

    // The instance, made on its own lasting node at first use; nullptr when no engine runs.
    static AppEventMgr* Instance();
    static AppEventMgr* InstanceOrNull() { return inst_; }

    // Where the next initialisation reads its settings (nothing: the settings file) and what sends
    // (the game gives the desktop's HTTP client at start-up; tests give a scripted one).
    static void UseSettings(std::optional<AppEventSettings> settings) {
        settingsOverride_ = std::move(settings);
    }
    static void UseTransport(std::shared_ptr<IHttpPut> transport) {
        transportOverride_ = std::move(transport);
    }

    // --- 2. State -----------------------------------------------------------------------------------------
    std::unique_ptr<AppConfig> _config;
    std::shared_ptr<TarvikSDK::Core::ITarvikLog> _tarvikLog;
    std::string _userId;
    int _netIdx = 0;
    int _retryCnt = 0;
    bool _isSending = false;
    std::vector<AppEventSend> _sendDataList;

    void OnDestroy() override;

private:
    // --- 3. Sending and the restore file ------------------------------------------------------------------
    void DoInitialize(const std::string& userId, std::shared_ptr<TarvikSDK::Core::ITarvikLog> log);
    void logEvent(const std::string& eventName, EvParams params);
    void StartSending();
    engine::Routine SendRoutine(AppEventSend entry);
    void Restore();
    void SaveRestore();
    engine::Routine WriteRestoreAtEndOfFrame();
    void WriteRestoreNow();
    void Log(std::string_view msg) const;
    void Log(std::string_view format, std::initializer_list<std::string_view> args) const;
    void LogErr(std::string_view msg) const;

    std::filesystem::path restorePath_;
    std::string deviceId_;
    bool restorePending_ = false;
    bool toldNoServer_ = false;
    std::shared_ptr<IHttpPut> transport_;

    static inline AppEventMgr* inst_ = nullptr;
    static inline std::optional<AppEventSettings> settingsOverride_;
    static inline std::shared_ptr<IHttpPut> transportOverride_;
};

}  // namespace Tarvik::AppEvent
