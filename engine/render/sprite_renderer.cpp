// Sprite drawing in the world and the shared quad routines.
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/opaque_box.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/still_backdrop.h"
#include "engine/render/turn_blit.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
// Tint for the next copy. Art without a translucent pixel, drawn at full alpha and square to the
// screen, replaces what lies under it: the same pixels as blending, at a fraction of the cost.
void SetTint(SDL_Texture* tex, Color tint, bool square) {
    SDL_SetTextureColorMod(tex, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(tex, tint.A8());
    const bool replace = square && tint.A8() == 255 && RenderDevice::IsOpaque(tex);
    SDL_SetTextureBlendMode(tex, replace ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// Whether a quad (target pixels), turned about its pivot, can reach the clip rectangle. Turned
// quads are bounded by the circle their corners sweep, which is never too small.
bool ReachesClip(SDL_Renderer* ren, const SDL_FRect& dst, float angle, SDL_FPoint pivot) {
    SDL_Rect clip;
    if (SDL_RenderIsClipEnabled(ren)) {
        SDL_RenderGetClipRect(ren, &clip);
    } else {
        clip.x = clip.y = 0;
        SDL_GetRendererOutputSize(ren, &clip.w, &clip.h);
    }
    float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    if (std::fmod(angle, 360.0f) != 0) {
        const float px = std::max(pivot.x, dst.w - pivot.x), py = std::max(pivot.y, dst.h - pivot.y);
        const float radius = std::sqrt(px * px + py * py);
        const float cx = dst.x + pivot.x, cy = dst.y + pivot.y;
        x0 = cx - radius, x1 = cx + radius, y0 = cy - radius, y1 = cy + radius;
    }
    return x1 > clip.x && y1 > clip.y && x0 < clip.x + clip.w && y0 < clip.y + clip.h;
}

// Where a texture is opaque in the middle, if it is known to be.
bool OpaqueMiddle(SDL_Texture* tex, SDL_Rect& box) {
    if (RenderDevice::IsOpaqueInsideRim(tex)) {
        int w, h;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        box = {1, 1, w - 2, h - 2};
        return true;
    }
    return RenderDevice::OpaqueBox(tex, box);
}
}  // namespace

bool DrawSpriteQuad(Sprite& sprite, const Rect& r, float angle, Vec2 pivot, Color tint, bool flipX,
                    bool flipY) {
    SDL_Renderer* ren = RenderDevice::renderer();
    if (!ren || r.w < 0.5f || r.h < 0.5f || tint.a <= 0.001f) return false;
    SDL_FRect dst{r.x + RenderDevice::viewportX(), r.y + RenderDevice::viewportY(), r.w, r.h};
    SDL_FPoint center{pivot.x, pivot.y};
    if (!ReachesClip(ren, dst, angle, center)) return true;  // nothing of it would show
    SDL_Texture* tex = sprite.TextureFor((int)std::ceil(r.w), (int)std::ceil(r.h));
    if (!tex) return false;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // Copies the renderer turns or flips (its own test, to the letter) stretch the whole texture.
    const double turn = angle;
    const bool turnedOrFlipped = flip != 0 || (int)(turn / 360) != turn / 360;
    int texW, texH;
    SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
    if ((texW != (int)dst.w || texH != (int)dst.h) &&
        StretchCache::SameAsStretchedCopy(ren, dst, turnedOrFlipped))
        if (SDL_Texture* exact = sprite.StretchedTexture(tex, (int)dst.w, (int)dst.h)) tex = exact;
    SetTint(tex, tint, std::fmod(angle, 360.0f) == 0);
    SDL_BlendMode blend;
    SDL_GetTextureBlendMode(tex, &blend);
    TurnCache::Copy turned;
    if (turnedOrFlipped && blend == SDL_BLENDMODE_BLEND &&
        sprite.TurnedCopy(ren, tex, dst, turn, center, flip, turned)) {
        if (!turned.texture) return true;  // nothing of it shows
        SetTint(turned.texture, tint, false);
        int w, h;
        SDL_QueryTexture(turned.texture, nullptr, nullptr, &w, &h);
        const SDL_Rect at{turned.dx, turned.dy, w, h};
        if (BlendOneToOne(ren, turned.texture, at)) return true;
        SDL_Rect middle;
        if (tint.A8() == 255 && RenderDevice::OpaqueBox(turned.texture, middle))  // a card dealt askew
            return CopyAroundOpaqueBox(ren, turned.texture, at, middle);
        return SDL_RenderCopy(ren, turned.texture, nullptr, &at) == 0;
    }
    if (turnedOrFlipped && blend == SDL_BLENDMODE_BLEND && DrawTurnedCopy(ren, tex, dst, turn, center, flip))
        return true;
    SDL_Rect opaqueBox;
    if (!turnedOrFlipped && blend == SDL_BLENDMODE_BLEND && tint.A8() == 255 &&
        OpaqueMiddle(tex, opaqueBox)) {
        int w, h;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        if (w == (int)dst.w && h == (int)dst.h)  // as the renderer rounds a 1:1 copy
            return CopyAroundOpaqueBox(ren, tex, {(int)dst.x, (int)dst.y, w, h}, opaqueBox);
    }
    return SDL_RenderCopyExF(ren, tex, nullptr, &dst, angle, &center, (SDL_RendererFlip)flip) == 0;
}

bool DrawSlicedQuad(Sprite& sprite, const Rect& r, float borderScale, Color tint) {
    Sprite::Border b = sprite.border();
    if (!b.any()) return DrawSpriteQuad(sprite, r, 0, {r.w / 2, r.h / 2}, tint);
    SDL_Renderer* ren = RenderDevice::renderer();
    if (!ren || r.w < 1 || r.h < 1 || tint.a <= 0.001f) return false;
    const SDL_FRect whole{r.x + RenderDevice::viewportX(), r.y + RenderDevice::viewportY(), r.w, r.h};
    if (!ReachesClip(ren, whole, 0, {0, 0})) return true;
    // The texture keeps the art's proportions; its borders are then cut out in texture pixels.
    int tw = std::max(1, (int)std::lround(sprite.width() * borderScale));
    int th = std::max(1, (int)std::lround(sprite.height() * borderScale));
    SDL_Texture* tex = sprite.TextureFor(tw, th);
    if (!tex) return false;
    int realW, realH;
    SDL_QueryTexture(tex, nullptr, nullptr, &realW, &realH);
    float kx = realW / sprite.width(), ky = realH / sprite.height();
    float sl = b.left * kx, sr = b.right * kx, st = b.top * ky, sb = b.bottom * ky;  // source
    float dl = b.left * borderScale, dr = b.right * borderScale, dt = b.top * borderScale,
          db = b.bottom * borderScale;
    // Borders never overlap when the rectangle is smaller than the corners.
    float fx = std::min(1.0f, r.w / std::max(dl + dr, 1.0f)),
          fy = std::min(1.0f, r.h / std::max(dt + db, 1.0f));
    dl *= fx, dr *= fx, dt *= fy, db *= fy;
    SetTint(tex, tint, true);
    float sx[4] = {0, sl, realW - sr, (float)realW}, sy[4] = {0, st, realH - sb, (float)realH};
    // Whole-pixel edges, shared by neighbouring pieces, so no seam shows between them.
    float ox = r.x + RenderDevice::viewportX(), oy = r.y + RenderDevice::viewportY();
    float dx[4] = {ox, ox + dl, ox + r.w - dr, ox + r.w}, dy[4] = {oy, oy + dt, oy + r.h - db, oy + r.h};
    for (float& v : dx) v = std::round(v);
    for (float& v : dy) v = std::round(v);
    std::vector<StretchCache::Piece> pieces;
    bool samePixels = true;  // whether the pieces drawn as one picture would come out the same
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            SDL_Rect src{(int)std::lround(sx[i]), (int)std::lround(sy[j]),
                         (int)std::lround(sx[i + 1] - sx[i]), (int)std::lround(sy[j + 1] - sy[j])};
            SDL_FRect dst{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            const SDL_Rect to{(int)(dst.x - dx[0]), (int)(dst.y - dy[0]), (int)dst.w, (int)dst.h};
            samePixels = samePixels && ((src.w == to.w && src.h == to.h) ||
                                        StretchCache::SameAsStretchedCopy(ren, dst, false));
            pieces.push_back({src, to});
        }
    // The software renderer stretches each piece anew every frame; stretched once onto one
    // picture the rectangle is a single 1:1 copy.
    const int w = (int)(dx[3] - dx[0]), h = (int)(dy[3] - dy[0]);
    if (samePixels && !pieces.empty())
        if (SDL_Texture* whole = sprite.StretchedPieces(tex, pieces, w, h)) {
            SetTint(whole, tint, true);
            const SDL_Rect at{(int)dx[0], (int)dy[0], w, h};
            return SDL_RenderCopy(ren, whole, nullptr, &at) == 0;
        }
    for (const StretchCache::Piece& p : pieces) {
        const SDL_FRect dst{dx[0] + p.to.x, dy[0] + p.to.y, (float)p.to.w, (float)p.to.h};
        SDL_RenderCopyF(ren, tex, &p.from, &dst);
    }
    return true;
}

void SpriteRenderer::SetSprite(const std::string& path) {
    sprite = Resources::Load<Sprite>(path);
}

SpriteRenderer* AddSprite(GameObject* obj, const std::string& path, Vec2 worldSize, int sortingOrder) {
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->SetSprite(path);
    r->drawSize = worldSize;
    r->sortingOrder = sortingOrder;
    return r;
}

Vec2 SpriteRenderer::worldSize() const {
    if (!sprite) return {};
    Vec3 s = gameObject()->transform().lossyScale();
    Vec2 base = drawSize.x > 0 ? drawSize
                               : Vec2{sprite->width() / sprite->pixelsPerUnit(),
                                      sprite->height() / sprite->pixelsPerUnit()};
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

Rect SpriteRenderer::bounds() const {
    Vec2 size = worldSize();
    Vec3 p = gameObject()->transform().position();
    Vec2 pivot = sprite ? sprite->pivot() : Vec2{0.5f, 0.5f};
    return {p.x - size.x * pivot.x, p.y - size.y * pivot.y, size.x, size.y};
}

void SpriteRenderer::Draw(const Camera& cam) {
    if (!sprite) return;
    const Transform& t = gameObject()->transform();
    Vec3 pos = t.position();
    Vec3 screen = cam.WorldToScreenPoint(pos);
    if (!cam.orthographic && screen.z <= 0.01f) return;  // behind a perspective camera
    float ppu = cam.PixelsPerUnit(screen.z);
    Vec2 size = worldSize() * ppu;
    Vec3 s = t.lossyScale();
    Vec2 pivot = sprite->pivot();
    // Pivot measured from the top-left in pixels (SDL's y grows downward).
    Vec2 pivotPx{size.x * pivot.x, size.y * (1 - pivot.y)};
    Rect r{screen.x - pivotPx.x, (Screen::height() - screen.y) - pivotPx.y, size.x, size.y};
    DrawSpriteQuad(*sprite, r, -t.eulerZ(), pivotPx, color, flipX != (s.x < 0), flipY != (s.y < 0));
}

bool SpriteRenderer::DescribeStill(StillState& state) const {
    state.AddPicture(sprite);
    if (sprite) {
        state.Add(Vec2{sprite->width(), sprite->height()});
        state.Add(sprite->pivot());
        state.Add(sprite->pixelsPerUnit());
    }
    state.Add(color);
    state.Add(flipX), state.Add(flipY);
    state.Add(drawSize);
    const Transform& t = gameObject()->transform();
    state.Add(t.position());
    state.Add(t.rotation());
    state.Add(t.lossyScale());
    return true;
}

}  // namespace engine
