// A box collider: a rectangle of the given size around the offset, in the object's local space.
#pragma once

#include "engine/physics2d/collider_2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {});

    Vec2 size() const { return mSize; }
    void SetSize(Vec2 size);

  protected:
    void BuildShapes(ShapeBuilder2D& builder) const override;
    const char* typeName() const override { return "BoxCollider2D"; }

  private:
    Vec2 mSize;
};

}  // namespace engine
