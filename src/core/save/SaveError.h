#pragma once
// The one failure of the save store: a key that is missing or holds another type, a value that cannot
// be decoded, or a file SQLite cannot read or write. The load's guard catches it by this type; its kind
// says whether one value is bad (the rest of the file still reads), the file itself is, or the file is
// only held by someone else or cannot be written.
#include <stdexcept>
#include <string>

namespace core {

class SaveError : public std::runtime_error {
public:
    enum class Kind {
        Value,     // a missing, mistyped or undecodable value: the other keys are still good
        File,      // the file is not a database, is damaged or cannot be read
        Locked,    // another connection holds the file: worth waiting for
        ReadOnly,  // the file or its folder cannot be written: it still reads
    };
    explicit SaveError(const std::string& message, Kind kind = Kind::Value)
        : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace core
