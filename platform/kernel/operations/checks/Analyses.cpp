/*
 * Turns Open CASCADE shapes into lists of edges, wires, solids and points that describe their
 * sections, overlaps, smoothness and curvature. No state is kept between calls; each function sets
 * up its own adaptors and algorithms from its arguments. Contour lines take their range of planes
 * from the bounding box heights, and both kinds of section collect their edges through edgesOf.
 * The two smoothness tests bring tangents or normals into the orientation of their edge or face
 * and then compare them in sameDirection. A section or common operation that isn't done is left
 * out of the result without raising an error.
 */
#include "operations/checks/Analyses.h"

#include <algorithm>
#include <cmath>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepLProp_CLProps.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_Curve.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopExp.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pln.hxx>

#include "KernelTolerance.h"

namespace kit {

namespace {

// The tangent of the edge as it runs (its orientation), at its start or end.
gp_Vec tangentAt(const TopoDS_Edge& edge, bool atEnd)
{
    BRepAdaptor_Curve curve(edge);
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    // A reversed edge runs from its last parameter to its first, so its end is at the first
    // parameter and its start at the last.
    const double t = atEnd != reversed ? curve.LastParameter() : curve.FirstParameter();
    gp_Pnt p;
    gp_Vec d;
    curve.D1(t, p, d);
    // The derivative points towards growing parameters, against the run of a reversed edge.
    return reversed ? -d : d;
}

bool sameDirection(const gp_Vec& a, const gp_Vec& b)
{
    // The lengths are tested first because gp_Vec::Angle raises an exception on a zero vector. A
    // tangent or normal that could not be found therefore counts as not smooth, and so do opposite
    // directions.
    return a.Magnitude() > dbEps && b.Magnitude() > dbEps && a.Angle(b) < kSmoothAngle;
}

// The face's normal as it is oriented, at the edge's parameter t.
gp_Vec normalOn(const TopoDS_Face& face, const TopoDS_Edge& edge, double t)
{
    double first = 0.0, last = 0.0;
    const Handle(Geom2d_Curve) onFace = BRep_Tool::CurveOnSurface(edge, face, first, last);
    // Without a curve of the edge on this face there is no point to evaluate; the zero vector
    // makes sameDirection answer false.
    if (onFace.IsNull())
        return {};
    const gp_Pnt2d uv = onFace->Value(t);
    BRepAdaptor_Surface surface(face);
    BRepLProp_SLProps props(surface, uv.X(), uv.Y(), 1, dbEps);
    if (!props.IsNormalDefined())
        return {};
    gp_Vec normal(props.Normal());
    return face.Orientation() == TopAbs_REVERSED ? -normal : normal;
}

}  // namespace

std::vector<TopoDS_Edge> edgesOf(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Edge> edges;
    // The map ignores orientation, so an edge shared by two faces is listed once, as it was first
    // met. Its indices start at 1.
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, TopAbs_EDGE, map);
    for (int i = 1; i <= map.Extent(); ++i)
        edges.push_back(TopoDS::Edge(map(i)));
    return edges;
}

bool heightRange(const TopoDS_Shape& shape, const gp_Pnt& origin, const gp_Dir& direction, double& low, double& high)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(shape, box, Standard_False);
    if (box.IsVoid())
        return false;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    // The extremes come from the eight corners of the box, so the range encloses the shape but can
    // be wider. A unit sphere at the origin reaches about 1.73 along (1, 1, 1), not 1.
    low = INFINITY;
    high = -INFINITY;
    for (const double x : {x0, x1})
        for (const double y : {y0, y1})
            for (const double z : {z0, z1}) {
                const double h = gp_Vec(origin, gp_Pnt(x, y, z)).Dot(gp_Vec(direction));
                low = std::min(low, h);
                high = std::max(high, h);
            }
    return true;
}

std::vector<std::vector<TopoDS_Edge>> contourLines(const TopoDS_Face& face, const gp_Pnt& origin,
                                                   const gp_Dir& direction, double step)
{
    std::vector<std::vector<TopoDS_Edge>> lines;
    double low = 0.0, high = 0.0;
    if (!heightRange(face, origin, direction, low, high))
        return lines;
    // Planes lie at whole multiples of the step from the origin, not from the low end: -2.5 to 3
    // with step 1 gives -2, -1, 0, 1, 2, 3. The step must be greater than zero for the loop to
    // advance.
    for (long k = static_cast<long>(std::ceil(low / step)); k * step <= high; ++k) {
        BRepAlgoAPI_Section section(face, gp_Pln(origin.Translated(gp_Vec(direction) * (k * step)), direction));
        if (!section.IsDone())
            continue;
        std::vector<TopoDS_Edge> edges = edgesOf(section.Shape());
        // The box can reach beyond the face, so some planes miss it and add no line.
        if (!edges.empty())
            lines.push_back(std::move(edges));
    }
    return lines;
}

std::vector<TopoDS_Wire> planeSections(const TopoDS_Shape& shape, const gp_Pln& plane, double tolerance)
{
    // The operation is not run on construction, because the approximation must be switched on
    // before Build.
    BRepAlgoAPI_Section section(shape, plane, Standard_False);
    section.Approximation(Standard_True);
    section.Build();
    std::vector<TopoDS_Wire> wires;
    if (!section.IsDone())
        return wires;
    Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
    for (const TopoDS_Edge& edge : edgesOf(section.Shape()))
        edges->Append(edge);
    if (edges->IsEmpty())
        return wires;
    Handle(TopTools_HSequenceOfShape) chained;
    // Edges are joined where their ends lie within the tolerance, without having to share a
    // vertex.
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, std::max(tolerance, dbEps), Standard_False, chained);
    for (int i = 1; i <= chained->Length(); ++i)
        wires.push_back(TopoDS::Wire(chained->Value(i)));
    return wires;
}

std::vector<TopoDS_Shape> interference(const std::vector<TopoDS_Shape>& first,
                                       const std::vector<TopoDS_Shape>& second)
{
    std::vector<TopoDS_Shape> pieces;
    for (const TopoDS_Shape& a : first)
        for (const TopoDS_Shape& b : second) {
            BRepAlgoAPI_Common common(a, b);
            if (!common.IsDone())
                continue;
            for (TopExp_Explorer s(common.Shape(), TopAbs_SOLID); s.More(); s.Next()) {
                GProp_GProps props;
                BRepGProp::VolumeProperties(s.Current(), props);
                // Pairs are taken one by one, so a region common to several pairs is listed for
                // each. Solids that merely touch leave nothing with volume.
                if (props.Mass() > dbEps)
                    pieces.push_back(s.Current());
            }
        }
    return pieces;
}

std::vector<Joint> chainJoints(const std::vector<TopoDS_Edge>& chain)
{
    std::vector<Joint> joints;
    if (chain.empty())
        return joints;
    // Closing needs the same vertex at both ends, not just the same position. A ring of four edges
    // has four joints and an open chain of four has three; a single edge has none, even when it is
    // closed.
    const bool closed = chain.size() > 1 && TopExp::LastVertex(chain.back(), Standard_True)
                                                 .IsSame(TopExp::FirstVertex(chain.front(), Standard_True));
    const size_t count = closed ? chain.size() : chain.size() - 1;
    for (size_t i = 0; i < count; ++i) {
        const TopoDS_Edge& in = chain[i];
        const TopoDS_Edge& out = chain[(i + 1) % chain.size()];
        joints.push_back({BRep_Tool::Pnt(TopoDS::Vertex(TopExp::LastVertex(in, Standard_True))),
                          sameDirection(tangentAt(in, true), tangentAt(out, false))});
    }
    return joints;
}

bool facesJoinSmoothly(const TopoDS_Face& first, const TopoDS_Face& second, const TopoDS_Edge& edge)
{
    double a = 0.0, b = 0.0;
    BRep_Tool::Range(edge, a, b);
    // Both normals are read at the same edge parameter. Only this one point is compared, so the
    // answer doesn't cover the rest of the edge.
    const double middle = (a + b) / 2;
    return sameDirection(normalOn(first, edge, middle), normalOn(second, edge, middle));
}

std::vector<CombTooth> curvatureComb(const TopoDS_Edge& edge, int samples, double factor, bool outward)
{
    std::vector<CombTooth> teeth;
    BRepAdaptor_Curve curve(edge);
    BRepLProp_CLProps props(curve, 2, dbEps);
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    // Both ends are included: 4 samples give 5 teeth. At least one sample is needed for the
    // division.
    for (int i = 0; i <= samples; ++i) {
        props.SetParameter(first + (last - first) * i / samples);
        const gp_Pnt p = props.Value();
        const double k = props.Curvature();
        gp_Pnt tip = p;
        // Where the curve is straight it has no principal normal, and asking for one would raise
        // an exception; the tooth keeps zero length. On a circle of radius 5 the curvature is 0.2,
        // so factor 10 gives teeth of length 2.
        if (k > dbEps) {
            gp_Dir normal;
            props.Normal(normal);
            tip = p.Translated(gp_Vec(normal) * (outward ? -k * factor : k * factor));
        }
        teeth.push_back({p, tip});
    }
    return teeth;
}

std::vector<PrincipalDirections> principalDirections(const TopoDS_Face& face, int count)
{
    std::vector<PrincipalDirections> found;
    BRepAdaptor_Surface surface(face);
    const double u0 = surface.FirstUParameter(), u1 = surface.LastUParameter();
    const double v0 = surface.FirstVParameter(), v1 = surface.LastVParameter();
    BRepLProp_SLProps props(surface, 2, dbEps);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j) {
            // Points lie in the middle of the grid's cells, away from the borders of the parameter
            // range: at 0.25 and 0.75 of it for a count of 2.
            const double u = u0 + (u1 - u0) * (i + 0.5) / count, v = v0 + (v1 - v0) * (j + 0.5) / count;
            // The parameter range can be larger than the trimmed face, so points in holes, outside
            // the outline or on it are skipped.
            if (BRepClass_FaceClassifier(face, gp_Pnt2d(u, v), dbEps).State() != TopAbs_IN)
                continue;
            props.SetParameters(u, v);
            if (!props.IsCurvatureDefined())
                continue;
            PrincipalDirections at;
            at.point = props.Value();
            at.umbilic = props.IsUmbilic();
            if (!at.umbilic) {
                // Open CASCADE orders them by signed curvature; the greatest bend is the larger magnitude.
                props.CurvatureDirections(at.greatest, at.least);
                // Curvatures of 0.1 and -0.5 come as maximum and minimum in that order, but -0.5
                // bends more, so the directions are swapped.
                if (std::abs(props.MinCurvature()) > std::abs(props.MaxCurvature()))
                    std::swap(at.greatest, at.least);
            }
            found.push_back(at);
        }
    return found;
}

}  // namespace kit
