/*
 * Expands positional placeholders in one pass from left to right, copying through whatever is not
 * a complete placeholder with a matching argument.
 */
#include "sdk/core/ITarvikLog.h"

#include <cctype>

namespace TarvikSDK::Core {

std::string FormatPositional(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 32);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            // For "a{1}b" with the arguments x and y, j stops on the closing brace with n = 1, y
            // is appended and i jumps to the brace, giving "ayb". Inserted text is not scanned
            // again, so braces inside an argument stay as they are.
            size_t j = i + 1, n = 0;
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])))
                n = n * 10 + static_cast<size_t>(format[j++] - '0');
            if (j > i + 1 && j < format.size() && format[j] == '}' && n < args.size()) {
                out += *(args.begin() + n);
                i = j;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace TarvikSDK::Core
