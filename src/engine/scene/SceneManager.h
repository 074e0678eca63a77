#pragma once
// Scenes by name: a scene is the template "Scenes/<name>" (assets/Scenes/<name>.json) plus the
// behaviours its nodes carry. LoadSceneAsync activates the scene at the start of a later frame: the old
// scene's nodes get OnDisable/OnDestroy and go, nodes kept with Engine::DontDestroyOnLoad stay, the new
// scene wakes and its behaviours start in that frame's update stage. One load activates per frame.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class Node;

struct SceneLoad {
    std::string name;
    float progress = 0;  // 0 until activation, 1 after (0.9 while waiting for activation)
    bool isDone = false;
    bool failed = false;  // the scene's template could not be made; the old scene stays
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);

    std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
    const std::string& ActiveSceneName() const { return activeName_; }
    // Called after each activation with the new scene's name.
    std::function<void(const std::string&)> onSceneActivated;

    // Engine stage at the start of a frame.
    void ActivatePending();
    bool HasPending() const { return !pending_.empty(); }

private:
    Engine& engine_;
    std::deque<std::shared_ptr<SceneLoad>> pending_;
    std::string activeName_;
};

}  // namespace engine
