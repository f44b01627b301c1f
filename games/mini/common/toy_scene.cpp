// A toy's stage: world, fitted camera, tray walls.
#include "games/mini/common/toy_scene.h"

#include <algorithm>
#include <vector>

#include "app/game_shell.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/edge_collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace MiniCommon {
using namespace engine;

void FitTrayCamera(Camera* camera, Rect area) {
    if (!camera || area.w <= 0 || area.h <= 0) return;
    const float aspect = Screen::aspect();
    const float band = App::TopBandPixels() / App::DesignSize().y;  // share of the screen's height
    // Half-height that fits the area's height below the band, and the one that fits its width.
    const float forHeight = area.h / (2 * (1 - band));
    const float forWidth = area.w / (2 * aspect);
    const float size = std::max(forHeight, forWidth);
    camera->orthographic = true;
    camera->orthographicSize = size;
    // The free part of the screen runs from -size to size * (1 - 2 band) around the camera: put the
    // area's centre in its middle.
    Vec2 c = area.Center();
    camera->transform().SetPosition({c.x, c.y + size * band, -10});
}

Camera* BuildToyStage(GameObject* root, Vec2 gravity, Color background, Rect area) {
    root->AddComponent<PhysicsWorld2D>(gravity);
    auto* camera = root->AddChild("Camera")->AddComponent<Camera>();
    camera->backgroundColor = background;
    FitTrayCamera(camera, area);
    return camera;
}

EdgeCollider2D* AddWalls(GameObject* parent, Vec2 halfSize, float bounciness, float friction,
                         const std::string& name) {
    const float w = halfSize.x, h = halfSize.y;
    auto* edge = parent->AddChild(name)->AddComponent<EdgeCollider2D>(
        std::vector<Vec2>{{-w, -h}, {w, -h}, {w, h}, {-w, h}}, true);
    edge->SetBounciness(bounciness);
    edge->SetFriction(friction);
    return edge;
}

}  // namespace MiniCommon
