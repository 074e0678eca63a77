/*
 * Carries an event from a static call through the queue to the server. logEvent numbers it, stamps
 * it with user and device, appends it and calls StartSending, which runs SendRoutine on the front
 * entry. _isSending keeps new events from starting a second routine meanwhile, and an ok reply
 * removes the front entry and starts the next. Both paths call SaveRestore, whose file Restore
 * reads back at initialisation. Initialize has to come before the first event, since an event
 * without a config is refused.
 */
#include "sdk/appevent/AppEventMgr.h"

#include <climits>
#include <cstdio>
#include <filesystem>

#include "core/log/Log.h"
#include "core/time/WallClock.h"
#include "engine/Engine.h"
#include "engine/files/DataDir.h"
#include "engine/files/DeviceId.h"
#include "engine/files/Files.h"
#include "engine/files/SettingsSection.h"
#include "engine/scene/Node.h"
#include "sdk/appevent/AppEventConst.h"

namespace Tarvik::AppEvent {

// --- 1. Public operations ------------------------------------------------------------------------------

AppEventMgr* AppEventMgr::Instance() {
    if (inst_) return inst_;
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) {
        // Goes straight to the core log, because the _tarvikLog sink belongs to an instance and
        // there is none here.
        core::Log::Error("AppEventMgr / no engine runs: app events are not reported");
        return nullptr;
    }
    engine::Node* node = e->CreateNode("AppEventMgr");
    e->DontDestroyOnLoad(node);
    inst_ = node->AddBehaviour<AppEventMgr>();
    return inst_;
}

// Does a pending write at once, since the end-of-frame routine may not get to run after this and
// the frame's queue changes would be lost. Clearing inst_ lets the next Instance() call build a
// new node instead of returning a dangling pointer.
void AppEventMgr::OnDestroy() {
    if (restorePending_) WriteRestoreNow();
    if (inst_ == this) inst_ = nullptr;
}

void AppEventMgr::Initialize(const std::string& userId, std::shared_ptr<TarvikSDK::Core::ITarvikLog> log) {
    if (AppEventMgr* m = Instance()) m->DoInitialize(userId, std::move(log));
}

void AppEventMgr::Event(const std::string& eventName, EvParams eventParam) {
    if (AppEventMgr* m = Instance()) m->logEvent(eventName, std::move(eventParam));
}

void AppEventMgr::SessionStartEvent(const std::string& userId, EvParams eventParam) {
    if (AppEventMgr* m = Instance()) {
        // Set before logging so that the session event already carries the new user. Entries
        // queued earlier keep the user they were built with.
        m->_userId = userId;
        m->logEvent(AppEventConst::SessionStart, std::move(eventParam));
    }
}

void AppEventMgr::LevelStartEvent(EvParams p) {
    Event(AppEventConst::LevelStart, std::move(p));
}
void AppEventMgr::LevelClearEvent(EvParams p) {
    Event(AppEventConst::LevelClear, std::move(p));
}
void AppEventMgr::LevelFailEvent(EvParams p) {
    Event(AppEventConst::LevelFail, std::move(p));
}
void AppEventMgr::PurchaseEvent(EvParams p) {
    Event(AppEventConst::Purchase, std::move(p));
}

// Reads inst_ directly, so asking for the user does not create the node; without an instance the
// answer is an empty string.
std::string AppEventMgr::GetUserId() {
    return inst_ ? inst_->_userId : std::string();
}

// --- 2. Initialisation and reporting ---------------------------------------------------------------------

void AppEventMgr::DoInitialize(const std::string& userId, std::shared_ptr<TarvikSDK::Core::ITarvikLog> log) {
    // The first non-null sink stays for the life of the instance; a sink passed to a later
    // initialisation is ignored.
    if (log && !_tarvikLog) _tarvikLog = std::move(log);
    Log("initialize()");
    _userId = userId;
    // Has to be in place before Restore, which may reach StartSending, and that reads _config
    // without a null check.
    _config = std::make_unique<AppConfig>(
        settingsOverride_ ? *settingsOverride_
                          : AppEventSettings::Load(engine::SettingsSection::DefaultFile()));
    _isSending = false;
    restorePath_ = AppConfig::GetRestoreFilePath(engine::DataDir::Current());
    if (deviceId_.empty()) deviceId_ = engine::DeviceId::Get();
    // Restore replaces the whole queue with the file's entries, so it runs before the session
    // start event is appended; the other way round that event would be overwritten. With an empty
    // user no session start is logged.
    Restore();
    if (!userId.empty()) logEvent(AppEventConst::SessionStart, std::nullopt);
}

void AppEventMgr::logEvent(const std::string& eventName, EvParams params) {
    Log("logEvent() / EventName: {0}", {eventName});
    Log("SentEvent: " + eventName);
    if (eventName.empty()) {
        LogErr("EventName is Empty!");
        return;
    }
    // _config is null until DoInitialize has run. An event refused here is not queued, so it is
    // not sent later either.
    if (!_config || _config->GetApiKey().empty()) {
        LogErr("Config is Null or ApiKey is Empty!");
        return;
    }
    // Wraps from INT_MAX to 1, which avoids signed overflow.
    _netIdx = _netIdx == INT_MAX ? 1 : _netIdx + 1;
    AppEventSend entry;
    entry.Idx = _netIdx;
    // EventData copies the parameters before the next statement moves them; swapped, the request
    // body would be built from moved-from parameters.
    entry.EventData = AppEventData{eventName, _userId, deviceId_, params};
    entry.EventParam = std::move(params);
    _sendDataList.push_back(std::move(entry));
    // The bound: the oldest event that is not on its way goes first.
    const size_t keepFrom = _isSending ? 1 : 0;
    // With 1000 entries queued and the front one being sent, a new event makes 1001 and the entry
    // at index 1 is dropped. Index 0 has to stay, because SendRoutine erases the front entry on
    // success and would otherwise remove an undelivered one.
    while (_sendDataList.size() > kMaxQueue && _sendDataList.size() > keepFrom) {
        LogErr("queue full (" + std::to_string(kMaxQueue) + "): dropped the oldest event " +
               _sendDataList[keepFrom].EventData.EvName);
        _sendDataList.erase(_sendDataList.begin() + static_cast<std::ptrdiff_t>(keepFrom));
    }
    SaveRestore();
    Log("Push SendData Cnt: " + std::to_string(_sendDataList.size()));
    StartSending();
}

// --- 3. Sending and the restore file ---------------------------------------------------------------------

void AppEventMgr::StartSending() {
    if (_isSending || _sendDataList.empty()) return;
    // With no server configured the events wait in the queue and the restore file for a build that has one.
    if (_config->GetServerUrl().empty()) {
        if (!toldNoServer_) Log("no event server configured: events are kept and sent once one is");
        toldNoServer_ = true;
        return;
    }
    // The shared transport is picked up once and then held, so a later UseTransport does not
    // change this instance. If there is none yet, the next event tries again.
    if (!transport_) transport_ = transportOverride_;
    if (!transport_) {
        LogErr("no transport: events are kept and sent once the game gives one");
        return;
    }
    StartCoroutine("Send", SendRoutine(_sendDataList.front()));
}

// Takes the entry by value: the queue may grow or drop entries while the routine is suspended,
// which would invalidate a reference into it.
engine::Routine AppEventMgr::SendRoutine(AppEventSend entry) {
    _isSending = true;
    const std::string idx = std::to_string(entry.Idx);
    const std::string body = entry.ToText();
    Log("[SendEventIdx {0}, {1}, Send: {2} ", {idx, entry.EventData.EvName, body});
    auto reply = transport_->Put(_config->GetServerUrl(), body,
                                 {{"Content-Type", "application/json"}, {"x-api-key", _config->GetApiKey()}},
                                 _config->TimeoutSeconds());
    while (!reply->IsDone()) co_await engine::NextFrame{};
    Log("[SendEventIdx {0}, {1}, Res: {2} ",
        {idx, entry.EventData.EvName, reply->ok ? reply->body : reply->error});
    if (!reply->ok) {
        // A failed entry stays at the front, so the same one is sent again and the order holds.
        // The wait grows with each failure in a row, the second being twice RetryDuation, and
        // _isSending stays true through it so that new events only queue up.
        ++_retryCnt;
        SaveRestore();
        // Real time: a paused game (time scale 0) still delivers its events.
        co_await engine::WaitForSecondsRealtime(AppConfig::RetryDuation * static_cast<float>(_retryCnt));
        _isSending = false;
        StartSending();
        co_return;
    }
    _retryCnt = 0;
    // The flag has to be cleared and the delivered entry erased before StartSending below: with
    // the flag set it returns at once, and with the entry still in front it would be sent again.
    _isSending = false;
    Log("SendData Cnt: " + std::to_string(_sendDataList.size()));
    if (!_sendDataList.empty()) _sendDataList.erase(_sendDataList.begin());
    SaveRestore();
    StartSending();
}

// A missing file is the normal case with nothing left over and returns silently. A file that
// exists but yields no text leaves `readable` false and is treated like a damaged one.
void AppEventMgr::Restore() {
    if (!engine::Files::Exists(restorePath_)) return;
    Log("Load Restore FilePath : " + restorePath_.string());
    const auto text = engine::Files::ReadText(restorePath_);
    bool readable = false;
    int skipped = 0;
    std::vector<AppEventSend> restored;
    if (text) restored = RestoreQueue::Read(*text, readable, skipped);
    if (!readable || skipped > 0) {
        // Keep what could not be read beside it, untouched, and go on with what could.
        const core::DateTime now = core::WallClock::CurrentNow();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                      now.Hour(), now.Minute(), now.Second());
        const auto aside = restorePath_.string() + ".damaged-" + stamp;
        // The error_code form keeps a failed copy from throwing out of initialisation.
        std::error_code ec;
        std::filesystem::copy_file(restorePath_, aside, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        LogErr("the restore file " + restorePath_.string() +
               (readable ? " has entries that cannot be read (" + std::to_string(skipped) + " left out)"
                         : " cannot be read") +
               "; kept as " + aside);
    }
    // Keeps the newest entries, which are at the end: of 1200 restored, the first 200 go.
    if (restored.size() > kMaxQueue) restored.erase(restored.begin(), restored.end() - kMaxQueue);
    if (restored.empty()) return;
    Log("Restore Cnt: " + std::to_string(restored.size()));
    _sendDataList = std::move(restored);
    StartSending();
}

// The file follows every change of the queue, written once at the end of the frame however many changes
// the frame made (a burst of events rewrites it once, not once per event).
void AppEventMgr::SaveRestore() {
    if (restorePending_) return;
    restorePending_ = true;
    StartCoroutine(WriteRestoreAtEndOfFrame());
}

engine::Routine AppEventMgr::WriteRestoreAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (restorePending_) WriteRestoreNow();
}

// Clears the flag first, so a later change schedules a new write. The whole queue is written even
// when empty, so that delivered events do not come back at the next launch.
void AppEventMgr::WriteRestoreNow() {
    restorePending_ = false;
    Log("SavePath : " + restorePath_.string());
    if (!engine::Files::WriteText(restorePath_, RestoreQueue::Write(_sendDataList)))
        LogErr("the restore file cannot be written; undelivered events last until the game closes");
}

// Without a sink the line is dropped, as in the other two forms below.
void AppEventMgr::Log(std::string_view msg) const {
    if (_tarvikLog) _tarvikLog->Log(msg);
}
void AppEventMgr::Log(std::string_view format, std::initializer_list<std::string_view> args) const {
    if (_tarvikLog) _tarvikLog->Log(format, args);
}
void AppEventMgr::LogErr(std::string_view msg) const {
    if (_tarvikLog) _tarvikLog->LogErr(msg);
}

}  // namespace Tarvik::AppEvent
