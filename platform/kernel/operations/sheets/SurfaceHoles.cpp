/*
 * Goes through the body's loops for closed wires that lie inside one face and cuts them into it
 * one at a time. Every wire is tested against the untouched face, while the cuts gather in a
 * second one, so each hole is added to the result of the last. It is all or nothing: one failed
 * cut, or an exception from the geometry library, gives back the face as passed in with no
 * positions.
 */
#include "operations/sheets/SurfaceHoles.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <ShapeFix_Edge.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "Body.h"
#include "KernelTolerance.h"

namespace kit {

namespace {

double areaOf(const TopoDS_Face& face)
{
    // No density is given, so the mass of the surface is its area.
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return props.Mass();
}

// Every vertex of the wire within dbEps of the face's surface, and the first one inside the face.
bool liesInside(const TopoDS_Wire& wire, const TopoDS_Face& face)
{
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    TopExp_Explorer v(wire, TopAbs_VERTEX);
    if (!v.More())
        return false;
    const gp_Pnt first = BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
    for (; v.More(); v.Next()) {
        GeomAPI_ProjectPointOnSurf project(BRep_Tool::Pnt(TopoDS::Vertex(v.Current())), surface);
        // A vertex with no projection onto the surface counts as off it.
        if (!project.NbPoints() || project.LowerDistance() > dbEps)
            return false;
    }
    // Only a strict IN passes: a first vertex on the outline, within dbEps, gives ON and the wire
    // is not taken.
    return BRepClass_FaceClassifier(face, first, dbEps).State() == TopAbs_IN;
}

// The face with the wire as a hole in the sense that takes the wire's inside away; null when neither sense gives a
// sound face.
TopoDS_Face addHole(const TopoDS_Face& face, const TopoDS_Wire& hole)
{
    const double whole = areaOf(face);
    for (const TopoDS_Wire& sense : {hole, TopoDS::Wire(hole.Reversed())}) {
        BRepBuilderAPI_MakeFace maker(face);
        maker.Add(sense);
        if (!maker.IsDone())
            continue;
        const TopoDS_Face made = maker.Face();
        ShapeFix_Edge fix;
        // The wire's edges may have no curve in the parameter space of this surface, which the
        // validity check and the area both rely on.
        for (TopExp_Explorer e(sense, TopAbs_EDGE); e.More(); e.Next())
            fix.FixAddPCurve(TopoDS::Edge(e.Current()), made, Standard_False);
        // The area tells the senses apart: cutting 2 out of 10 must leave about 8, so a result of
        // 10 or more is refused.
        if (BRepCheck_Analyzer(made).IsValid() && areaOf(made) < whole - dbEps)
            return made;
    }
    return {};
}

}  // namespace

TopoDS_Face withSurfaceHoles(const Body& body, int outlinePosition, const TopoDS_Face& face,
                             std::set<int>& holePositions)
{
    holePositions.clear();
    // Cuts are made on the forward face; the caller's orientation is put back on return.
    const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
    TopoDS_Face holed = forward;
    try {
        for (int n = 1; n <= body.loops.highest(); ++n) {
            const LoopEntry* loop = body.loops.find(n);
            if (!loop || loop->cls != kWireLoop || loop->open || loop->boundary)
                continue;
            const int position = body.shellOfLoop(n);
            // A shell already taken through another of its loops is not cut twice.
            if (position == outlinePosition || holePositions.count(position) || !liesInside(loop->wire, forward))
                continue;
            const TopoDS_Face made = addHole(holed, loop->wire);
            if (made.IsNull()) {
                holePositions.clear();
                return face;
            }
            holed = made;
            holePositions.insert(position);
        }
    } catch (const Standard_Failure&) {
        holePositions.clear();
        return face;
    }
    return TopoDS::Face(holed.Oriented(face.Orientation()));
}

}  // namespace kit
