#pragma once
// The shortest distance between the boom's centreline (a path of one to
// three points: pivot, main boom head, extension tip) and a figure's
// outline, with the two points where it is taken, and whether the boom
// collides with the figure (distance 0): it crosses the outline, or runs
// inside a closed figure. Distances to an ellipse are exact to well within
// a millimetre.
#include <vector>

#include "clearance/FigureOutline.h"

namespace clearance {

struct Approach {
    double distance = 0;  // m
    Vector2D onBoom, onFigure;
    bool collision = false;
};

Approach MeasureApproach(const std::vector<Vector2D>& boom, const FigureOutline& figure);

// The same for a filled box (a load): it collides with a figure when their
// outlines meet or either holds the other; onBoom lies on the box.
Approach MeasureBoxApproach(const Box& box, const FigureOutline& figure);

// The gap between two boxes, 0 when they touch or overlap: a lower bound of
// the distance between anything in them.
double BoxGap(const Box& a, const Box& b);

// A quick lower bound of the boom's distance to anything in a box: for each
// boom segment the larger of the box's distance to the segment's line and
// to the segment's own box. The view asks it of every figure after every
// boom change, so it takes no root and no allocation per box.
class BoomBound {
public:
    explicit BoomBound(const std::vector<Vector2D>& boom);
    double LowerBound(const Box& box) const;

private:
    struct Segment {
        Box box;
        double nx = 0, ny = 0, offset = 0;  // unit normal of its line, n . p = offset
        bool point = false;
    };
    std::vector<Segment> segments_;
};

// The distance from a point to the filled ellipse with these half-axes
// around the origin (0 inside), and the ellipse's nearest point.
double DistanceToEllipse(double halfWidth, double halfHeight, const Vector2D& p, Vector2D* nearest = nullptr);

}  // namespace clearance
