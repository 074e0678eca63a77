#pragma once
// An optional part of a node (button, scroll view, animator) that tells its node when it comes or
// goes: the node keeps counts of such parts below it (PartCount.h). Reads and writes look as they do
// on std::optional, so every writer keeps the counts right without knowing of them.
#include <optional>
#include <utility>

#include "engine/scene/PartCount.h"

namespace engine {

template <class T, PartCount kCount>
class CountedPart {
public:
    explicit CountedPart(Node& owner) : owner_(owner) {}
    CountedPart(const CountedPart&) = delete;
    // Copies the value only: the owner stays.
    CountedPart& operator=(const CountedPart& other) { return Assign(other.value_); }
    CountedPart& operator=(const std::optional<T>& value) { return Assign(value); }
    CountedPart& operator=(T value) {
        const bool had = value_.has_value();
        value_ = std::move(value);
        return Changed(had);
    }
    CountedPart& operator=(std::nullopt_t) {
        reset();
        return *this;
    }
    template <class... Args>
    T& emplace(Args&&... args) {
        const bool had = value_.has_value();
        value_.emplace(std::forward<Args>(args)...);
        Changed(had);
        return *value_;
    }
    void reset() {
        const bool had = value_.has_value();
        value_.reset();
        Changed(had);
    }

    bool has_value() const { return value_.has_value(); }
    explicit operator bool() const { return value_.has_value(); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T& value() { return value_.value(); }
    const T& value() const { return value_.value(); }
    template <class U>
    T value_or(U&& fallback) const {
        return value_.value_or(std::forward<U>(fallback));
    }

private:
    CountedPart& Assign(const std::optional<T>& value) {
        const bool had = value_.has_value();
        value_ = value;
        return Changed(had);
    }
    CountedPart& Changed(bool had) {
        if (had != value_.has_value()) NotePartChange(owner_, kCount, had ? -1 : 1);
        return *this;
    }

    Node& owner_;
    std::optional<T> value_;
};

}  // namespace engine
