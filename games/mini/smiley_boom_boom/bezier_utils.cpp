// Cubic Bezier points.
#include "games/mini/smiley_boom_boom/bezier_utils.h"

namespace SmileyBoomBoom {
using engine::Vec3;

// Weighs four control points into a point on a cubic curve, and samples the curve at even steps of
// t.
Vec3 BezierUtils::CalculateThreePowerBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

std::vector<Vec3> BezierUtils::GetThreePowerBeizerList(Vec3 startPoint, Vec3 controlPoint1,
                                                       Vec3 controlPoint2, Vec3 endPoint, int segmentNum) {
    std::vector<Vec3> points;
    // Returning here keeps a negative count away from reserve, which would read it as a huge size.
    if (segmentNum <= 0) return points;
    points.reserve(segmentNum);
    // At i == segmentNum, t is exactly 1, so no rounding shifts the end.
    for (int i = 1; i <= segmentNum; ++i)
        points.push_back(CalculateThreePowerBezierPoint((float)i / segmentNum, startPoint, controlPoint1,
                                                        controlPoint2, endPoint));
    return points;
}

}  // namespace SmileyBoomBoom
