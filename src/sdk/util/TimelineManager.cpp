/*
 * Keeps a table of time spans by id, stamping starts and ends with milliseconds counted from the
 * manager's construction. Every stamp goes through Now, which subtracts the tick saved by the
 * constructor. The print calls turn entries into text for the debug log, and the two that list
 * several spans go through one sorted view of the table.
 */
#include "sdk/util/TimelineManager.h"

#include <algorithm>
#include <sstream>

#include "core/log/Log.h"
#include "engine/Engine.h"

namespace Tarvik::Util {

namespace {

// Without a current engine the tick is 0, so a manager can be constructed before one exists.
uint32_t EngineMillis() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? static_cast<uint32_t>(e->clock().RealMicros() / 1000) : 0u;
}

}  // namespace

TimelineManager::TimelineManager() : TimelineManager(EngineMillis) {}

// ticks_ is declared before _startTime, so it is already set when Tick() calls it here; swapping
// the declarations would break this.
TimelineManager::TimelineManager(TickSource ticks) : ticks_(std::move(ticks)), _startTime(Tick()) {}

int32_t TimelineManager::Tick() const {
    // Dropping the top bit keeps the signed result from going negative: 0x80000005 becomes 5.
    return static_cast<int32_t>(ticks_() & 0x7FFFFFFFu);
}

void TimelineManager::StartTimeline(const std::string& id, const std::vector<std::string>& tags) {
    if (_disable) return;
    // Starting a known id again reuses its entry and overwrites the tags and both times.
    Timeline& t = _timelineTable[id];
    t.Id = id;
    t.Tags = tags;
    t.EndTime = 0;
    t.StartTime = Now();
}

void TimelineManager::EndTimeline(const std::string& id) {
    if (_disable) return;
    if (auto it = _timelineTable.find(id); it != _timelineTable.end()) it->second.EndTime = Now();
}

bool TimelineManager::IsRunning(const std::string& id) const {
    const auto it = _timelineTable.find(id);
    return it != _timelineTable.end() && it->second.StartTime > 0 && it->second.EndTime == 0;
}

int32_t TimelineManager::GetStartTime(const std::string& id) const {
    const auto it = _timelineTable.find(id);
    return it == _timelineTable.end() ? -1 : it->second.StartTime;
}

int32_t TimelineManager::GetEndTime(const std::string& id) const {
    const auto it = _timelineTable.find(id);
    return it == _timelineTable.end() ? -1 : it->second.EndTime;
}

int32_t TimelineManager::GetElapsedTime(const std::string& id) const {
    const auto it = _timelineTable.find(id);
    return it == _timelineTable.end() ? -1 : it->second.GetElapsedTime();
}

std::string TimelineManager::Text(const Timeline& t) {
    std::ostringstream out;
    out << '[' << t.Id << "]\nElapsedTime: " << static_cast<double>(t.GetElapsedTime()) / 1000.0
        << " secs\nStartTime: " << t.StartTime << "\nEndTime: " << t.EndTime;
    return out.str();
}

void TimelineManager::PrintTimeline(const std::string& id) {
    const auto it = _timelineTable.find(id);
    if (it == _timelineTable.end()) return;
    // Printing a span that has not ended also ends it, and that end time stays in the table.
    if (it->second.EndTime == 0) it->second.EndTime = Now();
    core::Log::Debug(Text(it->second));
}

// The pointers refer to table entries, so they must not be kept past a Clear. Spans with equal
// start times stay in id order, because the map is walked in that order and the sort is stable.
std::vector<const TimelineManager::Timeline*> TimelineManager::SortedByStart() const {
    std::vector<const Timeline*> list;
    for (const auto& [id, t] : _timelineTable) list.push_back(&t);
    std::stable_sort(list.begin(), list.end(),
                     [](const Timeline* a, const Timeline* b) { return a->StartTime < b->StartTime; });
    return list;
}

void TimelineManager::PrintTimelineByTags(const std::vector<std::string>& tags) {
    std::string text;
    for (const Timeline* t : SortedByStart()) {
        // A span must carry all the given tags; an empty tag list therefore matches every span.
        const bool all = std::all_of(tags.begin(), tags.end(), [t](const std::string& tag) {
            return std::find(t->Tags.begin(), t->Tags.end(), tag) != t->Tags.end();
        });
        if (all) text += Text(*t) + "\n\n";
    }
    core::Log::Debug(text.empty() ? "Couldn't get proper timelines with the tags." : text);
}

void TimelineManager::PrintAllTimeline() {
    std::string text;
    for (const Timeline* t : SortedByStart()) text += Text(*t) + "\n";
    core::Log::Debug(text);
}

}  // namespace Tarvik::Util
