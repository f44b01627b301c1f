// A label that shows the current region's text for a key and shrinks its font to fit a width.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace Zorvi {

// Sits next to a Text on the same object. Redrawn whenever the region changes, as long as the
// language manager was there when the label started.
class i18n_Text : public engine::Component {
  public:
    std::string mKey;
    // The widest the label may be, in UI units; 0 or less keeps the designed font size.
    float mMaxWidth = 0;
    // The designed font size, taken when the label starts.
    int32_t mFontSize = 0;
    bool mNeedResize = false;
    std::array<std::string, 3> mPs;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetKey(const std::string& key);
    void SetParams(const std::string& p1, const std::string& p2, const std::string& p3);
    void ResetText();
    void ResizeText();

    // The font size that makes a text needing `needed` units at `fontSize` fit `maxWidth`:
    // the designed size when it fits, else maxWidth * fontSize / needed rounded up.
    static int32_t FitFontSize(float needed, float maxWidth, int32_t fontSize);

  private:
    engine::Text* label() const;
    bool mRegistered = false;
};

}  // namespace Zorvi
