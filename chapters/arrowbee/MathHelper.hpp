#pragma once

#include "runtime/core/Geometry.hpp"

// Angles are in degrees from -180 to 180: 0 points right, and positive ones down.
namespace tv::arrowbee::MathHelper {

double direction(Point vector);
Point unitVector(double angle);
// The same angle, between -180 and 180.
double normalized(double angle);

// The aim of an archer who faces right: at most 70 degrees up or down.
double getRotationAngle(Point from, Point to);
// And of one who faces left: at most 65 degrees.
double getRotationAngle2(Point from, Point to);
// Rounded to a whole number.
double getDistance(Point from, Point to);

} // namespace tv::arrowbee::MathHelper
