// Screen rule, camera adapters, edge-pinned sprites and the frame-rate label.
#include "i18n/screen_adapters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/immediate_gui.h"

namespace App {
using engine::Log;
using engine::Str;

double ScreenRule::HalfHeight(double width, double height) {
    double r = Ratio(width, height);
    return r > kTallThreshold ? r * kDesignWidth * 0.5 : kWideHalfHeight;
}

double ScreenRule::HalfWidth(double width, double height) {
    return HalfHeight(width, height) / Ratio(width, height);
}

double ScreenRule::FieldOfView(double aspect, double distance) {
    double r = 1.0 / aspect;
    if (!(r > kTallThreshold) || distance == 0) return 60;
    return 2 * std::atan(r * kDesignWidth * 0.5 / std::fabs(distance)) * 57.29578;
}

double ScreenRule::HalfHeight() {
    return HalfHeight(engine::Screen::width(), engine::Screen::height());
}
double ScreenRule::HalfWidth() {
    return HalfWidth(engine::Screen::width(), engine::Screen::height());
}

void OrthoCameraAdapter::Adaptation() {
    if (auto* cam = GetComponent<engine::Camera>()) cam->orthographicSize = (float)ScreenRule::HalfHeight();
}

void PerspecCameraAdapter::Adaptation() {
    auto* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    cam->fieldOfView = (float)ScreenRule::FieldOfView(cam->aspect(), transform().position().z);
}

void Sprite2DAlign::DoAlign() {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
        Log::Error(Str("Sprite2DAlign on ", gameObject()->name(), " needs a SpriteRenderer"));
        return;
    }
    engine::Rect b = sprite->bounds();
    double w = b.w, h = b.h;
    double sw = engine::Screen::width(), sh = engine::Screen::height();
    if (mLog) Log::Info(Str("width=", sw, ", height=", sh, ", spWidth=", w, ", spHeight=", h));
    double H = ScreenRule::HalfHeight(sw, sh);
    double halfW = H / ScreenRule::Ratio(sw, sh);

    engine::Vec3 p = transform().position();
    if (alignLeft) {
        p.x = (float)(w * 0.5 - halfW + marginLeft / 100.0);
        if (mLog) Log::Info(Str("alignLeft=", p.x));
    }
    if (alignRight) p.x = (float)(halfW - w * 0.5 - marginRight / 100.0);
    if (alignBottom) {
        p.y = (float)(h * 0.5 - H + marginBottom / 100.0);
        if (mLog) Log::Info(Str("alignLBottom=", p.y));
    }
    if (alignTop) p.y = (float)(H - h * 0.5 - marginTop / 100.0);
    transform().SetPosition(p);
}

void FPSDisplay::Update() {
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string FPSDisplay::LabelText() const {
    double ms = deltaTime * 1000.0;
    double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", ms, fps);
    return buf;
}

void FPSDisplay::LateUpdate() {
    int s = LabelSize(engine::Screen::height());
    // The box is a line tall, not just the font size: the label is cut to its box, and a box of
    // the font size alone would cut off the bottom of every letter.
    float lineHeight = std::ceil(s * 1.5f);
    // At the bottom-left corner on a dark backing: readable on any picture and clear of the gold
    // display, which takes the top-left corner.
    float y = std::max(0.0f, (float)engine::Screen::height() - lineHeight);
    engine::ImmediateGui::Label({0, y, (float)engine::Screen::width(), lineHeight}, LabelText(), s,
                                {1, 1, 1, 1}, {0.1f, 0.06f, 0.03f, 0.72f});
}

}  // namespace App
