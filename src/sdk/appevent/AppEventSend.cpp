/*
 * Turns the event queue into JSON text and back, keeping the entries in queue order so that
 * restored events are sent in the order they were logged.
 */
#include "sdk/appevent/AppEventSend.h"

#include <limits>

namespace Tarvik::AppEvent {

std::string RestoreQueue::Write(const std::vector<AppEventSend>& queue) {
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const AppEventSend& e : queue) {
        nlohmann::ordered_json j;
        j["Idx"] = e.Idx;
        j["EventData"] = e.EventData.ToJson();
        j["EventParam"] = ParamsToJson(e.EventParam);
        a.push_back(std::move(j));
    }
    return a.dump();
}

std::vector<AppEventSend> RestoreQueue::Read(std::string_view text, bool& readable, int& skipped) {
    std::vector<AppEventSend> out;
    skipped = 0;
    // With exceptions turned off, malformed text gives a discarded value, which is not an array
    // and so ends as unreadable. An empty array is readable and gives no entries.
    const nlohmann::json a = nlohmann::json::parse(text, nullptr, false);
    readable = a.is_array();
    if (!readable) return out;
    for (const auto& j : a) {
        std::optional<AppEventData> data;
        if (j.is_object() && j.contains("EventData")) data = AppEventData::FromJson(j["EventData"]);
        // Only EventData is required. In an array holding the number 5 and one good entry, the 5
        // raises `skipped` to 1 and the good entry is kept.
        if (!data) {
            ++skipped;
            continue;
        }
        AppEventSend e;
        e.EventData = std::move(*data);
        // A missing, non-integer or out-of-range Idx does not cost the entry: 2147483648 fails the
        // range check and Idx stays 0.
        if (auto idx = j.find("Idx"); idx != j.end() && idx->is_number_integer()) {
            const auto v = idx->get<long long>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                e.Idx = static_cast<int>(v);
        }
        if (auto p = j.find("EventParam"); p != j.end()) e.EventParam = ParamsFromJson(*p);
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace Tarvik::AppEvent
