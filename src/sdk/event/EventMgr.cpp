/*
 * Keeps one callback list per event type and calls it with an untyped event pointer, in
 * registration order.
 */
#include "sdk/event/EventMgr.h"

#include <algorithm>

namespace Tarvik::Event {

EventMgr& EventMgr::Instance() {
    static EventMgr bus;
    return bus;
}

// Creates an empty entry for an unknown type, so unregistering can add one too.
EventMgr::EventInfo& EventMgr::Entry(std::type_index type) {
    return _eventTable[type];
}

void EventMgr::RegisterEvent(std::type_index type, const AnyCallback& callback) {
    if (!callback) return;
    auto& list = Entry(type).Callback;
    std::erase(list, callback);
    list.push_back(callback);
}

void EventMgr::UnregisterEvent(std::type_index type, const AnyCallback& callback) {
    if (!callback) return;
    std::erase(Entry(type).Callback, callback);
}

void EventMgr::Fire(std::type_index type, const void* event) {
    // Looks up with find, so firing a type nobody registered adds no entry.
    const auto it = _eventTable.find(type);
    if (it == _eventTable.end() || it->second.Callback.empty()) return;
    // The copy keeps the loop valid when a callback changes the list. A callback unregistered by
    // an earlier one is still called in this round.
    const std::vector<AnyCallback> snapshot = it->second.Callback;
    for (const auto& callback : snapshot) (*callback)(event);
}

}  // namespace Tarvik::Event
