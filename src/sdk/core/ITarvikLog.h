#pragma once
// The log sink the support library's reporters write to. The format forms take positional
// placeholders "{0}", "{1}", … (see FormatPositional).
#include <initializer_list>
#include <string>
#include <string_view>

namespace TarvikSDK::Core {

class ITarvikLog {
public:
    virtual ~ITarvikLog() = default;
    virtual void Log(std::string_view msg) = 0;
    virtual void Log(std::string_view format, std::initializer_list<std::string_view> args) = 0;
    virtual void LogErr(std::string_view msg) = 0;
    virtual void LogErr(std::string_view format, std::initializer_list<std::string_view> args) = 0;
};

// Replaces each "{n}" by the n-th argument; a placeholder without an argument stays as written.
std::string FormatPositional(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace TarvikSDK::Core
