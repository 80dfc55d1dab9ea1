/*
 * Builds the entities that draw one mark and hands them to the caller, who owns them. The kind is
 * first checked against the chosen set, then a switch places lines, an arc, a dot or a solid
 * around the point, with its z set to 0.
 */
#include "AnnotationMarks.h"

#include "2D/CDR2D_Arc.h"
#include "CDR2D_Dot.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Solid.h"
#include "2D/Geo2d.h"

#include <numbers>

namespace {

Geo2dPoint Polar(const Geo2dPoint& from, double dAngle, double dDistance)
{
    Geo2dPoint point;
    return *Geo2dPolarPoint(from, dAngle, dDistance, &point);
}

}  // namespace

std::vector<std::unique_ptr<CDR2D_Entity>> MakeMarkEntities(int nKind, const Geo2dPoint& point, double dAngle,
                                                           double dSize, CDR2D_Layer* pLayer, int nPenWidth,
                                                           MarkSet set)
{
    std::vector<std::unique_ptr<CDR2D_Entity>> entities;
    // The kinds only dimensions draw have the highest numbers, so one upper bound separates the
    // sets: a tick (6) asked for a leader gives an empty vector.
    const int nLastKind = set == MarkSet::dimension ? DR2D_MARK_SLASH : DR2D_MARK_FILLED_ARROW;
    if (nKind < DR2D_MARK_CIRCLE || nKind > nLastKind) return entities;

    const Geo2dPoint p {point.x, point.y, 0.0};
    const auto addLine = [&](const Geo2dPoint& from, const Geo2dPoint& to) {
        auto line = std::make_unique<CDR2D_Line>(pLayer);
        line->Set(&from, &to, 0, nPenWidth);
        entities.push_back(std::move(line));
    };
    switch (nKind) {
    case DR2D_MARK_CIRCLE: {
        auto circle = std::make_unique<CDR2D_Arc>(pLayer);
        const Geo2dPoint start {p.x + dSize, p.y, 0.0};
        // The same start and end point makes the arc a full circle.
        circle->Set(&p, &start, &start, 0, nPenWidth);
        entities.push_back(std::move(circle));
        break;
    }
    case DR2D_MARK_DOT: {
        auto dot = std::make_unique<CDR2D_Dot>(pLayer);
        dot->Set(&p, dSize);
        dot->SetPenWidth(nPenWidth);
        entities.push_back(std::move(dot));
        break;
    }
    case DR2D_MARK_OPEN_ARROW:
    case DR2D_MARK_CLOSED_ARROW: {
        // The tip is at p and the wings open along dAngle. At angle 0 and size 10 they end near
        // (9.66, 2.59) and (9.66, -2.59) from p, so the arrow points left.
        const Geo2dPoint left = Polar(p, dAngle + DR2D_ARROW_HALF_ANGLE, dSize);
        const Geo2dPoint right = Polar(p, dAngle - DR2D_ARROW_HALF_ANGLE, dSize);
        addLine(p, left);
        addLine(p, right);
        if (nKind == DR2D_MARK_CLOSED_ARROW) addLine(left, right);
        break;
    }
    case DR2D_MARK_FILLED_ARROW: {
        auto solid = std::make_unique<CDR2D_Solid>(pLayer);
        solid->SetTriangle(p, Polar(p, dAngle + DR2D_FILLED_ARROW_HALF_ANGLE, dSize),
                           Polar(p, dAngle - DR2D_FILLED_ARROW_HALF_ANGLE, dSize));
        solid->SetPenWidth(nPenWidth);
        entities.push_back(std::move(solid));
        break;
    }
    case DR2D_MARK_TICK: {
        // The tick's offsets of half a unit are drawing units, whatever the drawing scale.
        const Geo2dPoint q = Polar(Polar(p, dAngle + std::numbers::pi / 2.0, 0.5), dAngle, 0.5);
        // With p at (0, 0), angle 0 and size 3 the tick runs from (0.5, 0.5) to (3.5, 0.5).
        addLine(q, Polar(q, dAngle, dSize));
        break;
    }
    case DR2D_MARK_SLASH:
        // The two ends lie in opposite directions, 135° and -45° from dAngle, each half the size
        // away, which centres the slash on p.
        addLine(Polar(p, dAngle + 3.0 * std::numbers::pi / 4.0, dSize / 2.0),
                Polar(p, dAngle - std::numbers::pi / 4.0, dSize / 2.0));
        break;
    default: break;
    }
    return entities;
}
