// Every template under assets/ builds with the game's classes: no unknown behaviour class, no bound
// field that names a missing node or a wrong value, and every button's handler found where a press
// would look for it. Prefabs are built inside the game scene, where the game shows them.
//
// A popup whose class is not built yet opens on the PendingPopup stand-in; that counts as a fault too,
// except for the templates in kPending. The list only shrinks: a pending template that builds cleanly
// fails as well, so that it leaves the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "game/GameBehaviours.h"
#include "game/popup/PendingPopup.h"

namespace {

namespace fs = std::filesystem;
using Quellin::Global::GLOBAL;

// Popups whose class is not built yet, by resource path (none left; a new one may wait here).
const std::set<std::string> kPending = {};

// Files under Prefabs/ that are data read by the game, not templates.
const std::set<std::string> kDataFiles = {"Prefabs/Slide/SlideRows"};

// Look-only pieces: the template that uses them adds the behaviour that answers their buttons (the
// achievement popup adds AchiveObj to each row), so their handlers are checked there.
const std::set<std::string> kWiredByTheirUser = {"Prefabs/Popup/AchiveObj"};

// Resource paths ("Prefabs/Popup/Popup_Config") of every template file under a folder of assets/.
std::vector<std::string> TemplatesUnder(const std::string& folder) {
    const fs::path root = fs::path(HARNOK_ASSET_DIR);
    std::vector<std::string> paths;
    for (const auto& e : fs::recursive_directory_iterator(root / folder))
        if (e.is_regular_file() && e.path().extension() == ".json")
            paths.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The faults of one build: its error and warning lines, and the buttons whose handler is missing.
std::vector<std::string> Faults(engine::Engine& e, const engine::Node* built, const core::LogCapture& log,
                                size_t fromLine, bool checkHandlers = true) {
    std::vector<std::string> faults;
    for (size_t i = fromLine; i < log.Lines().size(); ++i)
        if (log.Lines()[i].level >= core::LogLevel::Warn) faults.push_back(log.Lines()[i].text);
    auto visit = [&](auto& self, const engine::Node& n) -> void {
        if (checkHandlers && n.button && !n.button->onClick.empty() && !e.input().FindHandler(n))
            faults.push_back(n.Path() + ": no handler '" + n.button->onClick + "'");
        for (const auto& b : n.behaviours())
            if (dynamic_cast<const Prj::Popup::PendingPopup*>(b.get()))
                faults.push_back(n.Path() + ": class \"" + b->className() + "\" is not built yet (stand-in)");
        for (const auto& c : n.children()) self(self, *c);
    };
    if (built) visit(visit, *built);
    return faults;
}

// Wakes every part of a built tree, so that behaviours on nodes shown later (slide rows, tabs, popup
// pages) register their handlers too.
void ActivateAll(engine::Node& n) {
    n.SetActive(true);
    for (const auto& c : n.children()) ActivateAll(*c);
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

class TemplateContent : public testing::Test {
protected:
    TemplateContent() { GLOBAL::ResetForTests(); }
    ~TemplateContent() override { GLOBAL::ResetForTests(); }

    static engine::HarnessOptions Options(std::string scene) {
        engine::HarnessOptions o;
        o.scene = std::move(scene);
        o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
        return o;
    }
    // Checks one template's faults against the pending list.
    static void Expect(const std::string& path, const std::vector<std::string>& faults) {
        if (kPending.count(path))
            EXPECT_FALSE(faults.empty()) << path << " builds cleanly now: take it off the pending list";
        else
            EXPECT_TRUE(faults.empty()) << path << ":" << Join(faults);
    }
};

TEST_F(TemplateContent, EveryGameSceneBuildsWithItsClassesFieldsAndHandlers) {
    for (const std::string& path : TemplatesUnder("Scenes")) {
        const std::string name = fs::path(path).filename().string();
        if (name == "TestScene") continue;  // the engine's own test scene, built from engine classes
        // The debug start scene moves on to the first scene at once; DebugToolsTest boots it.
        if (name == "DebugScene") continue;
        GLOBAL::ResetForTests();
        core::LogCapture log;
        engine::SceneHarness h(Options(name));
        h.StepFrames(1);
        ASSERT_EQ(h.engine().scenes().ActiveSceneName(), name);
        ActivateAll(h.engine().SceneRoot());
        h.StepFrames(1);
        Expect(path, Faults(h.engine(), &h.engine().SceneRoot(), log, 0));
    }
}

TEST_F(TemplateContent, EveryPrefabBuildsInsideTheGameSceneWithItsClassesFieldsAndHandlers) {
    engine::SceneHarness h(Options("GameScene"));
    h.StepFrames(1);
    core::LogCapture log;
    for (const std::string& path : TemplatesUnder("Prefabs")) {
        if (kDataFiles.count(path)) continue;
        const bool checkHandlers = !kWiredByTheirUser.count(path);
        const size_t from = log.Lines().size();
        engine::Node* built = h.engine().Instantiate(path);
        if (!built) {
            Expect(path, Faults(h.engine(), nullptr, log, from));
            continue;
        }
        ActivateAll(*built);
        h.StepFrames(1);
        Expect(path, Faults(h.engine(), built, log, from, checkHandlers));
        h.engine().Destroy(built);
        h.StepFrames(1);
    }
}

}  // namespace
