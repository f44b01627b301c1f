// Kept pictures of still meshes: drawn once by a scratch software renderer, cropped, blended 1:1.
#include "engine/render/geometry_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/opaque_box.h"
#include "engine/render/render_device.h"
#include "engine/render/stretch_cache.h"
#include "engine/render/surface_ink.h"

namespace engine {

namespace {
bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}

// Fills the triangles as SDL_RenderGeometry does. Opaque ones blended replace what lies under
// them, and the renderer fills them without blending several times faster (four times for one
// colour, nearly twice with a colour per corner): the same pixels.
bool Fill(SDL_Renderer* ren, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
          const std::vector<int>& indices) {
    auto fill = [&] {
        return SDL_RenderGeometry(ren, texture, vertices.data(), (int)vertices.size(), indices.data(),
                                  (int)indices.size()) == 0;
    };
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 alpha = 255;
    if (texture) {
        SDL_GetTextureBlendMode(texture, &blend);
        SDL_GetTextureAlphaMod(texture, &alpha);
    } else {
        SDL_GetRenderDrawBlendMode(ren, &blend);
    }
    if (!RenderDevice::keepsCopies() || blend != SDL_BLENDMODE_BLEND || alpha != 255 ||
        (texture && !RenderDevice::IsOpaque(texture)) ||
        !std::all_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a == 255; }))
        return fill();
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    else
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
    const bool ok = fill();
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    else
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    return ok;
}
}  // namespace

SDL_Rect StillPictureArea(float x0, float y0, float x1, float y1, int outW, int outH) {
    if (!(x1 > 0 && y1 > 0 && x0 < outW && y0 < outH)) return {0, 0, 0, 0};
    const int ox = x0 >= 0 ? (int)std::floor(x0) : 0, oy = y0 >= 0 ? (int)std::floor(y0) : 0;
    return {ox, oy, std::min((int)std::ceil(x1) + 2, outW) - ox, std::min((int)std::ceil(y1) + 2, outH) - oy};
}

bool GeometryCache::Draw(SDL_Renderer* ren, SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                         const std::vector<int>& indices) {
    mDrewPicture = false;
    auto plain = [&] { return Fill(ren, texture, vertices, indices); };
    if (!RenderDevice::keepsCopies()) return plain();
    State state;
    state.texture = texture;
    if (texture) {
        SDL_GetTextureBlendMode(texture, &state.blend);
        SDL_GetTextureColorMod(texture, &state.r, &state.g, &state.b);
        SDL_GetTextureAlphaMod(texture, &state.a);
    } else {
        SDL_GetRenderDrawBlendMode(ren, &state.blend);
    }
    const unsigned now = RenderDevice::frame();
    if (mGeneration != RenderDevice::generation()) {
        (void)mPicture.release();  // went with the renderer that is gone
        mGeneration = RenderDevice::generation();
        mVertices.clear();
    }
    if (!(state == mState) || !SameVertices(vertices, mVertices) || indices != mIndices) {
        mState = state;
        mVertices = vertices;
        mIndices = indices;
        mSince = now;
        mTried = mUsable = false;
        mPicture.reset();
        return plain();
    }
    // Still for a few frames in a row: physics stepping slower than the frames leaves a moving
    // mesh unchanged for a frame now and then, which is not worth a picture.
    if (!mTried && now >= mSince + 2) {
        mTried = true;
        mUsable = (state.blend == SDL_BLENDMODE_BLEND || state.blend == SDL_BLENDMODE_MOD) &&
                  (Opaque() || (mKeepTranslucent && state.blend == SDL_BLENDMODE_BLEND)) && Make(ren);
    }
    if (!mUsable) return plain();
    mDrewPicture = true;
    if (!mPicture) return true;  // nothing of it shows
    int w, h;
    SDL_QueryTexture(mPicture.get(), nullptr, nullptr, &w, &h);
    const SDL_Rect at{mX, mY, w, h};
    return CopyOneToOne(ren, mPicture.get(), at);
}

bool GeometryCache::Opaque() const {
    // Translucent triangles blend where they overlap or share an edge, and the renderer blends
    // them with other rounding than a picture gets: only opaque ones come out the same.
    if (mState.texture && (mState.a != 255 || !RenderDevice::IsOpaque(mState.texture))) return false;
    return std::all_of(mVertices.begin(), mVertices.end(),
                       [](const SDL_Vertex& v) { return v.color.a == 255; });
}

bool GeometryCache::Make(SDL_Renderer* ren) {
    float sx, sy;
    SDL_RenderGetScale(ren, &sx, &sy);
    int outW, outH;
    if (sx != 1 || sy != 1 || SDL_GetRendererOutputSize(ren, &outW, &outH) != 0) return false;
    SDL_Rect area;
    if (!StillPictureArea(mVertices, mIndices, outW, outH, area)) return false;
    if (area.w <= 0) {
        mPicture.reset();  // wholly off the target
        return true;
    }
    const int ox = area.x, oy = area.y, w = area.w, h = area.h;
    SurfacePtr scratch(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderDevice::kPixelFormat));
    if (!scratch) return false;
    // Multiplied, a pixel the triangles leave must be white to leave what lies under it as it is.
    const bool multiply = mState.blend == SDL_BLENDMODE_MOD;
    if (multiply) SDL_FillRect(scratch.get(), nullptr, SDL_MapRGBA(scratch->format, 255, 255, 255, 0));
    SDL_Renderer* painter = SDL_CreateSoftwareRenderer(scratch.get());
    if (!painter) return false;
    std::vector<SDL_Vertex> moved = mVertices;
    for (SDL_Vertex& v : moved) v.position.x -= ox, v.position.y -= oy;
    bool ok = false;
    SDL_Texture* copy = nullptr;
    if (mState.texture) {
        SurfacePtr pixels = BorrowTexturePixels(mState.texture);
        SDL_ScaleMode scaleMode;
        SDL_GetTextureScaleMode(mState.texture, &scaleMode);
        copy = pixels ? SDL_CreateTexture(painter, RenderDevice::kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                          pixels->w, pixels->h)
                      : nullptr;
        if (copy && SDL_UpdateTexture(copy, nullptr, pixels->pixels, pixels->pitch) == 0) {
            SDL_SetTextureScaleMode(copy, scaleMode);
            SDL_SetTextureColorMod(copy, mState.r, mState.g, mState.b);
            SDL_SetTextureAlphaMod(copy, mState.a);
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
            ok = true;
        }
    } else {
        ok = SDL_SetRenderDrawBlendMode(painter, SDL_BLENDMODE_NONE) == 0;
    }
    // Without blending, onto transparent pixels: what is left is what each pixel would blend.
    ok = ok &&
         SDL_RenderGeometry(painter, copy, moved.data(), (int)moved.size(), mIndices.data(),
                            (int)mIndices.size()) == 0 &&
         SDL_RenderFlush(painter) == 0;
    if (copy) SDL_DestroyTexture(copy);
    SDL_DestroyRenderer(painter);
    if (!ok) return false;
    const SDL_Rect ink = InkBounds(scratch.get());
    mPicture.reset();
    if (ink.w <= 0) return true;
    SurfacePtr kept = SurfacePart(scratch.get(), ink);
    if (!kept) return false;
    mPicture.reset(RenderDevice::CreateTexture(kept.get()));
    if (!mPicture) return false;
    SDL_SetTextureBlendMode(mPicture.get(), multiply ? SDL_BLENDMODE_MOD : SDL_BLENDMODE_BLEND);
    mX = ox + ink.x;
    mY = oy + ink.y;
    return true;
}

}  // namespace engine
