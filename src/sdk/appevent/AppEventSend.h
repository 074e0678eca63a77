#pragma once
// One entry of the app event queue, and the restore file that mirrors the whole queue:
//   [{"Idx": 1, "EventData": {…body…}, "EventParam": [...] or null}, …]
#include <string>
#include <string_view>
#include <vector>

#include "sdk/appevent/AppEventData.h"

namespace Tarvik::AppEvent {

struct AppEventSend {
    int Idx = 0;
    AppEventData EventData;
    EvParams EventParam;

    std::string ToText() const { return EventData.ToText(); }  // the request body

    bool operator==(const AppEventSend&) const = default;
};

struct AppEventRes {
    std::string Status;
    std::string Error;
};

class RestoreQueue {
public:
    static std::string Write(const std::vector<AppEventSend>& queue);
    // The entries of a restore file. `readable` is false when the text is not a JSON array at all;
    // entries that are not queue entries are counted in `skipped` and left out, the rest are kept.
    static std::vector<AppEventSend> Read(std::string_view text, bool& readable, int& skipped);
};

}  // namespace Tarvik::AppEvent
