// The focus stack, key handling and the gliding highlight frame.
#include "tv/tv_focus_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_builder.h"

namespace App {
using namespace engine;

namespace {
// A control's centre and size in the shell canvas's units, through screen pixels, so controls
// of a game's own canvas line up with the frame too.
struct CanvasBox {
    Vec2 centre, size;
};
CanvasBox BoxOf(const RectTransform* rt, float scale) {
    Rect s = rt->ScreenRect();
    if (scale <= 0) scale = 1;
    return {{(s.x + s.w / 2) / scale, ((float)Screen::height() - (s.y + s.h / 2)) / scale},
            {s.w / scale, s.h / scale}};
}
}  // namespace

void TVFocusManager::Awake() {
    // Published at once: the screens built with the scene may push before the first frame.
    instance = this;
    FocusMaps::instance = this;
}

void TVFocusManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (FocusMaps::instance == this) FocusMaps::instance = nullptr;
}

void TVFocusManager::Start() {
    if (!mTVFocus) CreateFrame();
    if (mTVFocus) mTVFocus->gameObject()->SetActive(false);
}

void TVFocusManager::CreateFrame() {
    GameObject* canvas = GameObject::Find("/Canvas");
    if (!canvas) return;
    // Last child of the canvas, so it is drawn over every screen.
    GameObject* frame = ui::Node(canvas, "TVFocus", ui::kCenter, {0, 0}, {100, 100});
    Image* img = ui::AddSliced(frame, "Shell/focus_frame", 0.6f);
    img->raycastTarget = false;  // the frame must never take a tap meant for the control
    mTVFocus = frame->GetComponent<RectTransform>();
}

void TVFocusManager::PushFocusData(const FocusData& data, const std::string& basePath) {
    AddFocusData(data, basePath, false);
}

void TVFocusManager::ReplaceFocusData(const FocusData& data, const std::string& basePath) {
    AddFocusData(data, basePath, true);
}

void TVFocusManager::PopFocusData() {
    if (!mPendingPushes.empty()) {
        ++mCloses[mPendingPushes.back().basePath];
        *mPendingPushes.back().takenBack = true;
        mPendingPushes.pop_back();
        return;
    }
    if (mIndex >= 0 && mIndex < kSlots && mFocusList[mIndex]) ++mCloses[mFocusList[mIndex]->mBasePath];
    --mIndex;
}

void TVFocusManager::PopFocusData(const std::string& basePath) {
    ++mCloses[basePath];
    for (size_t i = mPendingPushes.size(); i-- > 0;) {
        if (mPendingPushes[i].basePath != basePath) continue;
        *mPendingPushes[i].takenBack = true;
        mPendingPushes.erase(mPendingPushes.begin() + (long)i);
        return;
    }
    const int top = std::min(mIndex, kSlots - 1);
    for (int i = top; i >= 1; --i) {
        if (!mFocusList[i] || mFocusList[i]->mBasePath != basePath) continue;
        // The maps above it move down a slot, so each still sits on the one it opened over.
        for (int j = i; j < top; ++j) mFocusList[j] = std::move(mFocusList[j + 1]);
        mFocusList[top].reset();
        --mIndex;
        return;
    }
    PopFocusData();
}

void TVFocusManager::AddFocusData(const FocusData& data, const std::string& basePath, bool replace) {
    // A screen that changes its map before its push has landed (shown again, a tab switched)
    // changes what that push brings: the map of the screen as it was would point at controls
    // it no longer has.
    if (replace && !mPendingPushes.empty() && mPendingPushes.back().basePath == basePath) {
        *mPendingPushes.back().data = data;
        return;
    }
    auto takenBack = std::make_shared<bool>(false);
    auto map = std::make_shared<FocusData>(data);
    // A screen closed before its replacement lands (a tab switched, then the screen closed)
    // must not have it land on the map of the screen below; a replacement of a map that no
    // screen closes (the game's base map, asked for as an overlay goes) still lands.
    const unsigned closes = mCloses[basePath];
    if (!replace) mPendingPushes.push_back({takenBack, basePath, map});
    if (replace) {
        // A newer replacement of the base map wins over one still waiting: the screen that asked
        // for the older one (the dashboard, left for a game at once) is gone by the time it lands.
        if (mPendingReplace) *mPendingReplace = true;
        mPendingReplace = takenBack;
    }
    Invoke("AddFocusData", 0.1f, [this, map, basePath, replace, takenBack, closes] {
        std::erase_if(mPendingPushes, [&](const PendingPush& p) { return p.takenBack == takenBack; });
        if (mPendingReplace == takenBack) mPendingReplace = nullptr;
        if (*takenBack || !mTVBuild) return;
        if (replace && mCloses[basePath] != closes) return;
        if (!replace) ++mIndex;
        // A push past the last slot, or onto a slot below 0 after extra pops, is not written:
        // the index still moves so that the matching pop lands back on the map below, and
        // meanwhile there is no focus.
        if (mIndex < 0 || mIndex >= kSlots) {
            Log::Error(Str("AddFocusData: focus slot ", mIndex, " is outside the stack; map of ", basePath,
                           " not used"));
            return;
        }
        mFocusList[mIndex].emplace(*map, basePath);
        RectTransform* gui = mFocusList[mIndex]->GetCurrGUI();
        if (!gui) {
            Log::Error("ReplaceFocusData no gui!");
            return;
        }
        if (mTVFocus) {
            Canvas* c = mTVFocus->canvas();
            CanvasBox box = BoxOf(gui, c ? c->scaleFactor() : 1);
            mTVFocus->sizeDelta = {box.size.x + mFocusMargin, box.size.y + mFocusMargin};
        }
    });
}

Focus* TVFocusManager::GetFocus() {
    if (mIndex < 0 || mIndex >= kSlots || !mFocusList[mIndex]) return nullptr;
    return &*mFocusList[mIndex];
}

std::vector<TVFocusManager::Entry> TVFocusManager::stack() const {
    std::vector<Entry> out;
    for (int i = 0; i <= mIndex && i < kSlots; ++i)
        if (mFocusList[i]) out.push_back({mFocusList[i]->mData, mFocusList[i]->mBasePath});
    return out;
}

void TVFocusManager::MoveTVFocus(int ori) {
    if (!mTVBuild) return;
    if (Focus* f = GetFocus()) f->MoveFocus(ori);
}

void TVFocusManager::Update() {
    Focus* focus = mTVBuild && !mCovered ? GetFocus() : nullptr;
    if (!focus || !focus->GetCurrGUI()) {
        if (mTVFocus) mTVFocus->gameObject()->SetActive(false);
        return;
    }
    if (mTVFocus) mTVFocus->gameObject()->SetActive(true);

    bool confirm = Input::GetKeyDown(Key::Return);
    for (int pad = 1; pad <= 3; ++pad) confirm = confirm || Input::GetJoystickButton0Down(pad);
    if (confirm) {
        // The key presses what a finger could: a control under an open overlay (a screen shown
        // whose map has not taken over yet, 0.1 s after its push) is not clicked again.
        Button* b = focus->GetCurrButton();
        if (b && EventSystem::HitAtCentre(*gameObject()->scene(), b->gameObject()).reaches) b->Click();
    } else if (Input::GetKeyDown(Key::Up)) {
        MoveTVFocus(Focus::Up);
    } else if (Input::GetKeyDown(Key::Down)) {
        MoveTVFocus(Focus::Down);
    } else if (Input::GetKeyDown(Key::Left)) {
        MoveTVFocus(Focus::Left);
    } else if (Input::GetKeyDown(Key::Right)) {
        MoveTVFocus(Focus::Right);
    }

    // The click may have closed the screen (a pop) or the move changed the control.
    focus = GetFocus();
    if (RectTransform* target = focus ? focus->GetCurrGUI() : nullptr) GlideFrame(target);
}

void TVFocusManager::GlideFrame(RectTransform* target) {
    if (!mTVFocus) return;
    Canvas* c = mTVFocus->canvas();
    float k = c ? c->scaleFactor() : 1;
    CanvasBox to = BoxOf(target, k);
    CanvasBox at = BoxOf(mTVFocus, k);
    Vec2 d = to.centre - at.centre;
    float dist = std::sqrt(d.x * d.x + d.y * d.y);
    float step = kFrameSpeed * Time::deltaTime();
    Vec2 move = dist <= step ? d : d * (step / dist);
    mTVFocus->SetAnchoredPosition(mTVFocus->anchoredPosition() + move);
    mTVFocus->sizeDelta = {to.size.x + mFocusMargin, to.size.y + mFocusMargin};
}

}  // namespace App
