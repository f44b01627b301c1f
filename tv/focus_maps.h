// What a screen or game may do with the remote's focus maps; the TV focus manager implements it.
#pragma once

#include <string>

#include "tv/focus.h"

namespace App {

class FocusMaps {
  public:
    // The running focus manager, or nullptr when there is none (a game under test on its own).
    static inline FocusMaps* instance = nullptr;

    // Both take effect 0.1 s after the call, once the screen's objects are active and laid out.
    // On builds that are not for TV they do nothing.
    virtual void PushFocusData(const FocusData& data, const std::string& basePath) = 0;
    virtual void ReplaceFocusData(const FocusData& data, const std::string& basePath) = 0;
    // At once.
    virtual void PopFocusData() = 0;

  protected:
    ~FocusMaps() = default;
};

}  // namespace App
