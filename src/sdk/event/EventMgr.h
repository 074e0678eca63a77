#pragma once
// The process-wide event bus (see IEventMgr.h). Instance() is the one shared bus, made on first use and
// never reset; its table only grows. Main thread only: nothing here locks.
#include <unordered_map>
#include <vector>

#include "sdk/event/IEventMgr.h"

namespace Tarvik::Event {

class EventMgr final : public IEventMgr {
public:
    static EventMgr& Instance();

    struct EventInfo {
        std::vector<AnyCallback> Callback;  // in calling order
    };

    using IEventMgr::Fire;
    using IEventMgr::RegisterEvent;
    using IEventMgr::UnregisterEvent;
    // A callback is held at most once; registering it again moves it to the end.
    void RegisterEvent(std::type_index type, const AnyCallback& callback) override;
    void UnregisterEvent(std::type_index type, const AnyCallback& callback) override;
    // Walks the list as it was when the call began: (un)registering inside a callback affects only
    // later fires.
    void Fire(std::type_index type, const void* event) override;

    size_t EntryCount() const { return _eventTable.size(); }

private:
    EventMgr() = default;
    EventInfo& Entry(std::type_index type);

    std::unordered_map<std::type_index, EventInfo> _eventTable;
};

}  // namespace Tarvik::Event
