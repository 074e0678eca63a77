#pragma once
// The device's unique identifier on the desktop: 32 random hexadecimal digits made at the first start
// and kept in the data directory as "device-id". It names this installation only; nothing about the
// machine or the player goes into it.
#include <string>

namespace engine {

class DeviceId {
public:
    // The kept identifier; made and kept when there is none (or the kept one is not 32 hex digits).
    // When the data directory cannot be written the identifier lasts for this run only (one log line).
    static std::string Get();
    static constexpr const char* kFileName = "device-id";
};

}  // namespace engine
