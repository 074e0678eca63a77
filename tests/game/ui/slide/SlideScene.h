#pragma once
// A small game scene for the slide tests: the slide mount, a bottom bar with the five buttons and their
// looks (named as the game scene names them), the level manager, the sound manager, a popup manager with
// a stand-in new-job popup, a save file that outlives each run, and a fixed wall clock. The income
// routines are not part of it: a test sets the balances and refreshes the panels as an income tick does.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "game/economy/GameMgr.h"
#include "game/economy/LevelMgr.h"
#include "game/popup/BasePopup.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/slide/SlideBehaviours.h"
#include "game/ui/slide/SlideMgr.h"
#include "services/sound/SoundMgr.h"
#include "support/TempDir.h"

namespace slidetest {

class StandInPopup : public Prj::Popup::BasePopup {};

inline std::string BarButton(const char* name, int x, const char* handler) {
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0], "size": [146, 124], "onClick": ")" + handler + R"(", "children": [
        {"name": "NoneSelected", "size": [138, 112], "shape": {"kind": "roundedRect", "fill": "#FFFFFF", "cornerRadius": 20},
         "children": [{"name": "UpIcon", "active": false, "position": [50, 42], "size": [38, 38],
                       "shape": {"kind": "circle", "fill": "#FF3B30"}}]},
        {"name": "Selected", "active": false, "size": [138, 112], "shape": {"kind": "roundedRect", "fill": "#FFB020", "cornerRadius": 20},
         "children": [{"name": "UpIconSelected", "active": false, "position": [50, 42], "size": [38, 38],
                       "shape": {"kind": "circle", "fill": "#FF3B30"}}]},
        {"name": "UpAni", "active": true}]})";
}

inline std::string SceneJson() {
    return R"({"size": [750, 1136], "children": [
      {"name": "Sky", "size": [750, 1136], "sortingOrder": -3000,
       "shape": {"fill": "#BFE6FF", "gradient": {"to": "#FFF3D6"}}},
      {"name": "Economy", "behaviours": [{"class": "LevelMgr"}]},
      {"name": "Sound", "behaviours": [{"class": "SoundMgr"}]},
      {"name": "SlideMgr", "sortingOrder": 20, "behaviours": [{"class": "SlideMgr"}]},
      {"name": "BottomBar", "position": [0, -504], "size": [750, 128], "sortingOrder": 40,
       "shape": {"fill": "#6B4423", "gradient": {"to": "#4A2E17"}}, "raycastTarget": true, "children": [)" +
           BarButton("BtnMental", -300, "TouchMental") + "," + BarButton("BtnMuscle", -150, "TouchMuscle") +
           "," + BarButton("BtnJob", 0, "TouchJob") + "," + BarButton("BtnHome", 150, "TouchHome") + "," +
           BarButton("BtnShop", 300, "TouchShop") + R"(]},
      {"name": "Popups", "sortingOrder": 100, "behaviours": [{"class": "PopupMgr",
          "fields": {"goParent": "PopupParent", "gBlocker": "Blocker"},
          "values": {"sPopupPath": "Prefabs/Popup/SlideTest/"}}],
       "children": [{"name": "Blocker", "template": "Prefabs/Popup/Common/PopupBlocker"}, {"name": "PopupParent"}]}
    ]})";
}

// Paths of the panel's parts from the scene root.
inline const std::string kSlides = "SlideMgr/SlidePanel/Container/Slides/";
inline std::string RowPath(const std::string& slide, const std::string& row,
                           const std::string& scroll = "Scroll") {
    return kSlides + slide + "/" + scroll + "/Content/" + row;
}

class SlideScene {
public:
    SlideScene() { std::filesystem::create_directories(dir); }
    ~SlideScene() {
        Close();
        Quellin::Global::GLOBAL::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A new process: clean state, the save loaded, the scene started. `before` runs after the load.
    void Boot(std::function<void()> before = {}) {
        Close();
        Quellin::Global::GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "SlideTestScene";
        o.setup = [this, before](engine::Engine& e) {
            Prj::Slide::RegisterSlideBehaviours(e.registry());
            Prj::Game::RegisterEconomyBehaviours(e.registry());
            Prj::Popup::RegisterPopupMgrBehaviours(e.registry());
            Quellin::Manager::RegisterSoundBehaviours(e.registry());
            e.registry().Register<StandInPopup>("StandInPopup");
            e.templates().AddTemplate("Prefabs/Popup/SlideTest/Popup_JobUnlock",
                                      R"({"template": "Prefabs/Popup/Common/PopupFrameSmall",
                                          "behaviours": [{"class": "StandInPopup"}]})");
            e.templates().AddTemplate("Scenes/SlideTestScene", SceneJson());
            data = std::make_unique<Quellin::Manager::DataMgr>((dir / "save.db").string());
            data->LoadData(false);
            if (before) before();
        };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(2);
    }
    void Close() {
        h.reset();
        data.reset();
    }

    Prj::UI::SlideMgr& mgr() const { return *Prj::UI::SlideMgr::Inst; }
    engine::Node* Find(const std::string& path) const { return h->Find(path); }
    std::string Text(const std::string& path) const { return h->TextOf(path); }
    bool Active(const std::string& path) const { return h->IsActive(path); }
    // An income tick's refresh of every panel.
    void Refresh() const { mgr().SetDisplay(); }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& c : h->PlayedClips()) n += c == clip;
        return n;
    }
    float ContainerY() const { return Find("SlideMgr/SlidePanel/Container")->localPosition.y; }

    testsupport::TempDir tmp{"slides"};
    std::filesystem::path dir = tmp.path();
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

}  // namespace slidetest
