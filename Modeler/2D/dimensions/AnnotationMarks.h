// The marks that end dimension lines and sit at the tips of leaders and balloons, made of ordinary entities:
// a circle, a dot, open, closed and filled arrows, and (dimensions only) a tick and a slash.
#pragma once

#include "2D/CDR2D_Entity.h"

#include <memory>
#include <vector>

class CDR2D_Layer;

enum : int {
    DR2D_MARK_NONE = 0,
    DR2D_MARK_CIRCLE = 1,
    DR2D_MARK_DOT = 2,
    DR2D_MARK_OPEN_ARROW = 3,
    DR2D_MARK_CLOSED_ARROW = 4,
    DR2D_MARK_FILLED_ARROW = 5,
    DR2D_MARK_TICK = 6,
    DR2D_MARK_SLASH = 7,
};

// Half the opening of the open and closed arrows (15 degrees) and of the filled arrow (7.5 degrees), as the
// drawings have always stored them: truncated, not the full-precision values.
constexpr double DR2D_ARROW_HALF_ANGLE = 0.2617993877991;
constexpr double DR2D_FILLED_ARROW_HALF_ANGLE = 0.13089969389955;

// Which mark kinds a kind of annotation draws: dimensions draw all seven, leaders and balloons the first five.
enum class MarkSet { dimension, leader };

// The entities of a mark of the kind at the point, in the order they are made, on the layer with the pen width
// (lines and arcs with pen type 0). The angle is the direction in which the body of the mark runs away from the
// point (an arrow therefore points the other way); the size is the circle's or dot's radius, the arrow's wing
// length, the tick's or slash's length. A kind the set does not draw makes nothing.
std::vector<std::unique_ptr<CDR2D_Entity>> MakeMarkEntities(int nKind, const Geo2dPoint& point, double dAngle,
                                                           double dSize, CDR2D_Layer* pLayer, int nPenWidth,
                                                           MarkSet set);
