/*
 * Points, vectors and curves are carried between model space and a frame's XY plane, and picks are
 * turned into conditions on plane curves. resolvePick fills a PlaneCondition, and its methods then
 * work from that state: a null curve means a free pick, otherwise feet and ranges are measured on
 * the projected curve. Projection keeps the curve's parameters, so a range known in the model
 * still holds on the plane.
 */
#include "WorkPlane.h"

#include <BRep_Tool.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI.hxx>
#include <GeomProjLib.hxx>
#include <Geom_Plane.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_Pln.hxx>

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"

namespace kit {

gp_Pnt WorkPlane::point(const gp_Pnt2d& p) const
{
    return gp_Pnt(axes_.Location().XYZ() + p.X() * axes_.XDirection().XYZ() + p.Y() * axes_.YDirection().XYZ());
}

gp_Pnt2d WorkPlane::local(const gp_Pnt& p) const
{
    // The axes are unit vectors, so the dot products are the coordinates and the height is lost.
    // On the global XY plane (3, 4, 7) becomes (3, 4), and point() brings back (3, 4, 0).
    const gp_Vec d(axes_.Location(), p);
    return gp_Pnt2d(d.Dot(axes_.XDirection()), d.Dot(axes_.YDirection()));
}

gp_Vec WorkPlane::vector(const gp_Vec2d& v) const
{
    return v.X() * gp_Vec(axes_.XDirection()) + v.Y() * gp_Vec(axes_.YDirection());
}

gp_Vec2d WorkPlane::local(const gp_Vec& v) const
{
    return gp_Vec2d(v.Dot(axes_.XDirection()), v.Dot(axes_.YDirection()));
}

Handle(Geom2d_Curve) WorkPlane::local(const Handle(Geom_Curve)& curve) const
{
    const Handle(Geom_Plane) plane = new Geom_Plane(axes_);
    // The last argument keeps the parametrization. Without it a tilted line could get new
    // parameters, and ranges taken from the edge would no longer fit.
    const Handle(Geom_Curve) flat = GeomProjLib::ProjectOnPlane(curve, plane, axes_.Direction(), Standard_True);
    return GeomAPI::To2d(flat, gp_Pln(axes_));
}

Handle(Geom_Curve) WorkPlane::curve(const Handle(Geom2d_Curve)& curve) const
{
    return GeomAPI::To3d(curve, gp_Pln(axes_));
}

std::optional<WorkPlane> currentWorkPlane()
{
    Model* model = requireCurrentModel();
    const Frame* frame = model ? liveFrame(*model, model->content.currentFrame) : nullptr;
    if (!frame)
        return std::nullopt;
    return WorkPlane(frame->axes);
}

Handle(Geom2d_Curve) PlaneCondition::basis() const
{
    if (Handle(Geom2d_TrimmedCurve) trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve))
        return trimmed->BasisCurve();
    return curve;
}

gp_Pnt2d PlaneCondition::onCurve() const
{
    // The test for a tie comes first because nearestParameter() needs a curve.
    return tied() ? curve->Value(nearestParameter()) : point;
}

double PlaneCondition::nearestParameter() const
{
    // The projection yields perpendicular feet only. A pick at (12, 1) beside a segment from (0,
    // 0) to (10, 0) has none, and falls through to the end at (10, 0).
    Geom2dAPI_ProjectPointOnCurve project;
    if (bounded)
        project.Init(point, curve, first, last);
    else
        project.Init(point, curve);
    if (project.NbPoints() > 0)
        return project.LowerDistanceParameter();
    // No perpendicular foot: the nearer end.
    return point.Distance(curve->Value(first)) <= point.Distance(curve->Value(last)) ? first : last;
}

bool PlaneCondition::within(double u) const
{
    // The slack grows with the range, so rounding on long parameter ranges does not reject an end:
    // for 0 to 1000 it is about 1e-6. The min and max accept a range given in either order.
    const double slack = Precision::PConfusion() + 1e-9 * std::max(1.0, std::abs(last - first));
    return !bounded || (u >= std::min(first, last) - slack && u <= std::max(first, last) + slack);
}

bool resolvePick(const PlanePick& pick, const WorkPlane& plane, PlaneCondition& out)
{
    // The condition is reset first, so nothing of an earlier pick remains; a free pick leaves here
    // with a null curve.
    out = PlaneCondition();
    out.point = gp_Pnt2d(pick.x, pick.y);
    out.relation = pick.relation;
    if (pick.relation == kFreePick)
        return true;
    const Body* body = liveBody(pick.body);
    if (!body)
        return false;
    Handle(Geom_Curve) curve;
    if (pick.edge) {
        const EdgeEntry* edge = liveEntry(body->edges, pick.edge);
        if (!edge)
            return false;
        double first = 0, last = 0;
        const Handle(Geom_Curve) carrier = BRep_Tool::Curve(edge->edge, first, last);
        // An edge without a 3D curve leaves the handle null and ends in the kErrNoCurve check
        // below.
        if (!carrier.IsNull())
            curve = new Geom_TrimmedCurve(carrier, first, last);
    } else {
        const SeamEntry* seam = liveEntry(body->seams, pick.seam);
        if (!seam)
            return false;
        curve = seam->curve;
        out.first = seam->first;
        out.last = seam->last;
        out.bounded = seam->bounded;
    }
    if (curve.IsNull()) {
        raiseError(kErrNoCurve);
        return false;
    }
    // A projection keeps an edge's range, and a seam's when it is bounded; a full circle runs over its period.
    if (out.bounded && pick.seam)
        curve = new Geom_TrimmedCurve(curve, out.first, out.last);
    out.curve = plane.local(curve);
    // The range is read back from the projected curve. An unbounded line keeps the seam's own
    // values, while an unbounded full circle gets 0 to 2 pi, yet bounded stays false and within()
    // accepts any parameter.
    if (out.bounded || !Precision::IsInfinite(out.curve->FirstParameter())) {
        out.first = out.curve->FirstParameter();
        out.last = out.curve->LastParameter();
    }
    return true;
}

}  // namespace kit
