// Meshes built at run time (water, stretchy shapes, wraps), drawn with SDL_RenderGeometry.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/geometry_cache.h"
#include "engine/render/quad_pictures.h"
#include "engine/render/renderer2d.h"
#include "engine/render/scrolled_texture.h"
#include "engine/render/sprite.h"

namespace engine {

struct Mesh {
    std::vector<Vec3> vertices;  // object space
    std::vector<Vec2> uv;        // 0..1, v = 0 at the bottom; may be empty
    std::vector<Color> colors;   // per vertex; may be empty (white)
    std::vector<int> triangles;  // three indices each
    void Clear() { vertices.clear(), uv.clear(), colors.clear(), triangles.clear(); }
};

struct Material {
    std::shared_ptr<Sprite> texture;  // nullptr: vertex colours only
    Color color;                      // tint
    Vec2 mainTextureOffset;           // added to every uv (scrolling water)
    bool repeatTexture = false;       // tiles beyond 0..1 instead of stretching the edge
    int textureSize = 256;            // pixels the texture is rasterised at
    // Multiplies what lies under the mesh by its colours (light laid over a picture) instead of
    // blending over it.
    bool multiply = false;
};

class MeshRenderer : public Renderer2D {
  public:
    Mesh mesh;
    std::shared_ptr<Material> material = std::make_shared<Material>();
    // Skips triangles whose corners run clockwise on screen: their back is turned to the camera.
    // A closed solid (a box seen in perspective) then shows only its near faces, in any order.
    bool cullBackFaces = false;
    // Draws a mesh made of rectangles square to the screen (tiles, cards) from kept pictures of
    // them (see QuadPictures) on the software renderer: opaque art comes out the same, translucent
    // art may differ by a rounding step where it blends.
    bool keepQuadPictures = false;
    // Has the renderer fill every triangle. Left to itself, the software renderer copies two
    // triangles of one colour that make a rectangle square to the screen as a stretched picture,
    // whose size it rounds otherwise: the cuts of a repeating texture then show as seams.
    bool fillEveryTriangle = false;
    // Keeps a still translucent mesh as a picture too (see GeometryCache::SetKeepTranslucent).
    bool keepTranslucentPicture = false;
    // Draws an opaque repeating texture whose offset drifts, on a mesh that holds still on screen
    // with the texture square to it, as the art rasterised at its tile's size on screen and
    // copied shifted by whole pixels (see ScrolledTexture) on the software renderer: the drift
    // steps a pixel at a time. Elsewhere on the software renderer the texture is filled in one
    // colour and opaque colours are multiplied over it after, which is quicker than filling both.
    bool scrollByWholePixels = false;
    void Draw(const Camera& camera) override;
    bool DescribeStill(StillState& state) const override;

  private:
    GeometryCache mGeometry;
    QuadPictures mQuads;
    ScrolledTexture mScrolled;
    GeometryCache mLight;  // the colours multiplied in apart from the texture
};

}  // namespace engine
