// Immediate-mode labels.
#include "engine/ui/immediate_gui.h"

#include <algorithm>

#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/ui/text_layout.h"

namespace engine {

void ImmediateGui::Label(const Rect& r, const std::string& text, int size, Color color, Color backing) {
    sItems.push_back({r, text, size, color, backing});
}

void ImmediateGui::Flush() {
    SDL_Renderer* ren = RenderDevice::renderer();
    for (auto& it : sItems) {
        // With no renderer nothing is drawn, but control still reaches the clear below, so labels
        // do not pile up.
        if (!ren) break;
        TextStyle st;
        st.pixelSize = it.size;
        st.align = TextAlign::UpperLeft;
        st.wrap = false;
        // The surface and texture are made anew for each label and released by their owners at the
        // end of the iteration.
        SurfacePtr s(RenderTextSurface(it.text, st, it.color, (int)it.r.w, (int)it.r.h));
        TexturePtr t(RenderDevice::CreateTexture(s.get()));
        // A label whose texture cannot be made is skipped together with its backing.
        if (!t) continue;
        SDL_FRect dst{it.r.x + RenderDevice::viewportX(), it.r.y + RenderDevice::viewportY(), it.r.w, it.r.h};
        if (it.backing.a > 0) {
            float pad = it.size * 0.4f;
            // Text width plus padding on both sides, capped at the rectangle. At size 28 the pad
            // is 11.2, so text 100 wide gets a backing of 122.4.
            float w = std::min(it.r.w, MeasureText(it.text, st, 0).width + 2 * pad);
            SDL_FRect back{dst.x, dst.y, w, it.r.h};
            SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(ren, it.backing.R8(), it.backing.G8(), it.backing.B8(), it.backing.A8());
            SDL_RenderFillRectF(ren, &back);
            dst.x += pad;
            dst.w -= pad;
        }
        SDL_RenderCopyF(ren, t.get(), nullptr, &dst);
    }
    // HasLabels stays true until this runs, and without it the next Flush would draw the old
    // labels again.
    sItems.clear();
}

}  // namespace engine
