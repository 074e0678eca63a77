#pragma once
// A typed publish/subscribe bus: a publisher fires a plain event object and every callback registered
// for that object's exact type hears it at once, on the publisher's thread. No queue, no history.
//
//   auto onShow = Tarvik::Event::EventCallback<ShowBannerEvent>([](const ShowBannerEvent&) { ... });
//   EventMgr::Instance().RegisterEvent(onShow);
//   EventMgr::Instance().Fire(ShowBannerEvent{});
//
// A callback is a handle with an identity (copies are the same callback), so it can be registered once,
// moved to the end by registering again, and unregistered.
#include <functional>
#include <memory>
#include <typeindex>

namespace Tarvik::Event {

// The type-erased callback the bus files; compared by identity.
using AnyCallback = std::shared_ptr<const std::function<void(const void*)>>;

template <class T>
class EventCallback {
public:
    EventCallback() = default;  // null: registering or unregistering it does nothing
    template <class F>
    explicit EventCallback(F f)
        : fn_(std::make_shared<const std::function<void(const void*)>>(
              [f = std::move(f)](const void* e) { f(*static_cast<const T*>(e)); })) {}

    const AnyCallback& Erased() const { return fn_; }
    bool operator==(const EventCallback&) const = default;

private:
    AnyCallback fn_;
};

class IEventMgr {
public:
    virtual ~IEventMgr() = default;

    template <class T>
    void RegisterEvent(const EventCallback<T>& callback) {
        RegisterEvent(std::type_index(typeid(T)), callback.Erased());
    }
    template <class T>
    void UnregisterEvent(const EventCallback<T>& callback) {
        UnregisterEvent(std::type_index(typeid(T)), callback.Erased());
    }
    // Delivered to the callbacks filed under the event's exact type (no base-class matching).
    template <class T>
    void Fire(const T& event) {
        Fire(std::type_index(typeid(event)), &event);
    }

    virtual void RegisterEvent(std::type_index type, const AnyCallback& callback) = 0;
    virtual void UnregisterEvent(std::type_index type, const AnyCallback& callback) = 0;
    virtual void Fire(std::type_index type, const void* event) = 0;
};

}  // namespace Tarvik::Event
