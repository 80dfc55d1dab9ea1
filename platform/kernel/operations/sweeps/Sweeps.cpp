// Sweeps along paths and along directions: smSweepFace (a section or a face of a solid) and the sheets of $sweep2,
// $bsweep1 and $tabsf.
#include "operations/sweeps/Sweeps.h"

#include <algorithm>
#include <cmath>

#include <BRepAdaptor_CompCurve.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <LProp3d_CLProps.hxx>
#include <Precision.hxx>
#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Solid.hxx>

#include "Arguments.h"
#include "BodyBoolean.h"
#include "FeatureResults.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "WireChains.h"
#include "operations/sheets/Lifts.h"
#include "operations/sheets/Sheets.h"
#include "operations/sweeps/SweepPaths.h"

namespace kit {

namespace {

// Whether the path bends all along: its principal normal never vanishes and never turns over between neighbouring
// samples, so that its Frenet frame carries a section without twisting it about the path (a coil's section keeps
// facing the axis).
bool bendsAllAlong(const TopoDS_Wire& path)
{
    int edges = 0;
    for (TopExp_Explorer e(path, TopAbs_EDGE); e.More(); e.Next())
        ++edges;
    const Handle(BRepAdaptor_CompCurve) curve = new BRepAdaptor_CompCurve(path);
    const double first = curve->FirstParameter(), last = curve->LastParameter();
    const double length = GCPnts_AbscissaPoint::Length(*curve);
    if (!(length > dbEps))
        return false;
    LProp3d_CLProps props(curve, 2, Precision::Confusion());
    const int samples = 32 * std::max(edges, 1);
    gp_Dir previous;
    for (int i = 0; i <= samples; ++i) {
        props.SetParameter(first + (last - first) * i / samples);
        if (!props.IsTangentDefined() || props.Curvature() * length <= 1e-3)
            return false;
        gp_Dir normal;
        props.Normal(normal);
        if (i > 0 && normal.Dot(previous) <= 0.0)
            return false;
        previous = normal;
    }
    return true;
}

void setMode(BRepOffsetAPI_MakePipeShell& pipe, int mode, const TopoDS_Wire& path, const TopoDS_Wire& section)
{
    switch (mode) {
    case kSweepFixed: {
        gp_Pln plane;
        if (wirePlane(section, plane))
            pipe.SetMode(plane.Position().Ax2());
        else
            pipe.SetMode(Standard_False);
        break;
    }
    case kSweepFrenet: pipe.SetMode(Standard_True); break;
    default: pipe.SetMode(bendsAllAlong(path)); break;
    }
}

bool lawPositive(const SizeLaw* scale)
{
    if (!scale || scale->least() > dbEps)
        return true;
    raiseError(kErrLawNotPositive);
    return false;
}

constexpr int kMostDegree = 7;
constexpr int kMostSpans = 200;

// One wire swept along the path; a null shape when the sweep fails.
struct Pipe {
    BRepOffsetAPI_MakePipeShell maker;

    Pipe(const TopoDS_Wire& path, const TopoDS_Wire& profile, const SizeLaw* scale, int mode, double tolerance)
        : maker(path)
    {
        setMode(maker, mode, path, profile);
        // Surfaces of low degree in more spans, which evaluate and tessellate faster.
        maker.SetMaxDegree(kMostDegree);
        maker.SetMaxSegments(kMostSpans);
        if (tolerance > 0.0)
            maker.SetTolerance(tolerance, tolerance);
        if (scale && !(scale->isConstant() && std::abs(scale->at(0.0) - 1.0) <= 1e-12))
            maker.SetLaw(profile, scale->function(0.0, 1.0), Standard_False, Standard_False);
        else
            maker.Add(profile, Standard_False, Standard_False);
    }

    bool build(bool solid)
    {
        maker.Build();
        return maker.IsDone() && (!solid || maker.MakeSolid());
    }
};

// Whether the face's normal points against the path where the sweep leaves it, at the path's start.
bool facesBack(const TopoDS_Face& face, const TopoDS_Wire& path)
{
    const BRepAdaptor_CompCurve curve(path);
    gp_Pnt start;
    gp_Vec along;
    curve.D1(curve.FirstParameter(), start, along);
    return faceNormal(face).Dot(along) < 0.0;
}

// What one face swept along a path made: the solid, its history from the face's wires, and the faces where the
// sweep starts and ends (null when the pipe gives none).
struct SweptFace {
    TopoDS_Shape solid;
    Handle(BRepTools_History) history;
    TopoDS_Shape start;
    TopoDS_Shape end;
};

// The face swept along the path: the outline and each hole on their own, the holes' solids taken out of the
// outline's. False with the kit's error.
bool sweepOf(const TopoDS_Face& shape, const TopoDS_Wire& spine, const SizeLaw* scale, int mode, SweptFace& out)
{
    const TopoDS_Wire outer = BRepTools::OuterWire(shape);
    Pipe pipe(spine, outer, scale, mode, 0.0);
    if (!pipe.build(true)) {
        raiseError(kErrSweepSelfCrossing);
        return false;
    }
    out.history = historyOf({outer}, pipe.maker);
    out.solid = outwardSolid(pipe.maker.Shape());
    const auto firstFace = [](const TopoDS_Shape& side) {
        TopExp_Explorer face(side, TopAbs_FACE);
        return face.More() ? face.Current() : TopoDS_Shape();
    };
    out.start = firstFace(pipe.maker.FirstShape());
    out.end = firstFace(pipe.maker.LastShape());
    TopTools_ListOfShape holes;
    for (TopoDS_Iterator w(shape); w.More(); w.Next()) {
        if (w.Value().IsSame(outer))
            continue;
        Pipe hole(spine, TopoDS::Wire(w.Value()), scale, mode, 0.0);
        if (!hole.build(true)) {
            raiseError(kErrSweepSelfCrossing);
            return false;
        }
        out.history->Merge(historyOf({w.Value()}, hole.maker));
        holes.Append(outwardSolid(hole.maker.Shape()));
    }
    if (!holes.IsEmpty()) {
        TopTools_ListOfShape arguments;
        arguments.Append(out.solid);
        BooleanResult cut;
        if (!runBoolean(kBodyDifference, arguments, holes, cut))
            return false;
        out.history->Merge(cut.history);
        out.solid = shellsOf(cut.shape).front();
        out.start = imageAfter(cut.history, out.start);
        out.end = imageAfter(cut.history, out.end);
    }
    return true;
}

// A face of a solid swept along a path: the solid grows by the sweep where the path leaves the face on its outer
// side and loses it where the path runs into the solid; the face's number goes to where its sweep ends.
int sweepSolidFace(int bodyNumber, int loop, int path, const SizeLaw* scale, int mode)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    const LoopEntry* face = body ? liveFace(*body, loop) : nullptr;
    TopoDS_Wire spine;
    int pathPosition = -1;
    if (!face || !profileWire(*body, path, spine, pathPosition))
        return 0;
    const int position = body->shellOfLoop(loop);
    const TopoDS_Face original = face->face;
    try {
        // The sweep runs on a copy, so the boolean's operands share no shape.
        BRepBuilderAPI_Copy copier(original);
        SweptFace swept;
        if (!sweepOf(TopoDS::Face(copier.Shape()), spine, scale, mode, swept))
            return 0;
        const bool adding = !facesBack(original, spine);
        const std::vector<int> ends = joinToSolid(*model, bodyNumber, position, {original}, swept.solid, {swept.end}, adding);
        return ends.empty() ? 0 : loop;
    } catch (const Standard_Failure&) {
        raiseError(kErrSweepSelfCrossing);
        return 0;
    }
}

}  // namespace

int sweepSection(int bodyNumber, int section, int path, const SizeLaw* scale, int mode, bool usePath)
{
    if (!lawPositive(scale))
        return 0;
    if (!usePath && isFaceOfSolid(bodyNumber, section))
        return sweepSolidFace(bodyNumber, section, path, scale, mode);
    const int face = makeLamina(bodyNumber, section, true, true);
    if (!face)
        return 0;
    Model* model = currentModel();
    const Body& body = *model->content.bodies[bodyNumber - 1];
    TopoDS_Wire spine;
    int pathPosition = -1;
    if (!profileWire(body, path, spine, pathPosition))
        return 0;
    const TopoDS_Face& shape = body.loops.at(face).face;
    const int position = body.shellOfLoop(face);
    std::set<int> replaced{position};
    if (usePath)
        replaced.insert(pathPosition);
    try {
        SweptFace swept;
        if (!sweepOf(shape, spine, scale, mode, swept))
            return 0;
        // The face is carried along the path and keeps its side: one whose normal looks back along the path
        // makes the solid inside out.
        if (facesBack(shape, spine))
            swept.solid.Reverse();
        if (!swept.start.IsNull())
            swept.history->AddModified(shape, swept.start);
        if (replaceWithResults(*model, bodyNumber, replaced, {swept.solid}, swept.history, {}, kErrSweepSelfCrossing)
                .empty())
            return 0;
        const Body& after = *model->content.bodies[bodyNumber - 1];
        return after.loops.isLive(face) ? face : 0;
    } catch (const Standard_Failure&) {
        raiseError(kErrSweepSelfCrossing);
        return 0;
    }
}

int sweepWire(int bodyNumber, int profile, int path, const SizeLaw* scale, int mode, double tolerance)
{
    if (!lawPositive(scale))
        return 0;
    const auto [model, body] = currentModelBody(bodyNumber);
    TopoDS_Wire section, spine;
    int position = -1;
    if (!body || !profileWire(*body, profile, section, position) || !pathWire(*body, path, spine))
        return 0;
    try {
        Pipe pipe(spine, section, scale, mode, tolerance);
        if (!pipe.build(false)) {
            raiseError(kErrSweepSelfCrossing);
            return 0;
        }
        const std::vector<int> shells = replaceWithResults(*model, bodyNumber, {position}, {pipe.maker.Shape()},
                                                           historyOf({section}, pipe.maker), {}, kErrSweepSelfCrossing);
        return shells.empty() ? 0 : shells.front();
    } catch (const Standard_Failure&) {
        raiseError(kErrSweepSelfCrossing);
        return 0;
    }
}

int tabulateWire(int bodyNumber, int profile, const gp_Vec& v)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    TopoDS_Wire section;
    int position = -1;
    if (!body || !profileWire(*body, profile, section, position))
        return 0;
    if (v.Magnitude() <= dbEps) {
        raiseError(kErrZeroDirection);
        return 0;
    }
    BRepPrimAPI_MakePrism prism(section, v, Standard_False, Standard_True);
    if (!prism.IsDone()) {
        raiseError(kErrGeometry);
        return 0;
    }
    const std::vector<int> shells =
        replaceWithResults(*model, bodyNumber, {position}, {prism.Shape()}, historyOf({section}, prism));
    return shells.empty() ? 0 : shells.front();
}

TopoDS_Shape outwardSolid(const TopoDS_Shape& shape)
{
    TopExp_Explorer solids(shape, TopAbs_SOLID);
    if (!solids.More())
        return {};
    TopoDS_Solid solid = TopoDS::Solid(solids.Current());
    BRepLib::OrientClosedSolid(solid);
    return solid;
}

}  // namespace kit

using namespace kit;

extern "C" {

void smSweepFace(int body, int sectionLoop, int pathLoop, int mode)
try {
    sweepSection(body, sectionLoop, pathLoop, nullptr, mode, false);
} catch (...) {
    kit::failed();
}

}  // extern "C"
