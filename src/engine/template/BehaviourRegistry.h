#pragma once
// Behaviour classes by the names templates use ("PopupConfig"). The game registers its classes at
// start-up (explicitly: static registration would be dropped by the linker from a static library).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Behaviour;

// Whether T (or a class between it and Behaviour) declares its own Update / FixedUpdate. An overload
// set, where the member cannot be named alone, counts as declared.
template <class T>
constexpr bool DeclaresUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
    return true;
}
template <class T>
constexpr bool DeclaresFixedUpdate() {
    if constexpr (requires { &T::FixedUpdate; })
        return !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
    return true;
}

class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    template <class T>
    void Register(std::string name) {
        Add(std::move(name), [] {
            std::unique_ptr<Behaviour> b = std::make_unique<T>();
            MarkUpdates(*b, DeclaresUpdate<T>(), DeclaresFixedUpdate<T>());
            return b;
        });
    }
    void Add(std::string name, Factory factory);  // a second registration of a name replaces the first
    bool Contains(std::string_view name) const;
    // nullptr for an unknown name.
    std::unique_ptr<Behaviour> Create(std::string_view name) const;

private:
    static void MarkUpdates(Behaviour& b, bool update, bool fixedUpdate);
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
