// What a camera draws beneath its first renderer that changes, kept as pixels while none of it does.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Renderer2D;

// What drawing something depends on, told as numbers and the pictures it draws from, for a run
// of things one after another: two equal descriptions of a thing draw the same pixels.
class StillState {
  public:
    void Add(float v);
    void Add(int v) { mWords.push_back((uint32_t)v); }
    void Add(bool v) { mWords.push_back(v ? 1u : 0u); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    void Add(Quat q) { Add(q.x), Add(q.y), Add(q.z), Add(q.w); }
    void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    // A picture the drawing reads: it matches only the very same picture, still alive (a new one
    // made where an old one was freed is another).
    template <class T>
    void AddPicture(const std::shared_ptr<T>& p) {
        mPictures.push_back({p.get(), std::weak_ptr<const void>(p)});
    }

    // Ends the description of one thing (`who`, compared by address) begun after the last End.
    void End(const void* who) { mItems.push_back({who, mWords.size(), mPictures.size()}); }
    // Drops what was added since the last End.
    void Drop();
    size_t size() const { return mItems.size(); }
    void Clear();
    // How many things, from the first, this and `kept` describe alike (`kept` holding the older
    // description, whose pictures must still be alive).
    size_t SameLeading(const StillState& kept) const;
    // This becomes the first `n` things of `from`.
    void AssignLeading(const StillState& from, size_t n);

  private:
    struct Picture {
        const void* raw;
        std::weak_ptr<const void> alive;
    };
    struct Item {
        const void* who;
        size_t wordsEnd, picturesEnd;
    };
    bool SameItem(const StillState& kept, size_t i) const;
    std::vector<uint32_t> mWords;
    std::vector<Picture> mPictures;
    std::vector<Item> mItems;
};

// A camera that clears the screen and then draws many things that mostly hold still (a pile of
// cards under the one a finger moves) keeps the pixels of the leading run of its renderers that
// have held still for some frames, and from then on copies them back instead of drawing them,
// while that run still describes itself alike. The pixels are those of drawing it all: they
// were drawn so. Only on the software renderer, writing into the surface RenderDevice knows;
// anywhere else it keeps nothing and everything is drawn.
class StillBackdrop {
  public:
    // Called with the camera's renderers in drawing order, before it clears: gives the index to
    // draw from (0: clear and draw all; otherwise the kept pixels are back in place of the clear
    // and the first `from` renderers), and where to call Keep (the index of the renderer before
    // which to keep the pixels, the count for after the last; SIZE_MAX for nowhere).
    void Plan(const Camera& camera, const std::vector<Renderer2D*>& renderers, const SDL_Rect& view,
              size_t& from, size_t& keepAt);
    // Keeps the pixels drawn so far in the view, as those of the renderers before `keepAt`.
    void Keep();
    // Forgets what is kept (it is drawn anew next frame).
    void Forget();
    // Renderers whose pixels are kept now (tests).
    size_t keptCount() const { return mKeptValid ? mKept.size() - 1 : 0; }

  private:
    static bool Describe(const Camera& camera, const SDL_Rect& view, SDL_Surface* target, StillState& out);
    StillState mNow, mLast, mKept;       // each starts with the camera's own description
    std::vector<unsigned> mStillFrames;  // per renderer of mLast: frames it has held still
    size_t mKeepAt = SIZE_MAX;
    bool mKeptValid = false;
    SDL_Rect mView{};
    std::vector<Uint32> mPixels;
};

}  // namespace engine
