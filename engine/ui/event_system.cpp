// Pointer routing.
#include "engine/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Turns the state of the primary button into press, drag and click calls on UI handlers. On a
// press, Process takes the topmost graphic and stores in gPress both the nearest handler and the
// nearest one that wants drags. Later frames work from that record, which is cleared at the
// release, at the next press or by Reset. Pick, HitAtCentre and Process share TopHit, so a query
// and a real press agree on what is on top.
struct Press {
    GameObject* target = nullptr;  // object holding the pressed handler
    PointerHandler* handler = nullptr;
    GameObject* dragTarget = nullptr;
    PointerHandler* dragHandler = nullptr;
    Vec2 start, last;
    bool dragging = false;
};
Press gPress;

std::vector<Canvas*> Canvases(Scene& scene) {
    auto list = scene.root()->GetComponentsInChildren<Canvas>();
    std::erase_if(list, [](Canvas* c) { return !c->isActiveAndEnabled(); });
    std::stable_sort(list.begin(), list.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    return list;
}

Graphic* TopHit(Scene& scene, Vec2 p) {
    for (Canvas* c : Canvases(scene)) {
        c->RefreshLayout();
        std::vector<Graphic*> hits;
        c->Raycast(p, hits);
        if (!hits.empty()) return hits.front();
    }
    return nullptr;
}

// The nearest handler on the object or its parents, optionally only ones that drag.
PointerHandler* HandlerFor(GameObject* o, bool wantDrag, GameObject** owner) {
    // Climbing lets a graphic without a handler of its own, such as the text inside a button, pass
    // the press to its parent.
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (auto* h = dynamic_cast<PointerHandler*>(c.get());
                h && c->isActiveAndEnabled() && (!wantDrag || h->WantsDrag())) {
                *owner = o;
                return h;
            }
    return nullptr;
}

bool StillThere(GameObject* target) {
    // The press survives only while its object does: a click may destroy the screen under it.
    return target && !target->destroyPending() && target->activeInHierarchy();
}
}  // namespace

GameObject* EventSystem::Pick(Scene& scene, Vec2 p) {
    Graphic* g = TopHit(scene, p);
    return g ? g->gameObject() : nullptr;
}

EventSystem::CentreHit EventSystem::HitAtCentre(Scene& scene, GameObject* target) {
    CentreHit hit;
    auto* rt = target ? target->GetComponent<RectTransform>() : nullptr;
    if (!rt) return hit;
    for (Canvas* canvas : Canvases(scene)) canvas->RefreshLayout();  // where the next frame draws it
    Vec2 c = rt->ScreenRect().Center();                              // top-left origin
    // Picking measures y from the bottom: in a window 1334 high, a centre 757 from the top becomes
    // 577.
    hit.under = Pick(scene, {c.x, (float)Screen::height() - c.y});
    // The first climb starts at the hit and finds, for example, a button whose label lies on top
    // of it. The second starts at the target and accepts a hit on one of its parents.
    for (GameObject* u = hit.under; u && !hit.reaches; u = u->parent()) hit.reaches = u == target;
    for (GameObject* u = target; u && !hit.reaches; u = u->parent()) hit.reaches = u == hit.under;
    return hit;
}

void EventSystem::Reset() {
    gPress = {};
    sPressedOnUI = false;
}

void EventSystem::Process(Scene& scene) {
    Vec2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        gPress = {};
        gPress.start = gPress.last = p;
        Graphic* hit = TopHit(scene, p);
        sPressedOnUI = hit != nullptr;
        if (hit) {
            gPress.handler = HandlerFor(hit->gameObject(), false, &gPress.target);
            gPress.dragHandler = HandlerFor(hit->gameObject(), true, &gPress.dragTarget);
            if (gPress.handler) gPress.handler->OnPointerDown({p, {}});
        }
    }
    // The release frame has to pass this test too, because the up, end-drag and click calls are
    // made below.
    if (!Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) return;
    if (gPress.target && !StillThere(gPress.target)) gPress.handler = nullptr, gPress.target = nullptr;
    if (gPress.dragTarget && !StillThere(gPress.dragTarget))
        gPress.dragHandler = nullptr, gPress.dragTarget = nullptr;

    Vec2 delta = p - gPress.last;
    if (gPress.dragHandler && !gPress.dragging && Vec2::Distance(p, gPress.start) > kDragThreshold) {
        gPress.dragging = true;
        // The pressed handler is told of a release so it can drop its pressed look, then
        // forgotten. If one handler takes both roles it stays, but the release then goes to
        // OnEndDrag and gives no click.
        if (gPress.handler && gPress.handler != gPress.dragHandler) gPress.handler->OnPointerUp({p, {}});
        if (gPress.handler != gPress.dragHandler) gPress.handler = nullptr;
        gPress.dragHandler->OnBeginDrag({p, {}});
        // The first drag step covers the whole way from the start. For a press at y 100, a move to
        // 110 is within the threshold of 12; a move on to 115 starts the drag with a delta of 15,
        // not 5, so no movement is lost.
        delta = p - gPress.start;
    }
    if (gPress.dragging && gPress.dragHandler && delta != Vec2{}) gPress.dragHandler->OnDrag({p, delta});
    gPress.last = p;

    if (Input::GetMouseButtonUp(0)) {
        if (gPress.dragging) {
            if (gPress.dragHandler) gPress.dragHandler->OnEndDrag({p, {}});
        } else if (gPress.handler) {
            PointerHandler* h = gPress.handler;
            GameObject* target = gPress.target;
            // The release comes before the click, so a button has its rest scale and colour back
            // when its actions run. A cancelled pointer gets this call but no click.
            h->OnPointerUp({p, {}});
            // A click needs the release over the same element.
            GameObject* under = Pick(scene, p);
            bool over = false;
            for (GameObject* o = under; o; o = o->parent())
                if (o == target) over = true;
            if (over && StillThere(target) && !Input::PointerCanceled()) h->OnPointerClick({p, {}});
        }
        gPress = {};
        sPressedOnUI = false;
    }
}

}  // namespace engine
