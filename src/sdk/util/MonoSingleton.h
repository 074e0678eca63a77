#pragma once
// A lazily made behaviour that lives for the whole run: Instance() takes the one found in the loaded
// scenes, else makes a node "<type> (Singleton)" kept across scene loads. Once the application quits or
// the singleton's node is destroyed, Instance() answers null (with a warning) for the rest of the run.
//
//   class AppEventMgr : public Tarvik::Util::MonoSingleton<AppEventMgr> { ... };
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"

namespace Tarvik::Util {

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (m_ShuttingDown) {
            std::string warning = "[Singleton] Instance '";
            warning.append(TypeName()).append("' already destroyed. Returning null.");
            core::Log::Warn(warning);
            return nullptr;
        }
        std::lock_guard lock(m_Lock);
        if (!m_Instance) {
            engine::Engine& e = engine::Engine::Current();
            m_Instance = e.Root().GetBehaviourInChildren<T>();
            if (!m_Instance) {
                std::string name = TypeName();
                name.append(" (Singleton)");
                engine::Node* node = e.CreateNode(std::move(name));
                e.DontDestroyOnLoad(node);
                m_Instance = node->AddBehaviour<T>();
            }
        }
        return m_Instance;
    }

    static bool IsShuttingDown() { return m_ShuttingDown; }
    // A new engine in the same process (tests) starts from no instance again.
    static void ResetForTests() {
        m_ShuttingDown = false;
        m_Instance = nullptr;
    }

    void OnApplicationQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override { m_ShuttingDown = true; }

    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

private:
    static inline bool m_ShuttingDown = false;
    static inline std::mutex m_Lock;
    static inline T* m_Instance = nullptr;
};

}  // namespace Tarvik::Util
