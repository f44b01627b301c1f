// Sprites: rasterised on demand per on-screen size bucket.
#include "engine/render/sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <semaphore>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/opaque_box.h"
#include "engine/render/render_device.h"
#include "engine/render/screen_cover.h"
#include "engine/resources/embedded.h"
#include "engine/resources/resources.h"
#include "engine/ui/text_pixels.h"

namespace engine {

void TextureDeleter::operator()(SDL_Texture* t) const {
    if (t && RenderDevice::renderer()) SDL_DestroyTexture(t);
    if (t) KeepOpaqueBox(t, {0, 0, 0, 0});
}

namespace {
// The user-data marks of a texture without a translucent pixel, of one with translucent pixels
// only in its outermost ring, and of one with a large opaque middle kept by KeepOpaqueBox.
char gOpaqueMark, gOpaqueInsideMark, gOpaqueBoxMark;

// Whether every pixel at least `rim` pixels inside the edges is opaque.
bool OpaqueInside(const SDL_Surface* s, int rim) {
    for (int y = rim; y < s->h - rim; ++y) {
        const Uint32* row = (const Uint32*)((const Uint8*)s->pixels + (size_t)y * s->pitch);
        for (int x = rim; x < s->w - rim; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}
}  // namespace

SDL_Texture* RenderDevice::CreateTexture(SDL_Surface* s) {
    if (!sRenderer || !s) return nullptr;
    SurfacePtr converted;
    if (s->format->format != kPixelFormat) {
        converted.reset(SDL_ConvertSurfaceFormat(s, kPixelFormat, 0));
        if (!converted) return nullptr;
        s = converted.get();
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Texture* t = nullptr;
    if (sSoftware) {
        t = SDL_CreateTexture(sRenderer, kPixelFormat, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
        if (t && SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch) != 0) {
            SDL_DestroyTexture(t);
            t = nullptr;
        }
    } else {
        t = SDL_CreateTextureFromSurface(sRenderer, s);
    }
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    if (SDL_MUSTLOCK(s) == 0) {
        // Art filling its whole canvas is often rasterised with a last row and column that the
        // shapes cover only in part.
        if (OpaqueInside(s, 0))
            SDL_SetTextureUserData(t, &gOpaqueMark);
        else if (s->w > 2 && s->h > 2 && OpaqueInside(s, 1))
            SDL_SetTextureUserData(t, &gOpaqueInsideMark);
        else if (sSoftware) {
            const SDL_Rect box = FindOpaqueBox(s);
            KeepOpaqueBox(t, box);
            if (box.w > 0) SDL_SetTextureUserData(t, &gOpaqueBoxMark);
        }
    }
    return t;
}

bool RenderDevice::IsOpaque(SDL_Texture* t) {
    return t && SDL_GetTextureUserData(t) == &gOpaqueMark;
}

bool RenderDevice::OpaqueBox(SDL_Texture* t, SDL_Rect& box) {
    return t && SDL_GetTextureUserData(t) == &gOpaqueBoxMark && KeptOpaqueBox(t, box);
}

bool RenderDevice::IsOpaqueInsideRim(SDL_Texture* t) {
    return t && SDL_GetTextureUserData(t) == &gOpaqueInsideMark;
}

Sprite::Sprite(std::string name, float nominalW, float nominalH, Rasterizer raster)
    : mName(std::move(name)), mWidth(nominalW), mHeight(nominalH), mRaster(std::move(raster)) {}

Sprite::~Sprite() {
    if (mPending.valid()) SDL_FreeSurface(mPending.get());  // waits for the worker to finish
}

namespace {
// Rounds a size up to the next step of about 12%, so nearby sizes share one texture.
int Bucket(int px) {
    if (px <= 16) return std::max(px, 1);
    double step = std::ceil(std::log(px / 16.0) / std::log(1.125));
    return (int)std::ceil(16.0 * std::pow(1.125, step));
}
}  // namespace

std::pair<int, int> Sprite::KeyFor(int w, int h) const {
    // Keep the aspect of the art; bucket by the larger side.
    float aspect = mHeight > 0 ? mWidth / mHeight : 1.0f;
    int side = Bucket(std::max(w, h));
    int bw, bh;
    if (w >= h) {
        bw = side;
        bh = std::max(1, (int)std::lround(side / aspect));
    } else {
        bh = side;
        bw = std::max(1, (int)std::lround(side * aspect));
    }
    // Stretched sprites (w/h unlike the art) get their own texture so borders stay crisp.
    if (std::abs((float)w / std::max(h, 1) - aspect) > 0.05f * aspect) {
        bw = Bucket(w);
        bh = Bucket(h);
    }
    return {bw, bh};
}

void Sprite::StartRaster(std::pair<int, int> key) {
    const bool ready =
        mPending.valid() && mPending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (!mRaster || !mRasterOffThread || mPendingKey == key || (mPending.valid() && !ready)) return;
    if (ready) SDL_FreeSurface(mPending.get());
    mPendingKey = key;
    mPending = std::async(std::launch::async, [raster = mRaster, bw = key.first, bh = key.second] {
        // Two at a time: the main thread keeps a core of its own on a small machine.
        static auto* workers = new std::counting_semaphore<2>(2);  // lives to the exit
        workers->acquire();
        SDL_Surface* s = raster(bw, bh);
        // In the texture's own format, so the draw that takes it only copies it.
        if (s && s->format->format != RenderDevice::kPixelFormat) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, RenderDevice::kPixelFormat, 0);
            if (converted) {
                SDL_FreeSurface(s);
                s = converted;
            }
        }
        workers->release();
        return s;
    });
}

void Sprite::Prefetch(int w, int h) {
    const std::pair<int, int> key = KeyFor(w, h);
    if (mGeneration == RenderDevice::generation() && mTextures.count(key)) return;
    StartRaster(key);
}

SDL_Texture* Sprite::TextureFor(int w, int h) {
    if (!mRaster) return nullptr;
    if (mGeneration != RenderDevice::generation()) {
        // Shared sprites outlive a renderer (tests, a resized headless surface): start afresh.
        for (auto& [key, tex] : mTextures) (void)tex.release();  // the old renderer freed them with itself
        mTextures.clear();
        mStretched.Clear();
        mTurned.Clear();
        mGeneration = RenderDevice::generation();
    }
    const std::pair<int, int> key = KeyFor(w, h);
    if (auto it = mTextures.find(key); it != mTextures.end()) return it->second.get();
    if (ScreenCover::beneath()) {
        // Nothing of it shows: rasterise in the background, one size at a time, a newer size
        // replacing one that finished unused.
        StartRaster(key);
        return nullptr;
    }
    SurfacePtr surface;
    if (mPending.valid() && mPendingKey == key)
        surface.reset(mPending.get());
    else
        surface.reset(mRaster(key.first, key.second));
    SDL_Texture* tex = RenderDevice::CreateTexture(surface.get());
    if (!tex) {
        if (!mReported)
            Log::Error(
                Str("Sprite ", mName, ": the art could not be drawn at ", key.first, " x ", key.second));
        mReported = true;
        return nullptr;
    }
    mTextures.emplace(key, TexturePtr(tex));
    return tex;
}

SurfacePtr Sprite::Rasterize(int w, int h) const {
    if (!mRaster || w <= 0 || h <= 0) return nullptr;
    return SurfacePtr(mRaster(w, h));
}

SDL_Texture* Sprite::StretchedTexture(SDL_Texture* texture, int w, int h) {
    return mGeneration == RenderDevice::generation() ? mStretched.Get(texture, w, h) : nullptr;
}

SDL_Texture* Sprite::StretchedPieces(SDL_Texture* texture, const std::vector<StretchCache::Piece>& pieces,
                                     int w, int h) {
    return mGeneration == RenderDevice::generation() ? mStretched.GetPieces(texture, pieces, w, h) : nullptr;
}

bool Sprite::TurnedCopy(SDL_Renderer* ren, SDL_Texture* texture, const SDL_FRect& dst, double angle,
                        SDL_FPoint centre, int flip, TurnCache::Copy& out) {
    return mGeneration == RenderDevice::generation() &&
           mTurned.Get(ren, texture, dst, angle, centre, flip, out);
}

std::shared_ptr<Sprite> Sprite::FromSurface(std::string name, SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto shared = std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface);
    float w = (float)surface->w, h = (float)surface->h;
    auto sprite = std::make_shared<Sprite>(std::move(name), w, h, [shared](int tw, int th) -> SDL_Surface* {
        // Area-averaged when shrinking, smooth when enlarging: bitmap art (emoji) stays clean.
        return ResizeSurface(shared.get(), tw, th);
    });
    sprite->SetRasterOffThread(true);  // it only reads the shared source
    return sprite;
}

std::optional<Vec2> DeclaredSvgSize(std::string_view svg) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    auto attribute = [&](std::string_view name) -> int {
        for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            if (!std::isspace((unsigned char)tag[at - 1])) continue;  // stroke-width and the like
            size_t i = at + name.size();
            int value = 0, digits = 0;
            for (; i < tag.size() && std::isdigit((unsigned char)tag[i]) && digits < 6; ++i, ++digits)
                value = value * 10 + (tag[i] - '0');
            if (tag.substr(i, 2) == "px") i += 2;
            return digits > 0 && i < tag.size() && tag[i] == '"' ? value : 0;
        }
        return 0;
    };
    const int w = attribute("width=\""), h = attribute("height=\"");
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vec2{(float)w, (float)h};
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string name, std::string svg) {
    // The size is read off the root element where it is given in whole pixels: rasterising the art
    // just to learn its size would cost as much as drawing it, for every picture a screen loads,
    // shown or not.
    std::optional<Vec2> size = DeclaredSvgSize(svg);
    if (!size) {
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), (int)svg.size());
        SurfacePtr probe(IMG_LoadSVG_RW(rw));
        SDL_RWclose(rw);
        if (!probe) {
            Log::Error(Str("Sprite ", name, ": the SVG does not parse"));
            return nullptr;
        }
        size = Vec2{(float)probe->w, (float)probe->h};
    }
    float w = size->x, h = size->y;
    // Art that stretches as a nine-slice names its borders on the root element:
    // data-slice="left bottom right top" in design pixels.
    Border border;
    if (auto at = svg.find("data-slice=\""); at != std::string::npos)
        std::sscanf(svg.c_str() + at + 12, "%f %f %f %f", &border.left, &border.bottom, &border.right,
                    &border.top);
    auto sprite = std::make_shared<Sprite>(
        std::move(name), w, h, [svg = std::move(svg)](int tw, int th) -> SDL_Surface* {
            SDL_RWops* in = SDL_RWFromConstMem(svg.data(), (int)svg.size());
            SDL_Surface* s = IMG_LoadSizedSVG_RW(in, tw, th);
            SDL_RWclose(in);
            return s;
        });
    sprite->SetBorder(border);
    sprite->SetRasterOffThread(true);  // each call parses and rasterises on its own
    return sprite;
}

std::shared_ptr<Sprite> Sprite::White() {
    static std::shared_ptr<Sprite> white = std::make_shared<Sprite>("White", 4.0f, 4.0f, [](int w, int h) {
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, std::min(w, 8), std::min(h, 8), 32, SDL_PIXELFORMAT_RGBA32);
        if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        return s;
    });
    return white;
}

std::shared_ptr<Sprite> LoadEmojiSprite(const std::string& emoji);  // emoji_sprite.cpp

namespace {
using Provider = std::function<std::shared_ptr<Sprite>(const std::string&)>;
std::vector<std::pair<std::string, Provider>>& Providers() {
    static std::vector<std::pair<std::string, Provider>> p;
    return p;
}
}  // namespace

void RegisterSpriteProvider(const std::string& prefix, Provider provider) {
    for (auto& [p, fn] : Providers())
        if (p == prefix) {
            fn = std::move(provider);
            return;
        }
    Providers().emplace_back(prefix, std::move(provider));
}

void RegisterSpriteLoader() {
    Resources::RegisterLoader<Sprite>([](const std::string& path) -> std::shared_ptr<Sprite> {
        if (path.rfind("Emoji/", 0) == 0) return LoadEmojiSprite(path.substr(6));
        for (auto& [prefix, provider] : Providers())
            if (path.rfind(prefix, 0) == 0) return provider(path);
        const EmbeddedFile* f = EmbeddedFiles::Find(path);
        if (!f) return nullptr;
        std::string ext = f->extension;
        if (ext == "svg") return Sprite::FromSvg(path, std::string(EmbeddedFiles::Text(*f)));
        SDL_RWops* rw = SDL_RWFromConstMem(f->data, (int)f->size);
        SDL_Surface* s = IMG_Load_RW(rw, 1);
        if (!s) {
            Log::Error(Str("Sprite ", path, ": cannot decode the ", ext, " file"));
            return nullptr;
        }
        return Sprite::FromSurface(path, s);
    });
}

}  // namespace engine
