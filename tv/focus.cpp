// Focus map lookups: paths, the focused control, moves between neighbours.
#include "tv/focus.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace App {
using engine::GameObject;

namespace {
// An object that exists but is inactive, itself or through a parent, counts as missing, so callers
// need only one null test.
GameObject* FindActive(const std::string& path) {
    GameObject* o = GameObject::Find(path);
    return o && o->activeInHierarchy() ? o : nullptr;
}
}  // namespace

Focus::Focus(FocusData data, std::string basepath) : mData(std::move(data)), mBasePath(std::move(basepath)) {
    // An empty map leaves mCurr empty, and the two getters then return nullptr without a lookup.
    if (!mData.empty()) mCurr = mData[0][0];
}

std::string Focus::GetCurrFull(const std::string& path0) const {
    const std::string& p = path0.empty() ? mCurr : path0;
    if (!p.empty() && p[0] == '/') return p;
    // Plain joining with no separator added, so the base path must end in "/":
    // "/Canvas/TVFirst/Panel/" and "Agree" give "/Canvas/TVFirst/Panel/Agree".
    return mBasePath + p;
}

engine::RectTransform* Focus::GetCurrGUI() const {
    if (mCurr.empty()) return nullptr;
    GameObject* o = FindActive(GetCurrFull());
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Button* Focus::GetCurrButton() const {
    if (mCurr.empty()) return nullptr;
    GameObject* o = FindActive(GetCurrFull());
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

void Focus::MoveFocus(int ori) {
    // The code indexes the row directly: 0 would pick the control itself and 5 would run past the
    // array.
    if (ori < Up || ori > Right) return;
    for (const FocusRow& row : mData) {
        if (row[0] != mCurr) continue;
        const std::string& t = row[ori];
        if (t.empty()) return;
        GameObject* o = FindActive(GetCurrFull(t));
        // Focus stays put unless the neighbour is active and has a rectangle for the frame.
        if (o && o->GetComponent<engine::RectTransform>()) mCurr = t;
        return;  // the first row naming the control decides
    }
}

}  // namespace App
