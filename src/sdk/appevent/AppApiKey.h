#pragma once
// The API keys of one app on the event server.
#include <string>

#include "core/state/DEFINE.h"

namespace Tarvik::AppEvent {

struct AppApiKey {
    std::string AppPackageName;
    std::string ApiKeyAos;  // Android
    std::string ApiKeyIOS;  // iOS (and every other platform)

    // The Android key on Android, the iOS key elsewhere.
    const std::string& GetPlatformApiKey() const {
        using Quellin::Global::DEFINE;
        return DEFINE::PLATFORM == DEFINE::VERSION::ANDROID ? ApiKeyAos : ApiKeyIOS;
    }
};

}  // namespace Tarvik::AppEvent
