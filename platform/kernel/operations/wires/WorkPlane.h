// The work plane: the current frame's XY plane, on which the X words of curves and guides build, and the picks
// they take there (free points, or points tied to an edge or a guide seam).
#pragma once

#include <optional>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

namespace kit {

struct Model;

class WorkPlane {
public:
    explicit WorkPlane(const gp_Ax3& axes) : axes_(axes) {}

    const gp_Ax3& axes() const { return axes_; }
    // Work-plane coordinates to model coordinates and back (the distance from the plane dropped).
    gp_Pnt point(const gp_Pnt2d& p) const;
    gp_Pnt2d local(const gp_Pnt& p) const;
    gp_Vec vector(const gp_Vec2d& v) const;
    gp_Vec2d local(const gp_Vec& v) const;
    // A model curve projected onto the plane along its normal, with the parameters it had.
    Handle(Geom2d_Curve) local(const Handle(Geom_Curve)& curve) const;
    // A plane curve as a model curve.
    Handle(Geom_Curve) curve(const Handle(Geom2d_Curve)& curve) const;

private:
    gp_Ax3 axes_;
};

// The current frame's plane of the current model; null with the kit's error when there is none.
std::optional<WorkPlane> currentWorkPlane();

// How a pick relates to the curve it names.
enum PickRelation : int {
    kFreePick = 0,
    kOnCurve = 1,
    kTangent = 2,
    kPerpendicular = 3,
};

// A pick of the work plane: a position and, for a tied pick, the relation and the curve of an edge or guide seam
// of the current model.
struct PlanePick {
    double x = 0, y = 0;
    int relation = kFreePick;
    int body = 0, edge = 0, seam = 0;
};

// A pick resolved on the work plane: its position and, when tied, the curve as a plane curve over its range (an
// unbounded seam unbounded).
struct PlaneCondition {
    gp_Pnt2d point;
    int relation = kFreePick;
    Handle(Geom2d_Curve) curve;
    double first = 0, last = 0;
    bool bounded = true;

    bool tied() const { return !curve.IsNull(); }
    // The curve without its trim, over which feet and tangents are sought before they are checked against the edge.
    Handle(Geom2d_Curve) basis() const;
    // The point of the curve nearest the pick (the pick itself when free).
    gp_Pnt2d onCurve() const;
    // The parameter of the curve's point nearest the pick.
    double nearestParameter() const;
    // Whether the curve parameter lies within the edge (always for unbounded curves).
    bool within(double u) const;
};

// Resolves the pick; false with the kit's error for an element that is not live.
bool resolvePick(const PlanePick& pick, const WorkPlane& plane, PlaneCondition& out);

}  // namespace kit
