// Frame composition.
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer2d.h"
#include "engine/render/screen.h"
#include "engine/render/screen_cover.h"

namespace engine {
namespace {
// Builds a frame in a fixed order: a walk of the scene tree gathers cameras, world renderers and
// overlays, the target is blacked where needed, each camera draws the renderers its culling mask
// admits, and the overlays go on top. The lists are rebuilt for every frame in tree order, parents
// before children, and the stable sorts keep that order for ties. An inactive object cuts off its
// whole subtree, while a disabled component drops out alone.
void Collect(GameObject* o, std::vector<Camera*>& cams, std::vector<Renderer2D*>& rs,
             std::vector<ScreenOverlay*>& ov) {
    if (!o->activeSelf()) return;
    for (auto& c : o->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* cam = dynamic_cast<Camera*>(c.get())) cams.push_back(cam);
        if (auto* r = dynamic_cast<Renderer2D*>(c.get())) rs.push_back(r);
        if (auto* s = dynamic_cast<ScreenOverlay*>(c.get())) ov.push_back(s);
    }
    for (int i = 0; i < o->childCount(); ++i) Collect(o->GetChild(i), cams, rs, ov);
}
}  // namespace

void RenderSystem::RenderFrame(Scene& scene) {
    SDL_Renderer* ren = RenderDevice::renderer();
    if (!ren) return;
    RenderDevice::NextFrame();
    std::vector<Camera*> cams;
    std::vector<Renderer2D*> renderers;
    std::vector<ScreenOverlay*> overlays;
    Collect(scene.root(), cams, renderers, overlays);
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

    SDL_Rect view{RenderDevice::viewportX(), RenderDevice::viewportY(), Screen::width(), Screen::height()};
    // Where the game fills the whole target and its first camera paints every pixel of it, the
    // software renderer need not write the screen black first as well.
    SDL_Rect whole{0, 0, 0, 0};
    SDL_GetRendererOutputSize(ren, &whole.w, &whole.h);
    // This relies on the sort above, since cams[0] must be the camera drawn first. A 200 x 300
    // view at y 50 in a 200 x 400 target fails the rectangle test, so its bars get cleared.
    const bool painted = cams.size() && cams[0]->clearWithColor && SDL_RectEquals(&view, &whole);
    if (!RenderDevice::isSoftware() || !painted) {
        // Opaque fills replace the pixels: blending them costs the software renderer many times more.
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
        SDL_RenderClear(ren);  // letterbox bars stay black
    }
    ScreenCover::BeginFrame();

    SDL_RenderSetClipRect(ren, &view);
    for (Camera* cam : cams) {
        std::vector<Renderer2D*> visible;
        // Masking the layer with 31 keeps the shift within 32 bits: layer 3 tests bit 3, and so
        // does layer 35.
        for (Renderer2D* r : renderers)
            if (cam->cullingMask & (1u << (r->gameObject()->layer() & 31))) visible.push_back(r);
        std::stable_sort(visible.begin(), visible.end(), [](Renderer2D* a, Renderer2D* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return a->transform().position().z > b->transform().position().z;
        });
        // These starting values mean draw everything and keep nothing, as no index reaches
        // SIZE_MAX. A nonzero from skips the background fill and that many of the first renderers.
        size_t from = 0, keepAt = SIZE_MAX;
        if (cam->keepStillBackdrop) cam->stillBackdrop().Plan(*cam, visible, view, from, keepAt);
        if (cam->clearWithColor && from == 0) {
            Color c = cam->backgroundColor;
            SDL_SetRenderDrawColor(ren, c.R8(), c.G8(), c.B8(), 255);
            SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(ren, &view);
        }
        // Whatever a camera's renderers fill themselves may be translucent.
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
        for (size_t i = from; i < visible.size(); ++i) {
            if (i == keepAt) cam->stillBackdrop().Keep();
            visible[i]->Draw(*cam);
        }
        // The loop ends before this index, so a keep due after the last renderer, or with none
        // visible, happens here.
        if (keepAt == visible.size()) cam->stillBackdrop().Keep();
    }
    std::stable_sort(overlays.begin(), overlays.end(), [](ScreenOverlay* a, ScreenOverlay* b) {
        return a->overlayOrder() < b->overlayOrder();
    });
    // With no camera the mode can still be NONE from the clear above.
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    for (ScreenOverlay* o : overlays) o->DrawOverlay();
    ScreenCover::EndFrame();
    SDL_RenderSetClipRect(ren, nullptr);
}

}  // namespace engine
