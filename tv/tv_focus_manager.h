// Remote-control focus navigation: a stack of focus maps that follows the screens, arrow keys
// moving along the current map, the confirm key clicking, and a highlight frame gliding to the
// focused control. On builds that are not for TV, pushes and replacements do nothing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "tv/focus.h"
#include "tv/focus_maps.h"

namespace engine {
class RectTransform;
}

namespace App {

class TVFocusManager : public engine::Component, public FocusMaps {
  public:
    static inline TVFocusManager* instance = nullptr;

    // The highlight frame; when the scene gives none, Start makes one on "/Canvas".
    engine::RectTransform* mTVFocus = nullptr;
    static constexpr int kSlots = 10;
    std::array<std::optional<Focus>, kSlots> mFocusList;
    // Slot of the current map; outside 0..9 there is none. Slot 0 is filled only by a
    // replacement (a game's base screen); screens push into 1 and up.
    int mIndex = 0;
    float mFocusMargin = 30;
    // Set by the shell from the build's device class: only TV builds move a focus frame.
    bool mTVBuild = false;
    // Set by the shell while its launcher covers the screen: the maps below wait unseen (no
    // frame, no keys) until it gives way.
    bool mCovered = false;
    // How fast the frame glides, canvas units per second.
    static constexpr float kFrameSpeed = 3000;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Both take effect 0.1 s after the call, once the screen's objects are active and laid out.
    void PushFocusData(const FocusData& data, const std::string& basePath) override;
    void ReplaceFocusData(const FocusData& data, const std::string& basePath) override;
    // At once. A screen that closes before its push has taken effect takes that push back
    // instead, so the map below keeps its slot.
    void PopFocusData() override;
    // The same for the newest map of the screen at `basePath`, wherever it stands: a screen
    // closed out of the order the screens opened in takes its own map, not the one on top.
    // When the screen has no map on the stack, as PopFocusData().
    void PopFocusData(const std::string& basePath);

    Focus* GetFocus();
    void MoveTVFocus(int ori);

    // The maps in use, bottom slot first, as tests of the screens look at them.
    struct Entry {
        FocusData data;
        std::string basePath;
    };
    std::vector<Entry> stack() const;

  private:
    void AddFocusData(const FocusData& data, const std::string& basePath, bool replace);
    // Pushes waiting for their 0.1 s, oldest first; a pop marks the newest one taken back.
    struct PendingPush {
        std::shared_ptr<bool> takenBack;
        std::string basePath;
        std::shared_ptr<FocusData> data;  // what it brings when it lands
    };
    std::vector<PendingPush> mPendingPushes;
    std::shared_ptr<bool> mPendingReplace;    // the replacement still waiting, if any
    std::map<std::string, unsigned> mCloses;  // how often each screen's map was popped
    void CreateFrame();
    void GlideFrame(engine::RectTransform* target);
};

}  // namespace App
