// A picture that has a Chinese version and one for every other region.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace Zorvi {

// Sits next to an Image on the same object; pictures are sprite resource paths.
class i18n_Image : public engine::Component {
  public:
    std::string mEnglish;  // every region but "CN"
    std::string mChinese;  // region "CN"

    void Start() override;
    void OnDestroy() override;
    // Shows the region's picture at its own pixel size.
    void ResetImage();

  private:
    bool mRegistered = false;
};

}  // namespace Zorvi
