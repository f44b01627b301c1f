// The scene walk behind the idle frame rate: hashes what every known drawable shows.
#include "engine/platform/motion_probe.h"

#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// FNV-1a over raw bytes: values are compared with themselves a frame later, in one process,
// so pointers and float bit patterns are fair game.
class Hasher {
  public:
    // Each byte is mixed in by XOR and then a multiplication that wraps in 64 bits. The state
    // carries on from call to call, so the order of the calls counts as much as the values.
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) mH = (mH ^ b[i]) * 1099511628211ull;
    }
    template <typename T>
    void Add(const T& v) {
        // Only types whose bytes are their whole value may be hashed this way. A string would give
        // its internal pointer and not its text, which is why it has an overload of its own.
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    void Add(const std::string& s) {
        // The length goes in first so that neighbouring strings cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    template <typename T>
    void AddVector(const std::vector<T>& v) {
        // The size is added even for an empty vector, so clearing one still changes the hash.
        // Elements go in as raw bytes and so must be plain data.
        Add(v.size());
        if (!v.empty()) Bytes(v.data(), v.size() * sizeof(T));
    }
    uint64_t value() const { return mH; }

  private:
    uint64_t mH = 14695981039346656037ull;
};

// One walk over a scene with two results: state that can be compared goes into mH, and things that
// advance by themselves set mMoving. The flag is never cleared during a walk, so a single moving
// component is enough.
class Probe {
  public:
    SceneMotion Run(const Scene& scene) {
        mH.Add(Screen::width());
        mH.Add(Screen::height());
        mH.Add(RenderDevice::viewportX());
        mH.Add(RenderDevice::viewportY());
        Visit(scene.root());
        // Immediate-mode labels are not components in the tree, so the walk cannot meet them and
        // they are asked for separately.
        if (ImmediateGui::HasLabels()) mMoving = true;
        return {mH.value(), mMoving};
    }

  private:
    void Visit(const GameObject* o) {
        // The address stands for the object's identity: swapping two siblings changes the digest
        // even when their values are equal.
        mH.Add(o);
        // The flag is added before the early return so that hiding an object is itself a change.
        // Animations or bodies below a hidden object do not count as moving.
        mH.Add(o->activeSelf());
        if (!o->activeSelf()) return;  // nothing below an inactive object is drawn
        mH.Add(o->layer());
        const Transform& t = o->transform();
        mH.Add(t.localPosition());
        mH.Add(t.localRotation());
        mH.Add(t.localScale());
        for (auto& c : o->components()) VisitComponent(*c);
        for (int i = 0; i < o->childCount(); ++i) Visit(o->GetChild(i));
    }

    void VisitComponent(const Component& c) {
        mH.Add(&c);
        mH.Add(c.enabled());
        // A disabled component adds just its address and flag, so it can never set mMoving.
        if (!c.enabled()) return;
        // The first matching type wins. A component that matches no branch still counts by its
        // address and enabled flag, but changes inside it go unnoticed.
        if (auto* r = dynamic_cast<const RectTransform*>(&c)) {
            mH.Add(r->anchorMin), mH.Add(r->anchorMax), mH.Add(r->pivot), mH.Add(r->sizeDelta);
        } else if (auto* g = dynamic_cast<const Graphic*>(&c)) {
            GraphicState(*g);
        } else if (auto* r2 = dynamic_cast<const Renderer2D*>(&c)) {
            RendererState(*r2);
        } else if (auto* cam = dynamic_cast<const Camera*>(&c)) {
            mH.Add(cam->orthographic), mH.Add(cam->orthographicSize), mH.Add(cam->fieldOfView);
            mH.Add(cam->depth), mH.Add(cam->clearWithColor), mH.Add(cam->backgroundColor);
            mH.Add(cam->cullingMask);
        } else if (auto* canvas = dynamic_cast<const Canvas*>(&c)) {
            mH.Add(canvas->sortingOrder), mH.Add(canvas->referenceResolution),
                mH.Add(canvas->matchWidthOrHeight);
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(&c)) {
            mH.Add(group->alpha);
        } else if (auto* anim = dynamic_cast<const Animation*>(&c)) {
            // Playback sets the flag and not the digest, because a clip holding a pose leaves the
            // transforms unchanged while it still runs.
            if (anim->isPlaying()) mMoving = true;
        } else if (auto* animator = dynamic_cast<const Animator*>(&c)) {
            if (animator->isPlaying()) mMoving = true;
        } else if (auto* body = dynamic_cast<const Rigidbody2D*>(&c)) {
            if (body->isAwake()) mMoving = true;
        } else if (auto* scroll = dynamic_cast<const ScrollRect*>(&c)) {
            if (scroll->velocity() != 0) mMoving = true;
        } else if (auto* audio = dynamic_cast<const AudioSource*>(&c)) {
            // Looping sounds (music, hums) play for ever; a one-shot ending may be what a game
            // waits for before it shows the next thing.
            if ((audio->isPlaying() && !audio->loop()) || audio->oneShotsPlaying() > 0) mMoving = true;
        } else if (dynamic_cast<const ScreenOverlay*>(&c)) {
            mMoving = true;  // an overlay drawn by code this probe cannot see into
        }
    }

    void GraphicState(const Graphic& g) {
        mH.Add(g.color);
        // The exact type is compared, not a base class: a subclass of Image may draw from fields
        // not listed here, so it must fall through to the unknown case.
        if (typeid(g) == typeid(Image)) {
            auto& i = static_cast<const Image&>(g);
            mH.Add(i.sprite.get()), mH.Add(i.type), mH.Add(i.fillAmount), mH.Add(i.preserveAspect);
            mH.Add(i.pixelsPerUnitMultiplier);
        } else if (typeid(g) == typeid(Text)) {
            auto& t = static_cast<const Text&>(g);
            // A new field that affects how text is drawn has to be added to this list, or changing
            // it leaves the digest as it was.
            mH.Add(t.text), mH.Add(t.fontSize), mH.Add(t.alignment), mH.Add(t.wrap), mH.Add(t.richText);
            mH.Add(t.bold), mH.Add(t.lineSpacing), mH.Add(t.face), mH.Add(t.shadowColor),
                mH.Add(t.shadowOffset);
        } else {
            mMoving = true;  // a graphic of its own kind: what it draws is unknown here
        }
    }

    void RendererState(const Renderer2D& r) {
        mH.Add(r.sortingOrder);
        if (typeid(r) == typeid(SpriteRenderer)) {
            auto& s = static_cast<const SpriteRenderer&>(r);
            mH.Add(s.sprite.get()), mH.Add(s.color), mH.Add(s.flipX), mH.Add(s.flipY), mH.Add(s.drawSize);
        } else if (typeid(r) == typeid(MeshRenderer)) {
            auto& m = static_cast<const MeshRenderer&>(r);
            // The mesh contents are hashed in full because game code can edit vertices in place,
            // which no pointer would show. The cost grows with the size of the mesh.
            mH.AddVector(m.mesh.vertices), mH.AddVector(m.mesh.uv), mH.AddVector(m.mesh.colors);
            mH.AddVector(m.mesh.triangles);
            mH.Add(m.material.get());
            // Without a material just the null pointer is hashed; one assigned later changes the
            // digest.
            if (m.material) {
                mH.Add(m.material->texture.get()), mH.Add(m.material->color);
                mH.Add(m.material->mainTextureOffset), mH.Add(m.material->textureSize);
            }
        } else if (typeid(r) == typeid(ParticleSystem)) {
            auto& p = static_cast<const ParticleSystem&>(r);
            // Particles are not hashed one by one, since any live one already marks the scene as
            // moving.
            if (p.aliveCount() > 0) mMoving = true;
        } else {
            mMoving = true;
        }
    }

    Hasher mH;
    bool mMoving = false;
};

}  // namespace

SceneMotion ProbeScene(const Scene& scene) {
    // A fresh Probe starts each call from the same hash basis, so an unchanged scene gives the
    // same digest twice.
    return Probe().Run(scene);
}

}  // namespace engine
