// Canvas: scaling, layout pass, drawing in tree order with masks and group alpha, raycasts.
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/screen_cover.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Scales a canvas to the screen, draws its tree and finds the graphics under a point. DrawOverlay
// runs the layout groups, then DrawObject paints each object before its children, passing group
// alpha and the clip rectangle down. Raycast also collects parents before children, then reverses
// the list so that the topmost graphic comes first. It does not arrange anything itself, so
// RefreshLayout has to run before it.
RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    // Log-space blend of the width and height ratios, so a 2x taller screen and a 2x wider one
    // meet halfway as a game engine's canvas scaler does.
    float lw = std::log2(Screen::width() / referenceResolution.x);
    float lh = std::log2(Screen::height() / referenceResolution.y);
    // With a 750 x 1334 reference and a 1000 x 1000 screen the ratios are 1.333 and 0.750. At 0.5
    // their logs average to almost 0, so the scale is about 1.
    return std::pow(2.0f, lw + (lh - lw) * matchWidthOrHeight);
}

Vec2 Canvas::size() const {
    float k = scaleFactor();
    return {Screen::width() / k, Screen::height() / k};
}

namespace {
void Arrange(GameObject* o) {
    if (!o->activeSelf()) return;
    for (auto* g : o->GetComponents<LayoutGroup>())
        if (g->enabled()) g->Arrange();
    for (int i = 0; i < o->childCount(); ++i) Arrange(o->GetChild(i));
}

SDL_Rect ToClip(const Rect& r) {
    return {(int)std::floor(r.x) + RenderDevice::viewportX(),
            (int)std::floor(r.y) + RenderDevice::viewportY(), (int)std::ceil(r.w), (int)std::ceil(r.h)};
}
}  // namespace

void Canvas::RefreshLayout() {
    Arrange(gameObject());
}

void Canvas::DrawOverlay() {
    RefreshLayout();
    UIDrawContext ctx{scaleFactor(), 1};
    DrawObject(gameObject(), 1, ctx);
}

void Canvas::DrawObject(GameObject* o, float alpha, const UIDrawContext& base) {
    if (!o->activeSelf()) return;
    if (o != gameObject() && o->GetComponent<Canvas>()) return;  // nested canvases draw themselves
    // Group alpha multiplies down the tree: a group at 0.5 inside another at 0.5 draws at 0.25.
    if (auto* g = o->GetComponent<CanvasGroup>()) alpha *= g->alpha;
    if (alpha <= 0.001f) return;
    ScreenCover::Reached(o);
    UIDrawContext ctx = base;
    ctx.alpha = alpha;
    for (auto* gr : o->GetComponents<Graphic>())
        if (gr->enabled()) gr->DrawUI(ctx);
    SDL_Renderer* ren = RenderDevice::renderer();
    bool masked = o->GetComponent<RectMask>() && o->GetComponent<RectTransform>();
    SDL_Rect old{};
    SDL_bool had = SDL_FALSE;
    // The clip is set after the object's own graphics are drawn, so a mask cuts its children but
    // not itself. Intersecting with the old clip means a nested mask can only narrow the area its
    // ancestors left.
    if (masked) {
        had = SDL_RenderIsClipEnabled(ren);
        SDL_RenderGetClipRect(ren, &old);
        SDL_Rect clip = ToClip(o->GetComponent<RectTransform>()->ScreenRect());
        if (had) SDL_IntersectRect(&clip, &old, &clip);
        SDL_RenderSetClipRect(ren, &clip);
    }
    for (int i = 0; i < o->childCount(); ++i) DrawObject(o->GetChild(i), alpha, ctx);
    if (masked) SDL_RenderSetClipRect(ren, had ? &old : nullptr);
}

namespace {
void CollectHits(GameObject* o, Vec2 p, bool inside, std::vector<Graphic*>& out) {
    if (!o->activeSelf()) return;
    if (auto* g = o->GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return;
    // A point outside the mask rules out everything below it too, so a child that the mask clips
    // away cannot be hit there.
    if (o->GetComponent<RectMask>())
        if (auto* rt = o->GetComponent<RectTransform>(); rt && !rt->ContainsScreenPoint(p)) inside = false;
    if (inside)
        for (auto* gr : o->GetComponents<Graphic>())
            if (gr->enabled() && gr->raycastTarget && gr->rectTransform() &&
                gr->rectTransform()->ContainsScreenPoint(p))
                out.push_back(gr);
    for (int i = 0; i < o->childCount(); ++i) CollectHits(o->GetChild(i), p, inside, out);
}
}  // namespace

// Appends to hits without clearing it.
void Canvas::Raycast(Vec2 p, std::vector<Graphic*>& hits) const {
    std::vector<Graphic*> inOrder;
    if (!gameObject()->activeInHierarchy()) return;
    CollectHits(gameObject(), p, true, inOrder);
    hits.insert(hits.end(), inOrder.rbegin(), inOrder.rend());  // drawn last = on top
}

}  // namespace engine
