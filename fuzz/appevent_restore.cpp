// Fuzzes the reader of the app event restore file. Any bytes must read without a crash or an escaping
// exception; what it keeps must write and read back to the same queue.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sdk/appevent/AppEventSend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tarvik::AppEvent::RestoreQueue;
    bool readable = false;
    int skipped = 0;
    const auto queue =
        RestoreQueue::Read(std::string_view(reinterpret_cast<const char*>(data), size), readable, skipped);
    if (!readable && !queue.empty()) std::abort();
    bool again = false;
    int skippedAgain = 0;
    const auto copy = RestoreQueue::Read(RestoreQueue::Write(queue), again, skippedAgain);
    if (!again || skippedAgain != 0 || copy != queue) std::abort();
    return 0;
}
