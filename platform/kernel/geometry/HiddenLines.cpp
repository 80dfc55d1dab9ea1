// Hidden-line removal of whole bodies: every live shell is one shape of HLRBRep_Algo, seen by a projector in the
// current coordinates; the visible and hidden edges become curve records in the projection plane.
#include <cmath>
#include <cstring>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLib.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <HLRAlgo_Projector.hxx>
#include <Precision.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include "Arguments.h"
#include "CurveRecords.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"

using namespace kit;

namespace {

constexpr int kNoTangentEdges = 0x01;
constexpr int kHiddenCurves = 0x10;

// Lines and arcs as the callers read them: an arc turning clockwise about +z is stored the other way round.
void turnArcUp(dbCurve& c)
{
    if (c.kind != dbCurveArc || !c.data)
        return;
    auto* arc = static_cast<dbCvArc*>(c.data);
    if (arc->normal[2] >= -dbEps)
        return;
    for (double& v : arc->normal)
        v = -v;
    for (int i = 0; i < 3; ++i)
        std::swap(arc->start[i], arc->end[i]);
}

// The edges of the compound as records placed by the transformation; pieces not longer than dbEps are dropped.
bool collectEdges(const TopoDS_Shape& compound, const gp_Trsf& place, std::vector<dbCurve>& out)
{
    if (compound.IsNull())
        return true;
    // The removal hands out edges on the projection plane with 2D curves only.
    BRepLib::BuildCurves3d(compound);
    for (TopExp_Explorer e(compound, TopAbs_EDGE); e.More(); e.Next()) {
        TopoDS_Edge edge = TopoDS::Edge(e.Current());
        if (BRep_Tool::Degenerated(edge))
            continue;
        BRepAdaptor_Curve adaptor(edge);
        if (GCPnts_AbscissaPoint::Length(adaptor) <= dbEps)
            continue;
        if (place.Form() != gp_Identity)
            edge = TopoDS::Edge(edge.Moved(TopLoc_Location(place)));
        dbCurve record{};
        if (!edgeToRecord(edge, &record))
            return false;
        turnArcUp(record);
        out.push_back(record);
    }
    return true;
}

// Whether the two faces lie on one plane, one cylinder, cone or sphere, or one surface of another kind.
bool sameSurface(const TopoDS_Face& f, const TopoDS_Face& g)
{
    const BRepAdaptor_Surface a(f, Standard_False), b(g, Standard_False);
    if (a.GetType() != b.GetType())
        return false;
    const double d = Precision::Confusion(), angle = Precision::Angular();
    const auto sameAxis = [&](const gp_Ax1& p, const gp_Ax1& q) {
        return p.IsParallel(q, angle) && gp_Lin(p).Distance(q.Location()) <= d;
    };
    switch (a.GetType()) {
    case GeomAbs_Plane: {
        const gp_Pln p = a.Plane(), q = b.Plane();
        return p.Axis().IsParallel(q.Axis(), angle) && p.Distance(q.Location()) <= d;
    }
    case GeomAbs_Cylinder:
        return sameAxis(a.Cylinder().Axis(), b.Cylinder().Axis()) &&
               std::abs(a.Cylinder().Radius() - b.Cylinder().Radius()) <= d;
    case GeomAbs_Cone:
        return sameAxis(a.Cone().Axis(), b.Cone().Axis()) && a.Cone().Apex().Distance(b.Cone().Apex()) <= d &&
               std::abs(a.Cone().SemiAngle() - b.Cone().SemiAngle()) <= angle;
    case GeomAbs_Sphere:
        return a.Sphere().Location().Distance(b.Sphere().Location()) <= d &&
               std::abs(a.Sphere().Radius() - b.Sphere().Radius()) <= d;
    default: {
        TopLoc_Location l, m;
        return BRep_Tool::Surface(f, l) == BRep_Tool::Surface(g, m) && l.IsEqual(m);
    }
    }
}

// Whether two faces of the shell meet along an edge that only splits one surface (a cylinder made of quarters,
// a hole cut by one).
bool hasSplitSurfaces(const TopoDS_Shape& shell)
{
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndAncestors(shell, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    for (int i = 1; i <= edgeFaces.Extent(); ++i) {
        const TopTools_ListOfShape& faces = edgeFaces(i);
        if (faces.Extent() == 2 && !faces.First().IsSame(faces.Last()) &&
            sameSurface(TopoDS::Face(faces.First()), TopoDS::Face(faces.Last())))
            return true;
    }
    return false;
}

// The shell with such faces joined, and the edges of one curve: the splits show no lines and the outline along
// them is drawn. The shell itself stays as it is.
TopoDS_Shape withSplitsJoined(const TopoDS_Shape& shell)
{
    if (!hasSplitSurfaces(shell))
        return shell;
    try {
        ShapeUpgrade_UnifySameDomain unify(shell, Standard_True, Standard_True, Standard_False);
        unify.Build();
        return unify.Shape();
    } catch (const Standard_Failure&) {
        return shell;
    }
}

// The shells of the last run with their splits joined. Joining is the dearest step after the removal itself and
// views of unchanged bodies are drawn again and again, so a shape joined once is kept while runs keep meeting it.
// A changed shell is another shape, and the entry holds its shape, so a key never stands for a newer one.
using JoinedShapes = NCollection_DataMap<TopoDS_Shape, TopoDS_Shape, TopTools_OrientedShapeMapHasher>;
JoinedShapes& lastJoined()
{
    static JoinedShapes joined;
    return joined;
}

TopoDS_Shape joinedOnce(const TopoDS_Shape& shell, JoinedShapes& now)
{
    const TopoDS_Shape* known = now.Seek(shell);
    if (!known)
        known = lastJoined().Seek(shell);
    const TopoDS_Shape joined = known ? *known : withSplitsJoined(shell);
    now.Bind(shell, joined);
    return joined;
}

// The records as one kit array; none for an empty list.
dbCurve* handOut(std::vector<dbCurve>& curves)
{
    if (curves.empty())
        return nullptr;
    auto* array = static_cast<dbCurve*>(db_Malloc(curves.size() * sizeof(dbCurve)));
    if (!array)
        return nullptr;
    std::memcpy(array, curves.data(), curves.size() * sizeof(dbCurve));
    curves.clear();
    return array;
}

}  // namespace

extern "C" void igHiddenLineBody(int n, const int* bodies, const int* models, const double eye[3],
                                 const double up[3], const double origin[3], int options, int* nVisible,
                                 dbCurve** visible, int* nHidden, dbCurve** hidden, int)
try {
    if (nVisible)
        *nVisible = 0;
    if (visible)
        *visible = nullptr;
    if (nHidden)
        *nHidden = 0;
    if (hidden)
        *hidden = nullptr;
    if (!given(nVisible) || !given(visible) || !given(eye) || !given(up) || !given(origin))
        return;
    if (n > 0 && (!given(bodies) || !given(models)))
        return;

    std::vector<TopoDS_Shape> shapes;
    JoinedShapes joined;
    for (int i = 0; i < n; ++i) {
        const Body* body = bodyIfLive(modelIfLive(models[i]), bodies[i]);
        if (!body) {
            raiseError(kErrNoBody);
            return;
        }
        for (const Shell& shell : body->shells)
            if (!shell.shape.IsNull())
                shapes.push_back(joinedOnce(shell.shape, joined));
    }
    lastJoined().Exchange(joined);
    if (shapes.empty())
        return;

    const gp_Vec view = inputVector(eye), upward = inputVector(up);
    if (view.Magnitude() <= dbEps || upward.Magnitude() <= dbEps || view.IsParallel(upward, dbEps0)) {
        raiseError(kErrDegenerate);
        return;
    }
    const gp_Dir z(-view), y(upward);
    const gp_Ax2 axes(inputPoint(origin), z, y.Crossed(z));
    gp_Trsf projectorToModel;
    projectorToModel.SetTransformation(gp_Ax3(axes));
    projectorToModel.Invert();
    const gp_Trsf place = modelToOutput() * projectorToModel;

    std::vector<dbCurve> shown, behind;
    bool done = false;
    try {
        Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
        for (const TopoDS_Shape& shape : shapes)
            algo->Add(shape);
        algo->Projector(HLRAlgo_Projector(axes));
        algo->Update();
        algo->Hide();
        HLRBRep_HLRToShape result(algo);
        done = collectEdges(result.VCompound(), place, shown) &&
               collectEdges(result.OutLineVCompound(), place, shown) &&
               ((options & kNoTangentEdges) || collectEdges(result.Rg1LineVCompound(), place, shown));
        if (done && (options & kHiddenCurves) && hidden && nHidden)
            done = collectEdges(result.HCompound(), place, behind) &&
                   collectEdges(result.OutLineHCompound(), place, behind) &&
                   ((options & kNoTangentEdges) || collectEdges(result.Rg1LineHCompound(), place, behind));
    } catch (const Standard_Failure&) {
        done = false;
    }
    if (!done) {
        freeCurves(shown);
        freeCurves(behind);
        if (!errorPending())
            raiseError(kErrGeometry);
        return;
    }
    const int shownCount = static_cast<int>(shown.size()), behindCount = static_cast<int>(behind.size());
    dbCurve* shownArray = handOut(shown);
    dbCurve* behindArray = handOut(behind);
    if ((shownCount && !shownArray) || (behindCount && !behindArray)) {
        freeCurves(shown);
        freeCurves(behind);
        for (int i = 0; shownArray && i < shownCount; ++i)
            cv_FreeCurve(&shownArray[i]);
        for (int i = 0; behindArray && i < behindCount; ++i)
            cv_FreeCurve(&behindArray[i]);
        db_Free(shownArray);
        db_Free(behindArray);
        raiseFatal(kErrNoMemory);
        return;
    }
    *nVisible = shownCount;
    *visible = shownArray;
    if (hidden && nHidden) {
        *nHidden = behindCount;
        *hidden = behindArray;
    }
} catch (...) {
    kit::failed();
}
