#pragma once
// A weak reference to a node or behaviour: reads null once the object is destroyed, so that code holding
// on to a popup or a floating label can ask whether it is still there instead of touching freed memory.
#include <memory>

namespace engine {

// Objects hand out a token whose lifetime is theirs.
using LifeToken = std::shared_ptr<const char>;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->Life() : LifeToken{}) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const char> life_;
};

}  // namespace engine
