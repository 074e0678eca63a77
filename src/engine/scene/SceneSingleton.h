#pragma once
// Base of a behaviour that is reached through a static T::Inst while it lives (the managers). The
// engine sets Inst right before the behaviour's Awake (or Start) and clears it right after its
// OnDestroy, if it still points here; the class itself writes neither.
//
//   class GameMgr : public engine::SceneSingleton<GameMgr, engine::InstFrom::Start> { ... };
//
// InstFrom::Awake    the newest behaviour to wake takes Inst (the usual case)
// InstFrom::Start    the same, when it starts (managers that other objects must not find before then)
// InstFrom::FirstAwake  Inst stays with the first one; a later one finds Inst != this in its Awake and
//                    stands aside (managers that outlive their scene: the scene flow, the back key)
//
// Tests may still set T::Inst by hand, to leave a manager out or put a stand-in in.
#include "engine/scene/Behaviour.h"

namespace engine {

enum class InstFrom { Awake, Start, FirstAwake };

template <class T, InstFrom From = InstFrom::Awake>
class SceneSingleton : public Behaviour {
public:
    static inline T* Inst = nullptr;

protected:
    void OnLifeStage(LifeStage stage) override {
        T* self = static_cast<T*>(this);
        switch (stage) {
            case LifeStage::BeforeAwake:
                if (From == InstFrom::Awake || (From == InstFrom::FirstAwake && !Inst)) Inst = self;
                break;
            case LifeStage::BeforeStart:
                if (From == InstFrom::Start) Inst = self;
                break;
            case LifeStage::AfterDestroy:
                if (Inst == self) Inst = nullptr;
                break;
        }
    }
};

}  // namespace engine
