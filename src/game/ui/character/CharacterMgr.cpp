// Contents: binding and lifecycle; shape (getVector, SetMuscle, MuscleLevelUp and its table, the pump);
// outfit; colours; animation states and fever; moving with the slide panel.
#include "game/ui/character/CharacterMgr.h"

#include <array>
#include <cassert>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/AnimatorPlayer.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/SaveCalls.h"
#include "game/ui/utils/Utils.h"

namespace Prj::UI {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using LT = DEFINE::LEVELUP_TYPE;
using M = DEFINE::MUSCLE;

// --- Binding and lifecycle ---------------------------------------------------------------------------

void CharacterMgr::Bind(engine::Binder& binder) {
    binder.BindNodes("gMuscleList", gMuscleList);
    binder.BindNodes("gBoneList", gBoneList);
    binder.BindNodes("gJobMuscleParent", gJobMuscleParent);
    binder.BindNode("ani", ani);
    binder.BindNode("gFeverFace", gFeverFace);
    binder.BindNodes("sprSkin", sprSkin);
    binder.BindNodes("sprHair", sprHair);
    binder.BindNode("gBody", gBody);
    binder.BindNodes("gNormalFace", gNormalFace);
}

void CharacterMgr::Awake() {
    // A template that lists fewer objects leaves the missing ones alone (each lookup is checked).
    if (gMuscleList.size() != DEFINE::kBodyPartCount ||
        gBoneList.size() != static_cast<size_t>(DEFINE::BONE::NUM) ||
        gJobMuscleParent.size() != DEFINE::kOutfitSlotCount)
        core::Log::Error("CharacterMgr: the template lists " + std::to_string(gMuscleList.size()) +
                         " parts, " + std::to_string(gBoneList.size()) + " bones and " +
                         std::to_string(gJobMuscleParent.size()) + " outfit slots; 34, 8 and 36 are needed");
    gJobMuscleList.assign(DEFINE::kOutfitSlotCount, nullptr);
}

// The state name is set before InitMuscle, and the first placement that follows makes no pump
// copies, so gAniList stays empty.
void CharacterMgr::Start() {
    gAniList.clear();
    sAniName = ANI_IDLE;
    InitMuscle();
}

// --- Shape ---------------------------------------------------------------------------------------------

void CharacterMgr::InitMuscle() {
    // Places every group at its saved level without a pump and copies that level into the
    // achievement slots from 13 on: group 0 goes to slot 13, group 8 to slot 21.
    for (int g = 0; g < static_cast<int>(DEFINE::kMuscleCount); ++g) {
        MuscleLevelUp(g, true);
        GLOBAL::AchiveData[static_cast<size_t>(13 + g)] =
            T_BigInteger(GLOBAL::MuscleStat[static_cast<size_t>(g)].iLevel);
        Calls::Save::SaveAchive(13 + g);
    }
    SetJob();
    SetSkinColor();
    SetHairColor();
}

// Interpolates linearly in X and Y. Level 0 gives _preVec, and t reaches 1, which is _curVec, at
// level PUMP_AMOUNT * PUMP_LEVEL; t is not clamped. After the first placement levels 11 to 14 keep
// the shape of level 10, but a first placement at level 12 uses 12 itself, not 10.
engine::Vec3 CharacterMgr::getVector(bool bFirst, core::Vector3 _preVec, core::Vector3 _curVec, int _lev,
                                     engine::Vec3 _orgVec) {
    if (_lev % 5 != 0 && !bFirst) return _orgVec;
    const float t =
        (1.0f / DEFINE::PUMP_AMOUNT) * (static_cast<float>(_lev) / static_cast<float>(DEFINE::PUMP_LEVEL));
    return {_preVec.x + (_curVec.x - _preVec.x) * t, _preVec.y + (_curVec.y - _preVec.y) * t, 1.0f};
}

// Shapes one node and, on a level-up, starts its pump. _type picks the table rows and need not be
// the index of _go in its list: a bone is passed with the MUSCLE row that holds its position. The
// pump does not depend on the level being a multiple of five, so a level-up that leaves the shape
// alone still shows one.
void CharacterMgr::SetMuscle(bool bFirst, engine::Node* _go, int _type, int _level, LT _type2, bool bAlpha,
                             bool bAniFirst, bool bAni) {
    if (!_go) return;
    assert(_type >= 0 && _type < static_cast<int>(DEFINE::kBodyPartCount) && "a body part index");
    const auto part = static_cast<size_t>(_type);
    // The scale tables hold one row for two neighbouring parts, the position tables one row per
    // part: parts 6 and 7 share scale row 3 but use position rows 6 and 7.
    if (_type2 == LT::SCALE || _type2 == LT::BOTH)
        _go->localScale = getVector(bFirst, DEFINE::MUSCLE_SCALE_MIN[part / 2],
                                    DEFINE::MUSCLE_SCALE_MAX[part / 2], _level, _go->localScale);
    if (_type2 == LT::POSITION || _type2 == LT::BOTH)
        _go->localPosition = getVector(bFirst, DEFINE::MUSCLE_POSITION_MIN[part],
                                       DEFINE::MUSCLE_POSITION_MAX[part], _level, _go->localPosition);
    if (bAlpha && _go->sprite) {
        tempColor = _go->sprite->color;
        // The part fades in with its level, from invisible at 0 to opaque at MAX_LEVEL. Without
        // the casts, an integer division would give 0 for every level below the maximum.
        tempColor.a = static_cast<float>(_level) / static_cast<float>(DEFINE::MAX_LEVEL);
        _go->sprite->color = tempColor;
    }
    // A first placement has no pump whose end could turn the animator back on, so it is done here.
    if (bFirst) {
        SetAnimatorEnabled(true);
        return;
    }
    if (!bAni) return;
    // The first pumping call of a group removes the copies of a pump still running, so quick
    // level-ups do not pile up ghosts. Later calls of the same group must not clear, or they would
    // remove their siblings' copies.
    if (bAniFirst) ClearAniList();
    // The copy is pumped instead of the part, so the part keeps the shape just set while the ghost
    // swells over it.
    engine::Node* copy = engine().Clone(*_go, _go->parent());
    if (!copy) return;
    copy->localScale = _go->localScale;
    copy->localPosition = _go->localPosition;
    copy->localRotation = _go->localRotation;
    // This replaces the alpha the copy took from the part, so an abs ghost shows at half opacity
    // even when the part itself is still faint.
    if (copy->sprite) copy->sprite->color.a = 0.5f;
    // The outfit piece in the part's slot came along with the copy: the ghost shows it at the same half
    // opacity instead of an opaque piece of clothing swelling over the body.
    for (const auto& child : copy->children()) child->alpha *= 0.5f;
    gAniList.emplace_back(copy);
    // X comes from the part's maximum scale and Y from the copy's current scale, so the width of
    // the punch does not depend on the level.
    const engine::Vec3 punch{DEFINE::MUSCLE_SCALE_MAX[part / 2].x, copy->localScale.y, 1.0f};
    if (bAniFirst) {
        // The callback holds a Ref rather than a bare this, so it does nothing when the manager is
        // gone before the tween ends.
        engine::Ref<CharacterMgr> self(this);
        // The first copy's tween lasts 0.53 s against 0.5 s for the others, which are started in
        // the same loop. Its completion therefore comes after theirs, and AniCompleted can destroy
        // all the copies together.
        engine().tweens().PunchScale(copy, punch, 0.53f, 1, 1.0f).OnComplete([self] {
            if (self) self->AniCompleted();
        });
    } else {
        engine().tweens().PunchScale(copy, punch, 0.5f, 1, 1.0f);
    }
}

namespace {

// One call of a group's level-up: the object, what changes, and its flags.
struct ShapeCall {
    bool bone;   // from gBoneList, else gMuscleList
    int object;  // BONE index for a bone, MUSCLE index for a part
    M type;      // the MUSCLE row of the tables
    LT change;
    bool alpha, aniFirst, ani;
};

// For a part, the node index and the table row are the same number. With LT::NONE and alpha set,
// as in the group that starts with ABSL_00, only the opacity follows the level; the scale of those
// abs parts is set by the group that starts with STOMACHL.
constexpr ShapeCall Part(M m, LT change, bool aniFirst = false, bool ani = false, bool alpha = false) {
    return {false, static_cast<int>(m), m, change, alpha, aniFirst, ani};
}
// A bone only changes position and never pumps: its move carries the next limb segment along as
// the muscle before it grows.
constexpr ShapeCall Bone(DEFINE::BONE b, M m) {
    return {true, static_cast<int>(b), m, LT::POSITION, false, false, false};
}

using B = DEFINE::BONE;
// Names for the two flags in the table. Within a group just one call may carry kFirst, and it has
// to come first: it clears the old copies and its tween ends the pump.
constexpr bool kFirst = true, kPump = true;

// Every group's calls, in order: the pump starts with the first of each group.
const std::vector<ShapeCall> kGroupCalls[DEFINE::kMuscleCount] = {
    {Part(M::CHESTL, LT::SCALE, kFirst, kPump), Part(M::CHESTR, LT::SCALE, false, kPump),
     Part(M::NECK_L, LT::BOTH, false, kPump), Part(M::NECK_R, LT::BOTH, false, kPump),
     Bone(B::ARM_UPPERL, M::ARM_UPPERL), Bone(B::ARM_UPPERR, M::ARM_UPPERR)},
    {Part(M::SHOULDERL, LT::SCALE, kFirst, kPump), Part(M::SHOULDERR, LT::SCALE, false, kPump)},
    {Part(M::STOMACHL, LT::SCALE, kFirst, kPump), Part(M::STOMACHR, LT::SCALE, false, kPump),
     Part(M::ABSL_00, LT::SCALE), Part(M::ABSR_00, LT::SCALE), Part(M::ABSL_01, LT::SCALE),
     Part(M::ABSR_01, LT::SCALE), Part(M::ABSL_02, LT::SCALE), Part(M::ABSR_02, LT::SCALE)},
    {Part(M::ABSL_00, LT::NONE, kFirst, kPump, true), Part(M::ABSR_00, LT::NONE, false, kPump, true),
     Part(M::ABSL_01, LT::NONE, false, kPump, true), Part(M::ABSR_01, LT::NONE, false, kPump, true),
     Part(M::ABSL_02, LT::NONE, false, kPump, true), Part(M::ABSR_02, LT::NONE, false, kPump, true)},
    {Part(M::ARM_UPPERL, LT::SCALE, kFirst, kPump), Part(M::ARM_UPPERR, LT::SCALE, false, kPump),
     Bone(B::ARM_LOWERL, M::ARM_LOWERL), Bone(B::ARM_LOWERR, M::ARM_LOWERR), Part(M::ELBOWL, LT::SCALE),
     Part(M::ELBOWR, LT::SCALE)},
    {Part(M::ARM_LOWERL, LT::SCALE, kFirst, kPump), Part(M::ARM_LOWERR, LT::SCALE, false, kPump),
     Bone(B::HANDL, M::HANDL), Bone(B::HANDR, M::HANDR), Part(M::HANDL, LT::SCALE),
     Part(M::HANDR, LT::SCALE)},
    {Part(M::HIPL, LT::SCALE, kFirst, kPump), Part(M::HIPR, LT::SCALE, false, kPump),
     Part(M::PANTSL, LT::SCALE, false, kPump), Part(M::PANTSR, LT::SCALE, false, kPump),
     Bone(B::LEG_UPPERL, M::LEG_UPPERL), Bone(B::LEG_UPPERR, M::LEG_UPPERR)},
    {Part(M::LEG_UPPERL, LT::SCALE, kFirst, kPump), Part(M::LEG_UPPERR, LT::SCALE, false, kPump),
     Part(M::KNEEL, LT::SCALE), Part(M::KNEER, LT::SCALE)},
    {Part(M::LEG_LOWERL, LT::SCALE, kFirst, kPump), Part(M::LEG_LOWERR, LT::SCALE, false, kPump),
     Part(M::FOOTL, LT::SCALE), Part(M::FOOTR, LT::SCALE)},
};

// Returns null for an index outside the list, which lets callers skip objects that a shorter
// template does not provide.
engine::Node* At(const std::vector<engine::Node*>& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

}  // namespace

// Runs the group's row of kGroupCalls, all at the same level. The animator is off while the parts
// are reshaped; SetMuscle turns it on again on a first placement, and AniCompleted does so after a
// pump.
void CharacterMgr::MuscleLevelUp(int muscleType, bool bFirst) {
    SetAnimatorEnabled(false);
    if (muscleType < 0 || muscleType >= static_cast<int>(DEFINE::kMuscleCount)) return;
    const int level = GLOBAL::MuscleStat[static_cast<size_t>(muscleType)].iLevel;
    for (const ShapeCall& c : kGroupCalls[muscleType]) {
        engine::Node* go = At(c.bone ? gBoneList : gMuscleList, c.object);
        SetMuscle(bFirst, go, static_cast<int>(c.type), level, c.change, c.alpha, c.aniFirst, c.ani);
    }
}

// Ends a pump. sAniName is read now, not when the pump began, so a fever that started or ended in
// between plays its proper state.
void CharacterMgr::AniCompleted() {
    SetAnimatorEnabled(true);
    PlayState(sAniName);
    ClearAniList();
}

void CharacterMgr::ClearAniList() {
    // The Ref is tested because a copy may already have been destroyed along with its parent.
    for (auto& copy : gAniList)
        if (copy) engine().Destroy(copy.Get());
    gAniList.clear();
}

// --- Outfit ----------------------------------------------------------------------------------------------

void CharacterMgr::SetJob() {
    // No job leaves the outfit as it is, since the old pieces are destroyed only further down. An
    // index outside the table does the same after a warning.
    if (GLOBAL::MyJob == -1) return;
    if (GLOBAL::MyJob < 0 || GLOBAL::MyJob >= static_cast<int>(DEFINE::kJobCount)) {
        core::Log::Warn("CharacterMgr: no outfit for job " + std::to_string(GLOBAL::MyJob));
        return;
    }
    for (auto& piece : gJobMuscleList)
        if (piece) engine().Destroy(piece.Get());
    // Every slot is reset to null before loading, so a slot this job does not use, or whose parent
    // node is absent, holds no reference to the former job's piece.
    gJobMuscleList.assign(DEFINE::kOutfitSlotCount, nullptr);
    const auto& slots = DEFINE::JOB_MUSCLE[static_cast<size_t>(GLOBAL::MyJob)];
    for (size_t i = 0; i < DEFINE::kOutfitSlotCount; ++i) {
        if (!slots[i]) continue;
        engine::Node* parent = At(gJobMuscleParent, static_cast<int>(i));
        if (!parent) continue;
        // The piece is kept under its slot number, not appended, so index i matches JOB_MUSCLE and
        // gJobMuscleParent.
        gJobMuscleList[i] = engine().Instantiate(
            Quellin::util::Utils::PrefabPathJob(GLOBAL::MyJob, static_cast<int>(i)), parent);
    }
}

// --- Colours ---------------------------------------------------------------------------------------------

namespace {
engine::Color ToEngine(const core::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// N comes from the table's own type, so the bounds check follows when colours are added. The table
// must not be empty, as entry 0 is the fallback.
template <size_t N>
const core::Color& Pick(const std::array<core::Color, N>& table, int index, const char* what) {
    if (index < 0 || static_cast<size_t>(index) >= N) {
        core::Log::Warn(std::string("CharacterMgr: ") + what + " colour " + std::to_string(index) +
                        " is not in the table; using the first");
        return table[0];
    }
    return table[static_cast<size_t>(index)];
}
}  // namespace

void CharacterMgr::SetSkinColor() {
    const engine::Color skin = ToEngine(Pick(DEFINE::SKIN_COLOR, GLOBAL::iSkinColorIdx, "skin"));
    // Index of the first abs sprite: with 20 sprites it is 14, so 14 to 19 fade. With fewer than
    // six it is 0 and all of them are treated as abs.
    const size_t abs = sprSkin.size() >= 6 ? sprSkin.size() - 6 : 0;
    // The same level / MAX_LEVEL ratio as in SetMuscle. Recolouring overwrites the whole colour,
    // so without it a change of skin would make undeveloped abs opaque.
    const float absAlpha =
        static_cast<float>(GLOBAL::MuscleStat[Quellin::Global::Idx(DEFINE::MUSCLE_UP::ABS)].iLevel) /
        static_cast<float>(DEFINE::MAX_LEVEL);
    for (size_t i = 0; i < sprSkin.size(); ++i) {
        engine::Node* n = sprSkin[i];
        if (!n || !n->sprite) continue;
        n->sprite->color = skin.WithAlpha(i < abs ? 1.0f : absAlpha);
    }
}

void CharacterMgr::SetHairColor() {
    const engine::Color hair = ToEngine(Pick(DEFINE::HAIR_COLOR, GLOBAL::iHairColorIdx, "hair"));
    for (engine::Node* n : sprHair)
        if (n && n->sprite) n->sprite->color = hair;
}

// --- Animation states and fever ----------------------------------------------------------------------------

void CharacterMgr::SetAnimatorEnabled(bool enabled) {
    if (ani && ani->animator) ani->animator->enabled = enabled;
}

void CharacterMgr::PlayState(const std::string& state) {
    if (ani) engine::PlayAnimation(*ani, state);
}

// Stopping only disables the animator and keeps sAniName, so playing again returns to the idle or
// fever state that was chosen last, even if it changed while stopped.
void CharacterMgr::PlayAni(bool bPlay) {
    SetAnimatorEnabled(bPlay);
    if (bPlay) PlayState(sAniName);
}

void CharacterMgr::SetFeverAction(bool bStart) {
    // The masked job never shows the fever face. The end always restores the normal face, so a job
    // change during fever cannot leave the fever face on.
    const bool masked = GLOBAL::MyJob == static_cast<int>(DEFINE::JOB::YUZIRO);
    // Three of the four cases swap the faces; only a start with the masked job skips this and
    // changes the body state alone.
    if (!bStart || !masked) {
        if (gFeverFace) gFeverFace->SetActive(bStart);
        for (engine::Node* n : gNormalFace)
            if (n) n->SetActive(!bStart);
    }
    // The name is stored as well as played, because AniCompleted and PlayAni start the state again
    // from it.
    sAniName = bStart ? ANI_FEVER : ANI_IDLE;
    PlayState(sAniName);
}

// --- Slide panel -------------------------------------------------------------------------------------------

void CharacterMgr::MoveUp() {
    // Uses the same SLIDE_IN_TIME as BgMgr and BgObject, so body and scenery arrive together when
    // both are moved at once.
    if (gBody) engine().tweens().MoveLocalY(gBody, MOVE_UP_Y, DEFINE::SLIDE_IN_TIME);
}

void CharacterMgr::MoveDown() {
    if (gBody) engine().tweens().MoveLocalY(gBody, MOVE_DOWN_Y, DEFINE::SLIDE_IN_TIME);
}

}  // namespace Prj::UI
