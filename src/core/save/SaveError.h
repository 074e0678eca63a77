#pragma once
// The one failure of the save store: a key that is missing or holds another type, a value that cannot
// be decoded, or a file SQLite cannot read or write. The load's guard catches it by this type.
#include <stdexcept>
#include <string>

namespace core {

class SaveError : public std::runtime_error {
public:
    explicit SaveError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace core
