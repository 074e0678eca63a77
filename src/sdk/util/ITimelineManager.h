/*
 * Spans are keyed by id: a start opens one, an end closes it, and the getters and print calls find
 * it by the same id.
 */
#pragma once
// A stopwatch register: named, tagged time spans in milliseconds, printed to the debug log.
#include <cstdint>
#include <string>
#include <vector>

namespace Tarvik::Util {

class ITimelineManager {
public:
    virtual ~ITimelineManager() = default;

    // The interface has no call to enable it again; TimelineManager then ignores starts and ends
    // but still answers queries.
    virtual void DisableTimeline() = 0;
    virtual bool IsDisabled() const = 0;
    virtual void StartTimeline(const std::string& id, const std::vector<std::string>& tags) = 0;
    virtual void EndTimeline(const std::string& id) = 0;
    virtual bool DoesExist(const std::string& id) const = 0;
    virtual bool IsRunning(const std::string& id) const = 0;
    // TimelineManager answers -1 for an unknown id.
    virtual int32_t GetStartTime(const std::string& id) const = 0;
    virtual int32_t GetEndTime(const std::string& id) const = 0;
    virtual int32_t GetElapsedTime(const std::string& id) const = 0;
    virtual void PrintTimeline(const std::string& id) = 0;
    virtual void PrintTimelineByTags(const std::vector<std::string>& tags) = 0;
    virtual void PrintAllTimeline() = 0;
    virtual void Clear() = 0;
};

}  // namespace Tarvik::Util
