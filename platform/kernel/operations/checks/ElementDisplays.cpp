// The analysis displays of edges and faces: evDrwEdCurvature, evDrwEdTangent, evDrwEdFrenet, evDrwLpNet.
#include <algorithm>
#include <optional>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepLProp_CLProps.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitDrawing.h"
#include "KitEdits.h"
#include "KitError.h"
#include "Lookup.h"
#include "Model.h"
#include "operations/checks/Analyses.h"

namespace kit {

namespace {

// Bounds the n of the three edge displays, which visit n + 1 points per edge: 1000 divisions give
// at most 1001 points.
constexpr int kMostDivisions = 1000;
// Far lower than the edge bound, since the work grows with lines times samples: 20 divisions give
// 21 lines in each direction, and at 65 samples a line that is 2 * 21 * 65 = 2730 point
// classifications.
constexpr int kMostNetLines = 20;

// A given pointer must have three ints behind it; null gives -1 in all three fields.
DrawAttribute attributeOf(const int* attr)
{
    return attr ? DrawAttribute{attr[0], attr[1], attr[2]} : DrawAttribute{-1, -1, -1};
}

// The lower bound matters as much as the upper one: the displays divide by n, so 0 must not get
// past here. The error is raised here, so callers just return.
bool divisionsInRange(int n, int most)
{
    if (n >= 1 && n <= most)
        return true;
    raiseError(kErrOutOfRange);
    return false;
}

// The live edge of a body of the current model, run away from the vertex when one is given (else as it lies).
const EdgeEntry* liveEdge(int body, int edge)
{
    // The entry returned belongs to the body's own table, so it must be used before the body is
    // changed.
    const BodyInModel found = currentModelBody(body);
    return found ? liveEntry(found.body->edges, edge) : nullptr;
}

TopoDS_Edge runningFrom(const EdgeEntry& entry, int body, int vertex)
{
    // Zero or a negative number means that no vertex was chosen, and the edge keeps its own
    // direction.
    if (vertex <= 0)
        return entry.edge;
    // The body is dereferenced unchecked, so this may be called only after liveEdge has found the
    // same body, as edgeOfPair does.
    const VertexEntry* from = liveBody(body)->vertices.find(vertex);
    // A closed edge has one vertex at both ends; the second test then fails and the edge stays as
    // it lies. So does an edge that does not end at the vertex.
    const bool atEnd = from && TopExp::LastVertex(entry.edge).IsSame(from->vertex) &&
                       !TopExp::FirstVertex(entry.edge).IsSame(from->vertex);
    return atEnd ? TopoDS::Edge(entry.edge.Reversed()) : entry.edge;
}

// The edge of {edge, vertex} run away from the vertex; null with the kit's error (2007 for n out of range).
std::optional<TopoDS_Edge> edgeOfPair(int body, const int* entitySub, int n)
{
    // The pair is checked before it is read: entry 0 is the edge, entry 1 the vertex to start
    // from.
    if (!given(entitySub))
        return std::nullopt;
    const EdgeEntry* entry = liveEdge(body, entitySub[0]);
    if (!entry || !divisionsInRange(n, kMostDivisions))
        return std::nullopt;
    return runningFrom(*entry, body, entitySub[1]);
}

// Calls visit(props, sign) at n + 1 points along the edge as it runs; sign -1 where the edge runs its curve
// backwards.
template <class Visit>
void alongEdge(const TopoDS_Edge& edge, int n, Visit visit)
{
    BRepAdaptor_Curve curve(edge);
    // Order 2 asks for second derivatives, which the curvature and the normal need; dbEps is the
    // length below which a derivative counts as zero.
    BRepLProp_CLProps props(curve, 2, dbEps);
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    const double first = curve.FirstParameter(), last = curve.LastParameter();
    for (int i = 0; i <= n; ++i) {
        const double s = static_cast<double>(i) / n;
        // The adaptor ignores the edge's orientation, so a reversed edge is walked from its last
        // parameter down. With parameters 0 to 10 and n = 4 it visits 10, 7.5, 5, 2.5, 0. The
        // steps are equal in parameter, not in arc length.
        props.SetParameter(reversed ? last - (last - first) * s : first + (last - first) * s);
        visit(props, reversed ? -1.0 : 1.0);
    }
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" {

void evDrwEdCurvature(int body, int edge, int n, double factor, double length, int mode, const int* attrA,
                      const int* attrB)
try {
    const EdgeEntry* entry = liveEdge(body, edge);
    if (!entry || !divisionsInRange(n, kMostDivisions))
        return;
    // Mode 0 draws the comb built with outward false, 1 the one with outward true, 2 both.
    if (mode < 0 || mode > 2) {
        raiseError(kErrOutOfRange);
        return;
    }
    std::vector<gp_Pnt> tips;
    for (const bool outward : {false, true}) {
        if ((mode == 0 && outward) || (mode == 1 && !outward))
            continue;
        std::vector<gp_Pnt> side;
        for (CombTooth tooth : curvatureComb(entry->edge, n, factor, outward)) {
            const gp_Vec along(tooth.point, tooth.tip);
            // A positive length caps the teeth: with length 5 a tooth of 8 is cut to 5 and one of
            // 3 stays. Zero or less leaves them uncapped. The comparison also keeps a zero-length
            // tooth away from Normalized, which would throw on it.
            if (length > 0 && along.Magnitude() > length)
                tooth.tip = tooth.point.Translated(along.Normalized() * length);
            drawLine(kDrawAttached, tooth.point, tooth.tip, attributeOf(attrA), kDrawEdge, body, edge);
            side.push_back(tooth.tip);
        }
        // The outline runs through the capped tips, so it meets the teeth as drawn. It is drawn
        // once per side, which keeps the two combs from being joined by a line.
        drawPolyline(kDrawAttached, side, attributeOf(attrB), kDrawEdge, body, edge);
    }
} catch (...) {
    // An exception must not cross the C interface, so the try block spans the whole function body
    // and ends here.
    kit::failed();
}

void evDrwEdTangent(int body, const int* entitySub, int n, double, double length, const int* attrA,
                    const int* attrB)
try {
    const std::optional<TopoDS_Edge> edge = edgeOfPair(body, entitySub, n);
    if (!edge)
        return;
    std::vector<gp_Pnt> points;
    alongEdge(*edge, n, [&](BRepLProp_CLProps& props, double sign) {
        // The point is kept before the tangent is tested, so a place without a tangent still gets
        // its marker.
        points.push_back(props.Value());
        if (!props.IsTangentDefined())
            return;
        gp_Dir tangent;
        props.Tangent(tangent);
        // The tangent follows the rising parameter; sign turns it to the direction in which the
        // edge runs.
        drawLine(kDrawAttached, props.Value(), props.Value().Translated(gp_Vec(tangent) * (sign * length)),
                 attributeOf(attrA), kDrawEdge, body, entitySub[0]);
    });
    drawMarkers(kDrawAttached, points, attributeOf(attrB), kDrawEdge, body, entitySub[0]);
} catch (...) {
    kit::failed();
}

void evDrwEdFrenet(int body, const int* entitySub, int n, double length, const int* a, const int* b, const int* c)
try {
    const std::optional<TopoDS_Edge> along = edgeOfPair(body, entitySub, n);
    if (!along)
        return;
    const int edge = entitySub[0];
    alongEdge(*along, n, [&](BRepLProp_CLProps& props, double sign) {
        if (!props.IsTangentDefined())
            return;
        const gp_Pnt p = props.Value();
        gp_Dir tangent;
        props.Tangent(tangent);
        const gp_Vec t = gp_Vec(tangent) * sign;
        drawLine(kDrawAttached, p, p.Translated(t * length), attributeOf(a), kDrawEdge, body, edge);
        // Where the curve is straight it has no principal normal and asking for one would throw,
        // so a straight edge shows its tangents and nothing else.
        if (props.Curvature() <= dbEps)
            return;
        gp_Dir normal;
        props.Normal(normal);
        drawLine(kDrawAttached, p, p.Translated(gp_Vec(normal) * length), attributeOf(b), kDrawEdge, body, edge);
        // The normal points to the centre of curvature whichever way the edge runs, so it takes no
        // sign. This third axis is built from the signed t, so it flips with the running direction
        // and the frame stays right-handed.
        drawLine(kDrawAttached, p, p.Translated(t.Crossed(gp_Vec(normal)) * length), attributeOf(c), kDrawEdge, body,
                 edge);
    });
} catch (...) {
    kit::failed();
}

void evDrwLpNet(int body, int face, int n, int mode, const int* attr)
try {
    const BodyInModel found = currentModelBody(body);
    const LoopEntry* loop = found ? liveFace(*found.body, face) : nullptr;
    if (!loop || !divisionsInRange(n, kMostNetLines))
        return;
    // Mode 0 draws the net as lines, mode 1 marks its crossings.
    if (mode != 0 && mode != 1) {
        raiseError(kErrOutOfRange);
        return;
    }
    constexpr int kSamples = 64;
    // The adaptor is restricted to the face, so the parameter ranges below are the bounds of the
    // trimmed face and finite even on an unbounded plane.
    BRepAdaptor_Surface surface(loop->face);
    const double u0 = surface.FirstUParameter(), u1 = surface.LastUParameter();
    const double v0 = surface.FirstVParameter(), v1 = surface.LastVParameter();
    // The net's outer lines lie on the face's boundary, where classification wavers: they are looked at a hair
    // inside it.
    const double du = (u1 - u0) * 1e-7, dv = (v1 - v0) * 1e-7;
    // Takes u and v by reference and moves them: the callers then evaluate the surface at the
    // moved values, so the point drawn is the point that was classified. A result of on the
    // boundary counts as on the face.
    auto onFace = [&](double& u, double& v) {
        u = std::clamp(u, u0 + du, u1 - du);
        v = std::clamp(v, v0 + dv, v1 - dv);
        return BRepClass_FaceClassifier(loop->face, gp_Pnt2d(u, v), dbEps).State() != TopAbs_OUT;
    };
    const DrawAttribute attribute = attributeOf(attr);
    if (mode == 1) {
        std::vector<gp_Pnt> crossings;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j <= n; ++j) {
                // With n = 2 this tries nine points: four corners, four side middles and the
                // centre of the parameter rectangle. Those in holes or outside the outline are
                // dropped.
                double u = u0 + (u1 - u0) * i / n, v = v0 + (v1 - v0) * j / n;
                if (onFace(u, v))
                    crossings.push_back(surface.Value(u, v));
            }
        drawMarkers(kDrawAttached, crossings, attribute, kDrawFace, body, face);
        return;
    }
    // Each iso-curve sampled; the runs of samples on the face drawn as polylines.
    for (const bool alongV : {true, false})
        for (int i = 0; i <= n; ++i) {
            std::vector<gp_Pnt> run;
            for (int k = 0; k <= kSamples; ++k) {
                // With alongV, u is held at line i while v runs through the samples; otherwise the
                // roles are swapped.
                double u = alongV ? u0 + (u1 - u0) * i / n : u0 + (u1 - u0) * k / kSamples;
                double v = alongV ? v0 + (v1 - v0) * k / kSamples : v0 + (v1 - v0) * i / n;
                if (onFace(u, v)) {
                    run.push_back(surface.Value(u, v));
                    continue;
                }
                // A sample off the face ends the run, so a line crossing a hole is drawn in two
                // pieces and not bridged.
                drawPolyline(kDrawAttached, run, attribute, kDrawFace, body, face);
                run.clear();
            }
            // A run that reaches the end of the line has no miss after it to draw it, so it is
            // drawn here.
            drawPolyline(kDrawAttached, run, attribute, kDrawFace, body, face);
        }
} catch (...) {
    kit::failed();
}

}  // extern "C"
