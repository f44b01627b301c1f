// Fitting the game scenes, designed 7.5 units wide in portrait, to the real screen's shape.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace App {

// The rule every adapted scene shares: on a screen taller than 16:9 the visible width stays
// 7.5 units and the height grows; on 16:9 or wider the visible half-height stays 6.57.
struct ScreenRule {
    static constexpr double kTallThreshold = 1.7777;
    static constexpr double kDesignWidth = 7.5;
    static constexpr double kWideHalfHeight = 6.57;

    // Screen height over width, in pixels.
    static double Ratio(double width, double height) { return height / width; }
    // Visible half-height H in world units.
    static double HalfHeight(double width, double height);
    // Visible half-width, H / r.
    static double HalfWidth(double width, double height);
    // Vertical field of view (degrees) that shows 7.5 units across the plane z = 0 from a camera
    // `distance` away on a tall screen; 60 on 16:9 or wider. `aspect` is width / height.
    static double FieldOfView(double aspect, double distance);

    // The same for the current screen.
    static double HalfHeight();
    static double HalfWidth();
};

// Sizes the orthographic camera on its object when created.
class OrthoCameraAdapter : public engine::Component {
  public:
    void Awake() override { Adaptation(); }
    void Adaptation();
};

// Sets the perspective camera's field of view when created, from its distance to z = 0.
class PerspecCameraAdapter : public engine::Component {
  public:
    void Awake() override { Adaptation(); }
    void Adaptation();
};

// Pins its sprite to screen edges once, when created, assuming the camera is centred on (0, 0).
class Sprite2DAlign : public engine::Component {
  public:
    bool mLog = false;
    bool alwaysKeepAlign = false;  // kept for the scenes that set it; alignment happens once
    bool alignLeft = false;
    float marginLeft = 0;  // design pixels: 100 are one world unit
    bool alignRight = false;
    float marginRight = 0;
    bool alignTop = false;
    float marginTop = 0;
    bool alignBottom = false;
    float marginBottom = 0;

    void Awake() override { DoAlign(); }
    void DoAlign();
};

// The smoothed frame time and rate in the top-left corner, for diagnosis (`--fps`).
class FPSDisplay : public engine::Component {
  public:
    float deltaTime = 0;  // seconds, smoothed

    void Update() override;
    void LateUpdate() override;

    // "16.7 ms (60 fps)" for the current smoothed time.
    std::string LabelText() const;
    // Font size: 2% of the screen height, in whole pixels.
    static int LabelSize(int screenHeight) { return screenHeight * 2 / 100; }
};

}  // namespace App
