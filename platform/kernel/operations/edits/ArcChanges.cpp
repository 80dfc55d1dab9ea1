#include "operations/edits/ArcChanges.h"

#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>

#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/edits/Rebuild.h"

namespace kit {

namespace {

struct EdgeEnds {
    const EdgeEntry* entry = nullptr;
    TopoDS_Vertex first, last;
    gp_Pnt start, end;
};

bool endsOf(const Model& model, int body, int edge, EdgeEnds& out)
{
    out.entry = liveEntry(model.content.bodies[body - 1]->edges, edge);
    if (!out.entry)
        return false;
    TopExp::Vertices(out.entry->edge, out.first, out.last);
    out.start = BRep_Tool::Pnt(out.first);
    out.end = BRep_Tool::Pnt(out.last);
    if (out.start.Distance(out.end) <= dbEps) {
        raiseError(kErrArcPlane);
        return false;
    }
    return true;
}

// The edge takes the arc, made from its start to its end, or from its end to its start when backwards.
bool takeArc(Model& model, int body, int edge, const EdgeEnds& ends, const GC_MakeArcOfCircle& arc,
             bool backwards = false)
{
    if (!arc.IsDone()) {
        raiseError(kErrArcPlane);
        return false;
    }
    const Handle(Geom_TrimmedCurve) curve = arc.Value();
    const double first = curve->FirstParameter(), last = curve->LastParameter();
    ShellChanges changes;
    changes.edges.Bind(ends.entry->edge,
                       EdgeCurve{Handle(Geom_Curve)(curve), backwards ? last : first, backwards ? first : last});
    const Body& b = *model.content.bodies[body - 1];
    return rebuildBodyShell(model, body, b.shellPosition(b.index().edgeShell[edge - 1]), changes);
}

}  // namespace

bool arcThrough(Model& model, int body, int edge, const gp_Pnt& through)
try {
    EdgeEnds ends;
    if (!endsOf(model, body, edge, ends))
        return false;
    const gp_Vec chord(ends.start, ends.end);
    if (chord.Crossed(gp_Vec(ends.start, through)).Magnitude() <= dbEps * chord.Magnitude()) {
        raiseError(kErrArcPlane);
        return false;
    }
    return takeArc(model, body, edge, ends, GC_MakeArcOfCircle(ends.start, through, ends.end));
} catch (const Standard_Failure&) {
    raiseError(kErrArcPlane);
    return false;
}

bool arcOfRadius(Model& model, int body, int edge, const gp_Dir& normal, const gp_Pnt& side, double radius)
try {
    EdgeEnds ends;
    if (!endsOf(model, body, edge, ends))
        return false;
    const gp_Vec chord(ends.start, ends.end);
    const double half = chord.Magnitude() / 2;
    if (radius < half - dbEps) {
        raiseError(kErrArcRadiusBelowChord);
        return false;
    }
    // The arc's middle lies off the chord's middle across it, towards the picked side.
    gp_Vec across = gp_Vec(normal).Crossed(chord);
    if (across.Magnitude() <= dbEps) {
        raiseError(kErrArcPlane);
        return false;
    }
    across.Normalize();
    const gp_Pnt middle((ends.start.XYZ() + ends.end.XYZ()) / 2);
    if (gp_Vec(middle, side).Dot(across) < 0)
        across.Reverse();
    const double sagitta = radius - std::sqrt(std::max(0.0, radius * radius - half * half));
    return takeArc(model, body, edge, ends,
                   GC_MakeArcOfCircle(ends.start, middle.Translated(across * sagitta), ends.end));
} catch (const Standard_Failure&) {
    raiseError(kErrArcPlane);
    return false;
}

bool arcTangentTo(Model& model, int body, int edge, int other)
try {
    EdgeEnds ends, neighbour;
    if (!endsOf(model, body, edge, ends) || !endsOf(model, body, other, neighbour))
        return false;
    // The shared vertex, and the neighbour's direction running into it.
    BRepAdaptor_Curve curve(neighbour.entry->edge);
    gp_Pnt p;
    gp_Vec d;
    bool atStart = false;
    if (neighbour.last.IsSame(ends.first) || neighbour.last.IsSame(ends.last)) {
        curve.D1(curve.LastParameter(), p, d);
        atStart = neighbour.last.IsSame(ends.first);
    } else if (neighbour.first.IsSame(ends.first) || neighbour.first.IsSame(ends.last)) {
        curve.D1(curve.FirstParameter(), p, d);
        d.Reverse();
        atStart = neighbour.first.IsSame(ends.first);
    } else {
        raiseError(kErrArcEdgesApart);
        return false;
    }
    const gp_Pnt from = atStart ? ends.start : ends.end, to = atStart ? ends.end : ends.start;
    if (d.Magnitude() <= dbEps || d.Crossed(gp_Vec(from, to)).Magnitude() <= dbEps * d.Magnitude()) {
        raiseError(kErrArcPlane);
        return false;
    }
    return takeArc(model, body, edge, ends, GC_MakeArcOfCircle(from, d, to), !atStart);
} catch (const Standard_Failure&) {
    raiseError(kErrArcPlane);
    return false;
}

}  // namespace kit
