#pragma once
// A flag of a node that counts as a part when set (raycastTarget: an input taker), telling its node
// when it flips, as CountedPart does for the optional parts.
#include "engine/scene/PartCount.h"

namespace engine {

template <PartCount kCount>
class CountedFlag {
public:
    explicit CountedFlag(Node& owner) : owner_(owner) {}
    CountedFlag(const CountedFlag&) = delete;
    // Copies the value only: the owner stays.
    CountedFlag& operator=(const CountedFlag& other) { return *this = other.value_; }
    CountedFlag& operator=(bool value) {
        if (value != value_) NotePartChange(owner_, kCount, value ? 1 : -1);
        value_ = value;
        return *this;
    }
    operator bool() const { return value_; }

private:
    Node& owner_;
    bool value_ = false;
};

}  // namespace engine
