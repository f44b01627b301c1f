// Cubic Bezier curves for the smiley's teardrop outline.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace SmileyBoomBoom {

class BezierUtils {
  public:
    // (1-t)^3 p0 + 3t(1-t)^2 p1 + 3t^2(1-t) p2 + t^3 p3.
    static engine::Vec3 CalculateThreePowerBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                       engine::Vec3 p2, engine::Vec3 p3);
    // `segmentNum` points of the curve at t = 1/segmentNum ... 1: the start is left out, the last
    // point is `endPoint`.
    static std::vector<engine::Vec3> GetThreePowerBeizerList(engine::Vec3 startPoint,
                                                             engine::Vec3 controlPoint1,
                                                             engine::Vec3 controlPoint2,
                                                             engine::Vec3 endPoint, int segmentNum);
};

}  // namespace SmileyBoomBoom
