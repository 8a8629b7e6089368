/*
 * Euclidean distance between two points: squared sum in float, root in double.
 */
#include "toolkit/Geometry.h"

#include <cmath>

double Point::distanceTo(Point other) const {
    float dx = x - other.x;
    float dy = y - other.y;
    float s = dy * dy + dx * dx;
    return s > 0 ? std::sqrt(static_cast<double>(s)) : 0.0;
}
