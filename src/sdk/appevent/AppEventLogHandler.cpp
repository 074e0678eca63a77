/*
 * Forwards messages to the core log, plain ones at debug level and LogErr ones at error level,
 * with the handler's prefix in front.
 */
#include "sdk/appevent/AppEventLogHandler.h"

#include "core/log/Log.h"

namespace Prj::Util {

void AppEventLogHandler::Log(std::string_view msg) {
    core::Log::Debug(_prifix + std::string(msg));
}

void AppEventLogHandler::Log(std::string_view format, std::initializer_list<std::string_view> args) {
    // The prefix is joined after formatting, so a "{0}" inside the prefix itself would stay as
    // text.
    core::Log::Debug(_prifix + TarvikSDK::Core::FormatPositional(format, args));
}

void AppEventLogHandler::LogErr(std::string_view msg) {
    core::Log::Error(_prifix + std::string(msg));
}

void AppEventLogHandler::LogErr(std::string_view format, std::initializer_list<std::string_view> args) {
    core::Log::Error(_prifix + TarvikSDK::Core::FormatPositional(format, args));
}

}  // namespace Prj::Util
