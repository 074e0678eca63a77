#pragma once
// Small pieces shared by the engine tests: a behaviour that writes down its lifecycle calls, and
// stepping helpers with exact frame times.
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"

namespace enginetest {

// Appends "<name>.<Call>" to a shared journal for every lifecycle call.
class Recorder : public engine::Behaviour {
public:
    Recorder() = default;
    Recorder(std::vector<std::string>* journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (noteUpdates) Note("Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

    int updates = 0;
    int fixedUpdates = 0;
    bool noteUpdates = false;

private:
    void Note(const char* call) {
        if (journal_) journal_->push_back(label_ + "." + call);
    }
    std::vector<std::string>* journal_ = nullptr;
    std::string label_;
};

// A behaviour to host routines in tests.
class Host : public engine::Behaviour {};

inline void StepN(engine::Engine& e, int frames, float dt) {
    for (int i = 0; i < frames; ++i) e.Step(dt);
}

}  // namespace enginetest
