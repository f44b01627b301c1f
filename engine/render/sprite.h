// A picture to draw: vector or bitmap art rasterised at the size it appears on screen.
#pragma once

#include <SDL.h>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/live_count.h"
#include "engine/core/math.h"
#include "engine/render/stretch_cache.h"
#include "engine/render/texture.h"
#include "engine/render/turn_cache.h"

namespace engine {

class Sprite {
  public:
    // Makes a surface of the art at the given pixel size (nullptr on failure).
    using Rasterizer = std::function<SDL_Surface*(int w, int h)>;

    Sprite(std::string name, float nominalW, float nominalH, Rasterizer raster);
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& name() const { return mName; }
    // Size in pixels at which the art was designed; world size = this / pixelsPerUnit.
    float width() const { return mWidth; }
    float height() const { return mHeight; }
    Vec2 pivot() const { return mPivot; }  // 0..1 from bottom-left
    void SetPivot(Vec2 p) { mPivot = p; }
    float pixelsPerUnit() const { return mPixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { mPixelsPerUnit = ppu; }
    // Nine-slice borders in design pixels: left, bottom, right, top.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    };
    Border border() const { return mBorder; }
    void SetBorder(Border b) { mBorder = b; }

    // A texture of the art close to w x h pixels. Sizes are bucketed so a smoothly animated
    // scale does not rasterise every frame; textures are kept per bucket. Beneath a screen cover
    // it only starts rasterising that size in the background (art that allows it) and gives
    // nullptr; drawn for real, it takes that result, waiting for it if need be.
    SDL_Texture* TextureFor(int w, int h);
    // The art drawn at exactly w x h pixels, unbucketed and kept by no one but the caller (a
    // repeating tile must be its on-screen size to the pixel); nullptr on failure.
    SurfacePtr Rasterize(int w, int h) const;
    // Starts rasterising the art at about w x h pixels on a background thread, for a first draw at
    // that size to take: a screen's largest picture is made while the screen is still being built.
    // Nothing when that size is held already or the art must be rasterised where it is drawn.
    void Prefetch(int w, int h);
    // Whether the rasteriser may run on another thread (it shares nothing that is not read-only).
    void SetRasterOffThread(bool ok) { mRasterOffThread = ok; }
    // Whether a background rasterisation is held (running, or done and not yet drawn).
    bool rasterPending() const { return mPending.valid(); }
    // How many sizes are rasterised now (tests check the bucketing).
    size_t cachedTextureCount() const { return mTextures.size(); }
    // One of this sprite's textures stretched to exactly w x h (see StretchCache), or nullptr.
    SDL_Texture* StretchedTexture(SDL_Texture* texture, int w, int h);
    SDL_Texture* StretchedPieces(SDL_Texture* texture, const std::vector<StretchCache::Piece>& pieces, int w,
                                 int h);
    size_t stretchedTextureCount() const { return mStretched.size(); }
    // One of this sprite's textures turned and kept while its angle holds (see TurnCache).
    bool TurnedCopy(SDL_Renderer* ren, SDL_Texture* texture, const SDL_FRect& dst, double angle,
                    SDL_FPoint centre, int flip, TurnCache::Copy& out);

    // How many sprites exist now (cached or not): a screen that was left must give its back.
    static std::size_t LiveCount() { return engine::LiveCount<Sprite>::count(); }

    // Ready-made sprites.
    static std::shared_ptr<Sprite> FromSurface(std::string name, SDL_Surface* surface);  // takes ownership
    static std::shared_ptr<Sprite> FromSvg(std::string name, std::string svgText);
    // A plain white square, for tinted rectangles.
    static std::shared_ptr<Sprite> White();

  private:
    std::pair<int, int> KeyFor(int w, int h) const;  // the texture size a draw at w x h uses
    void StartRaster(std::pair<int, int> key);       // unless one is running or that size is pending
    std::string mName;
    float mWidth, mHeight;
    Vec2 mPivot{0.5f, 0.5f};
    float mPixelsPerUnit = 100;
    Border mBorder;
    Rasterizer mRaster;
    std::map<std::pair<int, int>, TexturePtr> mTextures;
    // At most one background rasterisation, so an animated size beneath a cover does not queue
    // one per frame; its future joins the worker if the sprite goes first.
    std::pair<int, int> mPendingKey{0, 0};
    std::future<SDL_Surface*> mPending;
    bool mRasterOffThread = false;
    StretchCache mStretched;
    TurnCache mTurned;
    unsigned mGeneration = 0;  // the renderer the textures belong to
    bool mReported = false;    // art that cannot be drawn is logged once, not every frame
    engine::LiveCount<Sprite> mLive;
};

// The size an SVG's root element declares in whole pixels (width="120" or "120px"), as the SVG
// rasteriser reads it; nothing when it says otherwise (other units, fractions, only a viewBox).
std::optional<Vec2> DeclaredSvgSize(std::string_view svg);

// Registers the sprite loader: "Emoji/<emoji>" renders a colour emoji, paths under a registered
// prefix come from that prefix's provider, other paths from the embedded art (SVG or PNG).
void RegisterSpriteLoader();
// Pictures a game makes itself (drawn from data at the size asked): every path starting with
// `prefix` is made by `provider`, which returns nullptr for paths it does not know.
void RegisterSpriteProvider(const std::string& prefix,
                            std::function<std::shared_ptr<Sprite>(const std::string& path)> provider);

}  // namespace engine
