// Immediate-mode labels.
#include "engine/ui/immediate_gui.h"

#include "engine/render/render_device.h"
#include "engine/render/texture.h"
#include "engine/ui/text_layout.h"

namespace engine {

void ImmediateGui::Label(const Rect& r, const std::string& text, int size, Color color) {
    sItems.push_back({r, text, size, color});
}

void ImmediateGui::Flush() {
    SDL_Renderer* ren = RenderDevice::renderer();
    for (auto& it : sItems) {
        if (!ren) break;
        TextStyle st;
        st.pixelSize = it.size;
        st.align = TextAlign::UpperLeft;
        st.wrap = false;
        SurfacePtr s(RenderTextSurface(it.text, st, it.color, (int)it.r.w, (int)it.r.h));
        TexturePtr t(RenderDevice::CreateTexture(s.get()));
        if (!t) continue;
        SDL_FRect dst{it.r.x + RenderDevice::viewportX(), it.r.y + RenderDevice::viewportY(), it.r.w, it.r.h};
        SDL_RenderCopyF(ren, t.get(), nullptr, &dst);
    }
    sItems.clear();
}

}  // namespace engine
