#pragma once
// Behaviour classes by the names templates use ("PopupConfig"). The game registers its classes at
// start-up (explicitly: static registration would be dropped by the linker from a static library).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Behaviour;

class BehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<Behaviour>()>;

    template <class T>
    void Register(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); });
    }
    void Add(std::string name, Factory factory);  // a second registration of a name replaces the first
    bool Contains(std::string_view name) const;
    // nullptr for an unknown name.
    std::unique_ptr<Behaviour> Create(std::string_view name) const;

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
