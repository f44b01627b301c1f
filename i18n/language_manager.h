// The current region: its texts, its flag, its first-start detection and who to tell on a change.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "i18n/language_tables.h"

namespace Zorvi {

class LanguageManager : public engine::Component {
  public:
    using callback = std::function<void()>;
    // Identifies a listener for removal, since callbacks themselves cannot be compared: the
    // owner passes something unique to it and to the method it registers (usually `this`, or the
    // address of a member when one object registers several methods).
    using ListenerToken = const void*;

    static inline LanguageManager* instance = nullptr;

    // Flag pictures: sprite resource paths, one per region code.
    std::string mLangUS = "Shell/Flags/US";
    std::string mLangUK = "Shell/Flags/UK";
    std::string mLangIT = "Shell/Flags/IT";
    std::string mLangFR = "Shell/Flags/FR";
    std::string mLangES = "Shell/Flags/ES";
    std::string mLangRU = "Shell/Flags/RU";
    std::string mLangCN = "Shell/Flags/CN";
    std::string mLangJP = "Shell/Flags/JP";
    std::string mLangKR = "Shell/Flags/KR";

    const std::string mKey = "Zorvi_LanguageRegion_Select";
    std::string mRegion = "US";

    // Ready once the component has woken, so every localized label's Start finds it.
    void Awake() override;
    void OnDestroy() override;

    // The text of `key` in the current region with "{0}", "{1}", ... replaced by `args` in index
    // order. An unknown key comes back unchanged; an empty key gives the empty text.
    std::string GetTransText(const std::string& key, const std::vector<std::string>& args = {}) const;
    const std::string& GetRegion() const { return mRegion; }
    // The flag's sprite path; a code that is none of the nine shows the US flag.
    const std::string& GetRegionSprite() const;
    // Makes `region` current (as given, unchecked), stores and flushes it, then tells every
    // listener in registration order.
    void SetRegion(const std::string& region);

    // Appends a listener; with `autoExec` only the new one is called once, at once.
    void AddListener(ListenerToken owner, callback func, bool autoExec);
    // Removes the most recently added listener of `owner`; an unknown owner changes nothing.
    void RemoveListener(ListenerToken owner);
    size_t ListenerCount() const { return mListener.size(); }

    void Init();
    void InitBySystemLangauge();

    // The region code for a system language ("zh_TW", "fr", "de"...).
    static std::string RegionForLanguage(const std::string& language);

  private:
    struct Listener {
        ListenerToken owner;
        callback func;
        unsigned serial;  // tells entries apart while the list changes during a dispatch
    };
    const TextMap* TableFor(const std::string& region) const;

    std::vector<Listener> mListener;
    unsigned mNextSerial = 1;
    std::vector<std::pair<std::string, const TextGrid*>> mRegionData;
    std::unordered_map<std::string, TextMap> mRegionTable;
};

}  // namespace Zorvi
