#pragma once
// Timelines measured on a millisecond tick masked to 31 bits (never negative; a wrap during a span
// gives a negative span, uncorrected). Times are milliseconds since the manager was made. The tick
// comes from the engine's unscaled clock unless a source is given (tests).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/util/ITimelineManager.h"

namespace Tarvik::Util {

class TimelineManager final : public ITimelineManager {
public:
    using TickSource = std::function<uint32_t()>;  // milliseconds; masked here

    struct Timeline {
        std::string Id;
        int32_t StartTime = 0;
        int32_t EndTime = 0;  // 0: not ended
        std::vector<std::string> Tags;
        int32_t GetElapsedTime() const { return EndTime - StartTime; }
    };

    TimelineManager();
    explicit TimelineManager(TickSource ticks);

    void DisableTimeline() override { _disable = true; }
    bool IsDisabled() const override { return _disable; }
    void StartTimeline(const std::string& id, const std::vector<std::string>& tags) override;
    void EndTimeline(const std::string& id) override;
    bool DoesExist(const std::string& id) const override { return _timelineTable.contains(id); }
    bool IsRunning(const std::string& id) const override;
    int32_t GetStartTime(const std::string& id) const override;
    int32_t GetEndTime(const std::string& id) const override;
    int32_t GetElapsedTime(const std::string& id) const override;
    void PrintTimeline(const std::string& id) override;
    void PrintTimelineByTags(const std::vector<std::string>& tags) override;
    void PrintAllTimeline() override;
    void Clear() override { _timelineTable.clear(); }

    static std::string Text(const Timeline& timeline);

private:
    int32_t Tick() const;
    int32_t Now() const { return Tick() - _startTime; }
    std::vector<const Timeline*> SortedByStart() const;

    TickSource ticks_;
    std::map<std::string, Timeline> _timelineTable;
    int32_t _startTime = 0;
    bool _disable = false;
};

}  // namespace Tarvik::Util
