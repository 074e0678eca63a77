#pragma once
// The game's sink for the app event reporter: the debug log, errors to the error level, every line
// prefixed with "AppEventMgr / " (or another prefix, as the test scene uses).
#include <string>

#include "sdk/core/ITarvikLog.h"

namespace Prj::Util {

class AppEventLogHandler : public TarvikSDK::Core::ITarvikLog {
public:
    explicit AppEventLogHandler(std::string prefix = "AppEventMgr / ") : _prifix(std::move(prefix)) {}

    void Log(std::string_view msg) override;
    void Log(std::string_view format, std::initializer_list<std::string_view> args) override;
    void LogErr(std::string_view msg) override;
    void LogErr(std::string_view format, std::initializer_list<std::string_view> args) override;

    std::string _prifix;
};

}  // namespace Prj::Util
