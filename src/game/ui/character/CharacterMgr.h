#pragma once
// The body builder in the middle of the game screen. His 34 parts and 8 bones follow the levels of the
// nine muscle groups (scale and position between the minimum and maximum tables, in steps of five
// levels), a level-up shows a pump of semi-transparent copies, and the manager dresses him in his job's
// outfit, colours skin and hair, switches the fever pose and moves him up while a slide panel is open.
//
// The scene objects come from the template "Prefabs/Character/Character", which carries this behaviour
// on its root (see assets/Prefabs/Character/ and tools/charactertemplates/).
#include <string>
#include <vector>

#include "core/state/DEFINE.h"
#include "core/state/Vector3.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Node;
}

namespace Prj::UI {

class CharacterMgr : public engine::SceneSingleton<CharacterMgr> {
public:
    static constexpr const char* ANI_IDLE = "Body_Idle";
    static constexpr const char* ANI_FEVER = "Test 0";

    // --- Scene objects (bound from the template) ---
    std::vector<engine::Node*> gMuscleList;                 // the 34 parts, by DEFINE::MUSCLE
    std::vector<engine::Node*> gBoneList;                   // the 8 bones, by DEFINE::BONE
    std::vector<engine::Node*> gJobMuscleParent;            // the 36 attachment points of outfit pieces
    std::vector<engine::Ref<engine::Node>> gJobMuscleList;  // the loaded outfit pieces (null: empty slot)
    engine::Node* ani = nullptr;                            // the node whose animator plays the body states
    engine::Node* gFeverFace = nullptr;
    engine::Color tempColor;
    std::vector<engine::Ref<engine::Node>> gAniList;  // the pump copies of the running level-up
    std::string sAniName = ANI_IDLE;
    std::vector<engine::Node*> sprSkin;  // skin-coloured sprites; the last six are the abs
    std::vector<engine::Node*> sprHair;
    // The node MoveUp/MoveDown move, and the normal face hidden while the fever face shows.
    engine::Node* gBody = nullptr;
    std::vector<engine::Node*> gNormalFace;

    // --- Lifecycle ---
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;

    // --- Shape ---
    void InitMuscle();
    // Reshapes one muscle group (DEFINE::MUSCLE_UP index) to its level; false bFirst also pumps.
    void MuscleLevelUp(int muscleType, bool bFirst);
    void SetMuscle(bool bFirst, engine::Node* _go, int _type, int _level,
                   Quellin::Global::DEFINE::LEVELUP_TYPE _type2, bool bAlpha, bool bAniFirst, bool bAni);
    // The vector at `_lev` between `_preVec` and `_curVec` (z always 1), or `_orgVec` when the level is not a
    // step of the shape (a multiple of 5) and this is not the first placement.
    static engine::Vec3 getVector(bool bFirst, core::Vector3 _preVec, core::Vector3 _curVec, int _lev,
                                  engine::Vec3 _orgVec);
    void AniCompleted();

    // --- Outfit, colours, poses ---
    void SetJob();
    void SetSkinColor();
    void SetHairColor();
    void PlayAni(bool bPlay);
    void SetFeverAction(bool bStart);
    void MoveUp();
    void MoveDown();

    // Y of gBody while a slide panel is open / closed (world units of the character's root).
    static constexpr float MOVE_UP_Y = 1.75f;
    static constexpr float MOVE_DOWN_Y = 0.5f;

private:
    void SetAnimatorEnabled(bool enabled);
    void PlayState(const std::string& state);
    void ClearAniList();
};

}  // namespace Prj::UI
