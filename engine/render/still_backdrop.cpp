// Keeping the pixels of a camera's leading run of unchanged renderers, and copying them back.
#include "engine/render/still_backdrop.h"

#include <cstring>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer2d.h"
#include "engine/render/screen.h"
#include "engine/render/screen_cover.h"
#include "engine/render/turn_blit.h"

namespace engine {

namespace {
// Frames a renderer must hold still before its pixels are kept: physics stepping slower than the
// frames leaves a moving thing where it was for a frame now and then, and keeping it then would
// have the whole run drawn anew the frame after.
constexpr unsigned kSettleFrames = 8;
}  // namespace

void StillState::Add(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);  // -0 and 0 draw alike, but telling them apart costs nothing
    mWords.push_back(bits);
}

void StillState::Drop() {
    mWords.resize(mItems.empty() ? 0 : mItems.back().wordsEnd);
    mPictures.resize(mItems.empty() ? 0 : mItems.back().picturesEnd);
}

void StillState::Clear() {
    mWords.clear();
    mPictures.clear();
    mItems.clear();
}

bool StillState::SameItem(const StillState& kept, size_t i) const {
    const Item& a = mItems[i];
    const Item& b = kept.mItems[i];
    if (a.who != b.who) return false;
    const size_t wordsBegin = i ? mItems[i - 1].wordsEnd : 0,
                 keptWordsBegin = i ? kept.mItems[i - 1].wordsEnd : 0;
    const size_t words = a.wordsEnd - wordsBegin;
    if (b.wordsEnd - keptWordsBegin != words ||
        std::memcmp(mWords.data() + wordsBegin, kept.mWords.data() + keptWordsBegin,
                    words * sizeof(uint32_t)))
        return false;
    const size_t picturesBegin = i ? mItems[i - 1].picturesEnd : 0;
    const size_t keptPicturesBegin = i ? kept.mItems[i - 1].picturesEnd : 0;
    if (b.picturesEnd - keptPicturesBegin != a.picturesEnd - picturesBegin) return false;
    for (size_t p = 0; p < a.picturesEnd - picturesBegin; ++p) {
        const Picture& now = mPictures[picturesBegin + p];
        const Picture& then = kept.mPictures[keptPicturesBegin + p];
        if (now.raw != then.raw || (then.raw && then.alive.expired())) return false;
    }
    return true;
}

size_t StillState::SameLeading(const StillState& kept) const {
    size_t n = 0;
    while (n < mItems.size() && n < kept.mItems.size() && SameItem(kept, n)) ++n;
    return n;
}

void StillState::AssignLeading(const StillState& from, size_t n) {
    if (&from == this) {
        mItems.resize(n);
    } else {
        mItems.assign(from.mItems.begin(), from.mItems.begin() + n);
    }
    const size_t words = n ? mItems.back().wordsEnd : 0, pictures = n ? mItems.back().picturesEnd : 0;
    if (&from != this) {
        mWords.assign(from.mWords.begin(), from.mWords.begin() + words);
        mPictures.assign(from.mPictures.begin(), from.mPictures.begin() + pictures);
    }
    mWords.resize(words);
    mPictures.resize(pictures);
}

bool StillBackdrop::Describe(const Camera& camera, const SDL_Rect& view, SDL_Surface* target,
                             StillState& out) {
    const Transform& t = camera.transform();
    out.Add(t.position());
    out.Add(t.rotation());
    out.Add(camera.orthographic);
    out.Add(camera.orthographicSize);
    out.Add(camera.fieldOfView);
    out.Add(camera.backgroundColor);
    out.Add(Screen::width()), out.Add(Screen::height());
    out.Add(view.x), out.Add(view.y), out.Add(view.w), out.Add(view.h);
    out.Add(RenderDevice::viewportX()), out.Add(RenderDevice::viewportY());
    out.Add((int)RenderDevice::generation());
    out.Add(target->w), out.Add(target->h), out.Add(target->pitch);
    out.End(target);
    return true;
}

void StillBackdrop::Plan(const Camera& camera, const std::vector<Renderer2D*>& renderers,
                         const SDL_Rect& view, size_t& from, size_t& keepAt) {
    from = 0;
    keepAt = mKeepAt = SIZE_MAX;
    SDL_Renderer* ren = RenderDevice::renderer();
    SDL_Surface* target = WritableTarget(ren);
    const SDL_Rect whole{0, 0, target ? target->w : 0, target ? target->h : 0};
    SDL_Rect inside, port{};
    if (ren) SDL_RenderGetViewport(ren, &port);
    // What lies beneath a screen cover is not drawn at all, and a camera that does not clear draws
    // over what was there before it.
    if (!target || !camera.clearWithColor || ScreenCover::beneath() || view.w <= 0 || view.h <= 0 ||
        !SDL_IntersectRect(&view, &whole, &inside) || !SDL_RectEquals(&inside, &view) ||
        !SDL_RectEquals(&port, &whole)) {
        Forget();
        mLast.Clear();
        mStillFrames.clear();
        return;
    }
    mNow.Clear();
    Describe(camera, view, target, mNow);
    for (Renderer2D* r : renderers) {
        if (!r->DescribeStill(mNow)) {
            mNow.Drop();
            break;
        }
        mNow.End(r);
    }
    // How many frames in a row each of the leading renderers has held still; the camera comes
    // first in every description, so a count of 1 is the camera alone.
    const size_t same = mNow.SameLeading(mLast);
    mStillFrames.resize(mNow.size());
    size_t still = 0;
    for (size_t i = 0; i < mNow.size(); ++i) {
        mStillFrames[i] = i < same ? mStillFrames[i] + 1 : 0;
        if (still == i && mStillFrames[i] >= kSettleFrames) ++still;
    }
    if (mKeptValid && mKept.size() > 1 && mNow.SameLeading(mKept) == mKept.size()) {
        SDL_RenderFlush(ren);  // what is queued (the frame's clear) lands first, not over these
        for (int y = 0; y < view.h; ++y)
            std::memcpy((Uint8*)target->pixels + (size_t)(view.y + y) * target->pitch + (size_t)view.x * 4,
                        mPixels.data() + (size_t)y * view.w, (size_t)view.w * 4);
        from = mKept.size() - 1;
        if (still > mKept.size()) keepAt = still - 1;  // more has held still: keep that too
    } else {
        mKeptValid = false;
        if (still > 1) keepAt = still - 1;
    }
    mKeepAt = keepAt;
    mView = view;
    std::swap(mLast, mNow);
}

void StillBackdrop::Keep() {
    SDL_Renderer* ren = RenderDevice::renderer();
    SDL_Surface* target = WritableTarget(ren);
    if (!target || mKeepAt == SIZE_MAX || mKeepAt + 1 > mLast.size()) {
        Forget();
        return;
    }
    SDL_RenderFlush(ren);
    mPixels.resize((size_t)mView.w * mView.h);
    for (int y = 0; y < mView.h; ++y)
        std::memcpy(
            mPixels.data() + (size_t)y * mView.w,
            (const Uint8*)target->pixels + (size_t)(mView.y + y) * target->pitch + (size_t)mView.x * 4,
            (size_t)mView.w * 4);
    mKept.AssignLeading(mLast, mKeepAt + 1);
    mKeptValid = true;
    mKeepAt = SIZE_MAX;
}

void StillBackdrop::Forget() {
    mKeptValid = false;
    mKept.Clear();
    mKeepAt = SIZE_MAX;
    std::vector<Uint32>().swap(mPixels);
}

}  // namespace engine
