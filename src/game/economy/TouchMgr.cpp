#include "game/economy/TouchMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/template/Binder.h"
#include "game/calls/HudCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::Game {
namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

engine::Node* FirstWithText(engine::Node& node) {
    if (node.text) return &node;
    for (const auto& child : node.children())
        if (engine::Node* found = FirstWithText(*child)) return found;
    return nullptr;
}

engine::Node* FirstWithImage(engine::Node& node) {
    if (node.sprite || node.shape) return &node;
    for (const auto& child : node.children())
        if (engine::Node* found = FirstWithImage(*child)) return found;
    return nullptr;
}

// Restarts the animators of the node and its children from their first state; false when there are none.
bool RestartAnimators(engine::Node& node) {
    bool any = false;
    if (node.animator && !node.animator->states.empty()) {
        if (node.animator->current.empty()) node.animator->current = node.animator->states.front().name;
        node.animator->time = 0;
        node.animator->enabled = true;
        any = true;
    }
    for (const auto& child : node.children()) any = RestartAnimators(*child) || any;
    return any;
}

// The floating amount when the scene gives none: bold yellow digits with a dark outline beside a small
// energy drop, readable over any background.
engine::Node* MakeDefaultTouchText(engine::Engine& engine, engine::Node* parent) {
    engine::Node* root = engine.CreateNode("TouchText", parent);
    root->size = {240, 64};
    engine::Text text;
    text.font.assign("Bold");
    root->text = std::move(text);
    root->text->size = 52;
    root->text->color = engine::Color{1.0f, 0.89f, 0.25f, 1.0f};
    root->text->outline = engine::TextOutline{engine::Color{0.36f, 0.16f, 0.05f, 1.0f}, 3.0f};
    engine::Node* icon = root->CreateChild("Icon");
    icon->size = {30, 30};
    icon->localPosition = {-104, 0, 0};
    icon->shape = engine::Shape{};
    icon->shape->kind = engine::ShapeKind::Ellipse;
    icon->shape->fill = engine::Color{0.38f, 0.78f, 1.0f, 1.0f};
    root->SetActive(false);
    return root;
}

}  // namespace

void TouchMgr::Bind(engine::Binder& binder) {
    binder.BindNode("effTouch", effTouch);
    binder.BindNode("gTouchText", gTouchText);
    binder.BindNode("gTextParent", gTextParent);
}

void TouchMgr::Awake() {
    TouchEnergy = 0;
    if (!gTextParent) gTextParent = node();
    if (!gTouchText) gTouchText = MakeDefaultTouchText(engine(), gTextParent);
    gTouchText->SetActive(false);
    SubscribeGestures({.onTouchStart = [this](const engine::TouchEvent& e) { OnTouchStart(e); }});
}

T_BigInteger TouchMgr::TapAmount() {
    if (GLOBAL::bFever) return GLOBAL::TouchEnergy * 13 / 10;
    return GLOBAL::TouchEnergy;
}

void TouchMgr::OnTouchStart(const engine::TouchEvent& event) {
    if (GLOBAL::bPopupShow) return;
    GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::TAPCNT)] += 1;  // saved with the next full save
    // Computed before the gauge fills, so the tap that starts fever still gets the normal amount.
    TouchEnergy = TapAmount();
    Calls::Sound::PlaySFX(GLOBAL::bFever ? SOUND::SFX_TOUCH_FEVER : SOUND::SFX_TOUCH);
    GLOBAL::fEnergy += TouchEnergy;
    TouchEffAt(TouchEnergy, engine().camera().ScreenToCanvas(event.startScreen));
    Calls::Hud::SetMusclePoint();
    Calls::Hud::AddFever();
    Calls::Slide::SetDisplayAll();
    PlayTouchEff();
}

void TouchMgr::PlayTouchEff() {
    if (!effTouch) return;
    effTouch->SetActive(true);
    if (RestartAnimators(*effTouch)) return;
    // A still picture: play it as a short burst from its start again at every tap.
    effScale_.Kill();
    effFade_.Kill();
    effTouch->alpha = 1;
    effTouch->localScale = {EFF_START_SCALE, EFF_START_SCALE, 1};
    auto& tweens = engine().tweens();
    effScale_ = tweens.Scale(effTouch, EFF_END_SCALE, EFF_TIME);
    engine::Ref<engine::Node> eff(effTouch);
    effFade_ = tweens.FadeGroup(effTouch, 0, EFF_TIME).OnComplete([eff] {
        if (engine::Node* n = eff.Get()) n->SetActive(false);
    });
}

void TouchMgr::TouchEff(const T_BigInteger& amount) {
    FloatAmount(amount, {0, TEXT_START_Y});
}

void TouchMgr::TouchEffAt(const T_BigInteger& amount, engine::Vec2 canvasPoint) {
    if (!gTextParent) return;
    // Lifted above the finger, and kept inside the canvas's width.
    const float halfWidth = engine::Camera::kCanvasWidth / 2 - TEXT_HALF_WIDTH;
    engine::Vec2 point{std::clamp(canvasPoint.x, -halfWidth, halfWidth), canvasPoint.y + TEXT_LIFT};
    if (gTextParent->EffectiveLayer() == engine::RenderLayer::World)
        point = engine().camera().CanvasToWorld(point);
    FloatAmount(amount, gTextParent->LayerMatrix().Inverse().Apply(point));
}

void TouchMgr::FloatAmount(const T_BigInteger& amount, engine::Vec2 start) {
    if (!gTouchText || !gTextParent) return;
    // Each amount is nudged a different way (a low-discrepancy walk), so amounts from one spot fan out
    // instead of stacking into one column.
    ++floated_;
    const auto spread = [n = static_cast<double>(floated_)](double step) {
        return static_cast<float>(n * step - std::floor(n * step)) * 2 - 1;  // -1..1
    };
    start.x += spread(0.6180339887) * TEXT_JITTER_X;
    start.y += spread(0.7548776662) * TEXT_JITTER_Y;
    engine::Node* go = TakeFloatingText();
    go->localPosition = {start.x, start.y, 0};
    go->localScale = {1, 1, 1};
    auto& tweens = engine().tweens();
    if (engine::Node* text = FirstWithText(*go)) {
        text->text->value = Quellin::util::Utils::formatNumberBI(amount);
        tweens.FadeText(text, 0, TEXT_FADE_TIME);
    }
    if (engine::Node* image = FirstWithImage(*go)) tweens.FadeImage(image, 0, TEXT_FADE_TIME);
    engine::Ref<engine::Node> ref(go);
    tweens.MoveLocalY(go, start.y + (TEXT_END_Y - TEXT_START_Y), TEXT_MOVE_TIME).OnComplete([this, ref] {
        if (engine::Node* n = ref.Get()) MoveCompleted(n);
    });
}

engine::Node* TouchMgr::TakeFloatingText() {
    while (!idleTexts_.empty()) {
        engine::Node* go = idleTexts_.back().Get();
        idleTexts_.pop_back();
        if (!go || go->IsDestroyPending() || go->parent() != gTextParent) continue;
        // Only the fades' alphas, the position and the text change while an amount floats; the rest
        // is still the template's.
        engine::Node* text = FirstWithText(*go);
        const engine::Node* textOf = FirstWithText(*gTouchText);
        if (text && textOf) text->text->color.a = textOf->text->color.a;
        engine::Node* image = FirstWithImage(*go);
        const engine::Node* imageOf = FirstWithImage(*gTouchText);
        if (image && imageOf) {
            if (image->sprite && imageOf->sprite) image->sprite->color.a = imageOf->sprite->color.a;
            if (image->shape && imageOf->shape) image->shape->fill.a = imageOf->shape->fill.a;
        }
        go->SetAsLastSibling();  // drawn over the older amounts, as a new copy is
        go->SetActive(true);
        return go;
    }
    gTouchText->SetActive(true);
    engine::Node* go = engine().Clone(*gTouchText, gTextParent);
    gTouchText->SetActive(false);
    return go;
}

void TouchMgr::MoveCompleted(engine::Node* go) {
    go->SetActive(false);
    idleTexts_.emplace_back(go);
}

}  // namespace Prj::Game
