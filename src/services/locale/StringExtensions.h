#pragma once
// The one lookup for texts made in code: the current language's text for a string-table key.
#include <string>
#include <string_view>

namespace Quellin::Manager {

class StringExtensions {
public:
    // The text for `key` (English's, else the key, when the language has none); allocates nothing.
    static const std::string& Localize(std::string_view key);
};

}  // namespace Quellin::Manager
