/*
 * Takes a scene name from the template and loads that scene when its handler fires.
 */
#include "sdk/util/LoadExamples.h"

#include "engine/Engine.h"
#include "engine/template/Binder.h"

namespace Tarvik::Util {

void LoadExamples::Bind(engine::Binder& binder) {
    binder.BindValue("level", level);
}

void LoadExamples::Awake() {
    // The lambda reads level when it runs, so later changes count.
    RegisterHandler("LoadExample", [this] { LoadExample(level); });
}

void LoadExamples::LoadExample(const std::string& sceneName) {
    engine().scenes().LoadSceneAsync(sceneName);
}

}  // namespace Tarvik::Util
