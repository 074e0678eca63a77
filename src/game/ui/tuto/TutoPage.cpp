#include "game/ui/tuto/TutoPage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"

namespace Prj::UI {

namespace {

// A little past the canvas on every side, so that a letterboxed window is dimmed to its edges.
constexpr float kHalfW = 420;
constexpr float kHalfH = 620;
constexpr float kRingWidth = 6;

void Band(engine::Node* band, float left, float bottom, float right, float top) {
    if (!band) return;
    const float w = std::max(0.0f, right - left), h = std::max(0.0f, top - bottom);
    band->localPosition = {left + w / 2, bottom + h / 2, 0};
    band->size = {w, h};
}

// The rectangle a map takes r to (the maps here scale and move, never rotate).
engine::Rect MapRect(const engine::Affine2& m, const engine::Rect& r) {
    const engine::Vec2 a = m.Apply({r.Left(), r.Bottom()}), b = m.Apply({r.Right(), r.Top()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

}  // namespace

void TutoPage::Bind(engine::Binder& b) {
    b.BindNodes("gDim", gDim);
    b.BindNode("gRing", gRing);
    b.BindNode("gHand", gHand);
    b.BindValue("target", target);
    b.BindValue("targetRoot", targetRoot);
    b.BindValue("targetButton", targetButton);
    b.BindValue("fPadding", fPadding);
}

void TutoPage::Start() {
    Place();
}

void TutoPage::Update() {
    Place();
}

engine::Node* TutoPage::Target() {
    engine::Node* t = found_.Get();
    if (t && t->activeInHierarchy()) return t;
    t = nullptr;
    if (!target.empty()) {
        t = engine().Find(target);
    } else if (!targetRoot.empty() && !targetButton.empty()) {
        // The first active button of that name, depth first in list order.
        if (engine::Node* root = engine().Find(targetRoot)) {
            std::vector<engine::Node*> stack{root};
            while (!stack.empty() && !t) {
                engine::Node* n = stack.back();
                stack.pop_back();
                if (!n->activeSelf()) continue;
                if (n->name == targetButton && n->button) t = n;
                for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
                    stack.push_back(it->get());
            }
        }
    }
    found_ = engine::Ref<engine::Node>(t);
    return t && t->activeInHierarchy() ? t : nullptr;
}

engine::Rect TutoPage::CanvasRect(const engine::Node& n) {
    return MapRect(n.LayerMatrix(), n.LocalRect());
}

void TutoPage::Place() {
    const bool pointsAtSomething = !target.empty() || !targetRoot.empty();
    engine::Node* t = pointsAtSomething ? Target() : nullptr;
    if (!t) {
        // Nothing to point at (yet): the whole screen dims only on pages that point at a button.
        for (engine::Node* band : gDim) SetActive(band, false);
        SetActive(gRing, false);
        if (pointsAtSomething) SetActive(gHand, false);
        return;
    }
    // The target and the screen's edges are found on the canvas and placed in the page's own units: the
    // scene the page belongs to is scaled and moved up while a banner is shown below it.
    const engine::Affine2 toPage = node()->LayerMatrix().Inverse();
    const engine::Rect r = MapRect(toPage, CanvasRect(*t));
    const engine::Rect screen = MapRect(toPage, {-kHalfW, -kHalfH, 2 * kHalfW, 2 * kHalfH});
    const float l = r.Left() - fPadding, rr = r.Right() + fPadding;
    const float bot = r.Bottom() - fPadding, top = r.Top() + fPadding;
    Band(gDim.size() > 0 ? gDim[0] : nullptr, screen.Left(), top, screen.Right(), screen.Top());
    Band(gDim.size() > 1 ? gDim[1] : nullptr, screen.Left(), screen.Bottom(), screen.Right(), bot);
    Band(gDim.size() > 2 ? gDim[2] : nullptr, screen.Left(), bot, l, top);
    Band(gDim.size() > 3 ? gDim[3] : nullptr, rr, bot, screen.Right(), top);
    for (engine::Node* band : gDim) SetActive(band, true);
    const float cx = (l + rr) / 2, cy = (bot + top) / 2;
    if (gRing) {
        // A frame of four bars just inside the hole's edge.
        gRing->localPosition = {cx, cy, 0};
        const float w = rr - l, h = top - bot, bar = kRingWidth;
        const float frame[4][4] = {{0, h / 2 - bar / 2, w, bar},
                                   {0, -h / 2 + bar / 2, w, bar},
                                   {-w / 2 + bar / 2, 0, bar, h},
                                   {w / 2 - bar / 2, 0, bar, h}};
        for (size_t i = 0; i < 4 && i < gRing->ChildCount(); ++i) {
            engine::Node* side = gRing->Child(i);
            side->localPosition = {frame[i][0], frame[i][1], 0};
            side->size = {frame[i][2], frame[i][3]};
        }
        SetActive(gRing, true);
    }
    if (gHand) {
        // The hand's picture points up from below its origin; low targets get it from above, pointing down.
        const bool low = cy < HAND_FLIP_Y;
        gHand->localPosition = {cx + r.w * 0.15f, low ? top - 6 : bot + 6, 0};
        gHand->localScale = {1, low ? -1.0f : 1.0f, 1};
        SetActive(gHand, true);
    }
}

}  // namespace Prj::UI
