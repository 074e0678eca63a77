/*
 * Queues scene loads and turns at most one per call into the live scene, in request order.
 * LoadSceneAsync only records the name and frame; ActivatePending builds the tree and reports the
 * outcome through the record the caller shares.
 */
#include "engine/scene/SceneManager.h"

#include "core/log/Log.h"
#include "engine/Engine.h"

namespace engine {

namespace {
struct PendingLoad : SceneLoad {
    uint64_t requestedFrame = 0;
};
}  // namespace

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<PendingLoad>();
    load->name = std::string(name);
    load->progress = 0;
    // A request made in frame 10 is held while the count is 10 and can activate from 11 on.
    load->requestedFrame = engine_.clock().frameCount();
    pending_.push_back(load);
    return load;
}

void SceneManager::ActivatePending() {
    if (pending_.empty()) return;
    auto* load = static_cast<PendingLoad*>(pending_.front().get());
    // Asked for during this frame (or before the first one): activates on a later frame.
    if (load->requestedFrame >= engine_.clock().frameCount()) return;
    // Keeps the record alive past pop_front, since load is a raw pointer and the caller may have
    // dropped its own.
    std::shared_ptr<SceneLoad> keep = pending_.front();
    pending_.pop_front();
    std::unique_ptr<Node> tree = engine_.templates().Build("Scenes/" + load->name);
    if (!tree) {
        core::Log::Error("scene '" + load->name + "' cannot be loaded; staying in '" + activeName_ + "'");
        load->failed = true;
        load->isDone = true;
        load->progress = 1;
        return;
    }
    activeName_ = load->name;
    core::Log::Info("scene activated: " + load->name);
    engine_.NotifySceneSwap(std::move(tree), load->name);
    load->progress = 1;
    load->isDone = true;
    if (onSceneActivated) onSceneActivated(activeName_);
}

}  // namespace engine
