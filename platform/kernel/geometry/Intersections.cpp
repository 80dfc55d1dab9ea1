// Crossings of curves and surfaces, and curves cut by a face's boundary.
#include <algorithm>
#include <cmath>
#include <vector>

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "CurveRecords.h"
#include "CurveTools.h"
#include "KitCore.h"
#include "KitError.h"

using kit::CurvePiece;
using kit::NormalisedCurve;
using kit::NormalisedSurface;

namespace {

// Points closer than this are one crossing.
const double kCrossTolerance = 1e-5;

// Results of crCurveCurve.
constexpr int kCrossing = 1;
// Returned when points were found but every one of them is a contact; a single proper crossing
// gives kCrossing instead.
constexpr int kContact = 6;
constexpr int kNone = 0;

// Results of crSurfSurf.
constexpr int kSameSurface = 2;
// In crSurfSurf 0 means failure, so finding nothing needs a value of its own. In crCurveCurve it
// is the reverse: 0 means nothing found and -1 means failure.
constexpr int kNoCrossing = 7;

// One meeting point of curves a and b.
struct Crossing {
    // Normalised parameters on a and b, where 0 and 1 are the ends of a bounded curve. On an
    // extended line or arc they may lie outside that range.
    double ta = 0.0, tb = 0.0;
    gp_Pnt point;
    bool contact = false;   // tangent or overlapping, not a proper crossing
};

// Reads a record and, if asked, lifts the limits of a line or arc. Clearing bounded is all that is
// needed: the searches and the end tests below all look at that flag.
bool knownCurve(const dbCurve* c, NormalisedCurve& curve, bool extend)
{
    if (!kit::curveFromRecord(c, curve))
        return false;
    // Lines and arcs extend to the whole line or circle; other curves have nothing beyond their ends.
    if (extend && curve.pieces.size() == 1 &&
        (c->kind == dbCurveLine || c->kind == dbCurveArc))
        curve.bounded = false;
    return true;
}

// Normalised parameter of a curve at its own parameter u; on an extended arc an angle before the start counts
// beyond the end, so the arc continues round its circle.
double normalisedAt(const NormalisedCurve& curve, size_t piece, double u)
{
    if (!curve.bounded && curve.pieces[piece].curve->IsKind(STANDARD_TYPE(Geom_Circle))) {
        const CurvePiece& p = curve.pieces[piece];
        // An arc starting at 4.71 (270 degrees) and hit at 0.52 (30 degrees) gets 0.52 + 6.28 =
        // 6.81, a little past its start rather than far before it. The 1e-12 keeps a hit at the
        // start that is short by rounding from jumping a full turn.
        while (u < p.first - 1e-12)
            u += 2.0 * M_PI;
        while (u > p.first + 2.0 * M_PI + 1e-12)
            u -= 2.0 * M_PI;
    }
    return curve.normalise(piece, u);
}

// Merges by position, not by parameter, so the parameters of the first find stay. The merged point
// remains a contact only if both finds were contacts.
void addCrossing(std::vector<Crossing>& found, const Crossing& c)
{
    for (Crossing& f : found) {
        if (f.point.Distance(c.point) <= kCrossTolerance) {
            f.contact = f.contact && c.contact;
            return;
        }
    }
    found.push_back(c);
}

// The length of the cross product divided by scale is the sine of the angle between the curves, so
// up to about 1e-6 radians counts as tangent. A zero derivative has no direction and counts as
// tangent too.
bool tangential(const NormalisedCurve& a, double ta, const NormalisedCurve& b, double tb)
{
    const gp_Vec da = a.derivative(ta), db = b.derivative(tb);
    const double scale = da.Magnitude() * db.Magnitude();
    return scale <= 0.0 || da.Crossed(db).Magnitude() <= 1e-6 * scale;
}

// Collects crossings from two sources, the extrema of each pair of pieces and the curve ends, and
// merges duplicates through addCrossing. The result is sorted along a.
std::vector<Crossing> curveCrossings(const NormalisedCurve& a, const NormalisedCurve& b)
{
    std::vector<Crossing> found;
    for (size_t i = 0; i < a.pieces.size(); ++i) {
        for (size_t j = 0; j < b.pieces.size(); ++j) {
            const CurvePiece& pa = a.pieces[i];
            const CurvePiece& pb = b.pieces[j];
            double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
            kit::searchRange(a, pa, a0, a1);
            kit::searchRange(b, pb, b0, b1);
            GeomAPI_ExtremaCurveCurve extrema(pa.curve, pb.curve, a0, a1, b0, b1);
            // Parallel pieces have no single nearest point. The pair is skipped, and an overlap is
            // picked up from its ends further down.
            if (!extrema.Extrema().IsDone() || extrema.Extrema().IsParallel())
                continue;
            for (int k = 1; k <= extrema.NbExtrema(); ++k) {
                // Extrema include every local nearest and farthest pair of points; only those
                // where the distance practically vanishes are crossings.
                if (extrema.Distance(k) > kCrossTolerance)
                    continue;
                double ua = 0, ub = 0;
                extrema.Parameters(k, ua, ub);
                Crossing c;
                c.ta = normalisedAt(a, i, ua);
                c.tb = normalisedAt(b, j, ub);
                c.point = pa.curve->Value(ua);
                c.contact = tangential(a, c.ta, b, c.tb);
                addCrossing(found, c);
            }
        }
    }
    // Ends lying on the other curve: crossings at an end, and the ends of an overlap, which the extrema above
    // cannot report.
    auto ends = [&](const NormalisedCurve& from, const NormalisedCurve& to, bool fromIsA) {
        // An extended curve has no ends to test.
        if (!from.bounded)
            return;
        for (double t : {0.0, 1.0}) {
            const gp_Pnt p = from.value(t);
            const kit::NearestPoint n = kit::nearestOnCurve(to, p);
            if (n.distance > kCrossTolerance)
                continue;
            Crossing c;
            // ta must belong to a whichever curve the end comes from. If the end t = 1 of b
            // touches a at 0.25, the result is ta = 0.25 and tb = 1.
            c.ta = fromIsA ? t : n.t;
            c.tb = fromIsA ? n.t : t;
            c.point = p;
            c.contact = tangential(a, c.ta, b, c.tb);
            addCrossing(found, c);
        }
    };
    ends(a, b, true);
    ends(b, a, false);
    std::sort(found.begin(), found.end(), [](const Crossing& x, const Crossing& y) { return x.ta < y.ta; });
    return found;
}

// Count is passed separately because a surface list stores two doubles per entry: 3 hits give
// count 3 and 6 values. A null list means the caller does not want it, which is success.
bool fillList(ParamList* list, const std::vector<double>& values, int count)
{
    if (!list)
        return true;
    // Asks for at least one double, so the request is never for zero bytes.
    auto* params = static_cast<double*>(db_Malloc(sizeof(double) * std::max<size_t>(values.size(), 1)));
    if (!params)
        return false;
    std::copy(values.begin(), values.end(), params);
    list->count = count;
    list->params = params;
    return true;
}

// The face of a record, or for the sides crSurfSurf extends, the surface over a box wide enough to meet
// everything near `around`.
TopoDS_Face extendedFace(const dbSurface* s, const Bnd_Box& around)
{
    NormalisedSurface surface;
    if (!kit::surfaceFromRecord(s, surface))
        return {};
    // The surface's own range stays in force when the box is void, and for kinds other than plane,
    // cylinder and cone.
    double u0 = surface.u0, u1 = surface.u1, v0 = surface.v0, v1 = surface.v1;
    if (!around.IsVoid()) {
        double x0, y0, z0, x1, y1, z1;
        around.Get(x0, y0, z0, x1, y1, z1);
        // Twice the diagonal of the box plus 1: a diagonal of 5 gives 11. The added 1 keeps the
        // margin above zero when the box shrinks to a point.
        const double reach = 2.0 * std::sqrt(around.SquareExtent()) + 1.0;
        // Starting with the limits the wrong way round lets the first corner set both of them.
        double lo = 1e300, hi = -1e300, ulo = 1e300, uhi = -1e300;
        for (int k = 0; k < 8; ++k) {
            // The three bits of k pick the corner: k = 5 has bits 0 and 2 set and gives x1, y0,
            // z1.
            const gp_Pnt corner(k & 1 ? x1 : x0, k & 2 ? y1 : y0, k & 4 ? z1 : z0);
            if (auto plane = Handle(Geom_Plane)::DownCast(surface.surface)) {
                // The u and v of a plane are the x and y in its own axes, so the corners are
                // brought into that system before they are measured.
                gp_Trsf toLocal;
                toLocal.SetTransformation(plane->Position());
                const gp_Pnt local = corner.Transformed(toLocal);
                ulo = std::min(ulo, local.X()), uhi = std::max(uhi, local.X());
                lo = std::min(lo, local.Y()), hi = std::max(hi, local.Y());
            } else if (surface.surface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)) ||
                       surface.surface->IsKind(STANDARD_TYPE(Geom_ConicalSurface))) {
                const gp_Ax3 axes = surface.surface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface))
                                        ? Handle(Geom_CylindricalSurface)::DownCast(surface.surface)->Position()
                                        : Handle(Geom_ConicalSurface)::DownCast(surface.surface)->Position();
                // Height of the corner along the axis. On a cylinder this is v itself; on a cone
                // it still has to be stretched.
                const double z = gp_Vec(axes.Location(), corner).Dot(gp_Vec(axes.Direction()));
                lo = std::min(lo, z), hi = std::max(hi, z);
            }
        }
        if (surface.surface->IsKind(STANDARD_TYPE(Geom_Plane))) {
            u0 = ulo - reach, u1 = uhi + reach, v0 = lo - reach, v1 = hi + reach;
        } else if (surface.surface->IsKind(STANDARD_TYPE(Geom_CylindricalSurface))) {
            // A full turn, since the box only limits the extent along the axis.
            u0 = 0.0, u1 = 2.0 * M_PI, v0 = lo - reach, v1 = hi + reach;
        } else if (auto cone = Handle(Geom_ConicalSurface)::DownCast(surface.surface)) {
            // v runs along the generator, which is longer than its height by 1 / cos of the half angle.
            const double stretch = 1.0 / std::cos(cone->SemiAngle());
            u0 = 0.0, u1 = 2.0 * M_PI;
            // With a half angle of 60 degrees stretch is 2, so lo = 30, hi = 40 and reach = 11
            // give v from 38 to 102. v never goes below 0, and the second max keeps the range from
            // being empty when the box lies entirely on the negative side.
            v0 = std::max(0.0, (lo - reach) * stretch), v1 = std::max((hi + reach) * stretch, v0 + reach);
        }
    }
    BRepBuilderAPI_MakeFace make(surface.surface, u0, u1, v0, v1, Precision::Confusion());
    if (!make.IsDone()) {
        kit::raiseError(kit::kErrGeometry);
        return {};
    }
    return make.Face();
}

// Compares by sampling instead of by type, so the same surface described by two different kinds of
// record is recognised as well.
bool sameSurface(const NormalisedSurface& sa, const NormalisedSurface& sb)
{
    auto liesOn = [](const NormalisedSurface& from, const NormalisedSurface& on) {
        // Nine points per surface, away from the edges of the range. One point off by more than
        // kCrossTolerance settles the answer.
        for (double u : {0.1, 0.5, 0.9}) {
            for (double v : {0.1, 0.5, 0.9}) {
                const gp_Pnt p = from.value(u, v);
                double pu = 0, pv = 0;
                if (!on.parameters(p, pu, pv) || on.value(pu, pv).Distance(p) > kCrossTolerance)
                    return false;
            }
        }
        return true;
    };
    // Both directions have to hold.
    return liesOn(sa, sb) && liesOn(sb, sa);
}

bool insideFace(const TopoDS_Face& face, const gp_Pnt& p)
{
    BRepClass_FaceClassifier classifier(face, p, kCrossTolerance);
    // A point on the boundary counts as inside, so hits on an edge of the face are kept.
    return classifier.State() == TopAbs_IN || classifier.State() == TopAbs_ON;
}

}  // namespace

extern "C" {

// Bit 0 of mode keeps a within its ends and bit 1 keeps b; mode 0 extends both where they are
// lines or arcs, and mode 3 extends neither. Entries with the same index in ta and tb describe the
// same crossing. Either list may be null.
int crCurveCurve(const dbCurve* a, const dbCurve* b, ParamList* ta, ParamList* tb, int mode)
try {
    kit::clearOut(ta);
    kit::clearOut(tb);
    NormalisedCurve ca, cb;
    if (!knownCurve(a, ca, (mode & 1) == 0) || !knownCurve(b, cb, (mode & 2) == 0))
        return -1;
    std::vector<Crossing> found;
    try {
        found = curveCrossings(ca, cb);
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        return -1;
    }
    if (found.empty())
        return kNone;
    std::vector<double> first, second;
    bool proper = false;
    for (const Crossing& c : found) {
        first.push_back(c.ta);
        second.push_back(c.tb);
        proper = proper || !c.contact;
    }
    const int count = static_cast<int>(found.size());
    // Both lists are built locally and handed out together, so the caller never receives one
    // without the other.
    ParamList la{}, lb{};
    if (!fillList(ta ? &la : nullptr, first, count) || !fillList(tb ? &lb : nullptr, second, count)) {
        // Only la can hold memory here: lb is filled last, so when it fails there is nothing of it
        // to release.
        cr_FreeCvParam(&la);
        return -1;
    }
    if (ta)
        *ta = la;
    if (tb)
        *tb = lb;
    return proper ? kCrossing : kContact;
} catch (...) {
    return kit::failed(-1);
}

// Returns 1 if the curve meets the surface, and 0 both for no hit and for failure. Only mode 2
// extends lines and arcs. tc gets one parameter per hit, ts a pair of u and v, both ordered along
// the curve.
int crCurveSurf(const dbCurve* c, const dbSurface* s, ParamList* tc, ParamList* ts, int mode)
try {
    kit::clearOut(tc);
    kit::clearOut(ts);
    NormalisedCurve curve;
    NormalisedSurface surface;
    if (!knownCurve(c, curve, mode == 2) || !kit::surfaceFromRecord(s, surface))
        return 0;
    TopoDS_Face face;
    // The face is built only for a surface with boundary curves. Without one, face stays null and
    // the inside test further down is skipped.
    if (s->bound && s->bound->count > 0 && (face = kit::faceFromRecord(s)).IsNull())
        return 0;
    struct Hit {
        double t;
        gp_Pnt point;
    };
    std::vector<Hit> hits;
    try {
        for (size_t i = 0; i < curve.pieces.size(); ++i) {
            const CurvePiece& piece = curve.pieces[i];
            Handle(Geom_Curve) g = piece.curve;
            // The curve of a piece may run on past its ends, as a line or a full circle does.
            // Trimming limits the search to the piece; an extended curve goes in whole.
            if (curve.bounded)
                g = new Geom_TrimmedCurve(piece.curve, piece.first, piece.last);
            GeomAPI_IntCS intersection(g, surface.surface);
            if (!intersection.IsDone())
                continue;
            std::vector<std::pair<double, gp_Pnt>> points;
            for (int k = 1; k <= intersection.NbPoints(); ++k) {
                double u = 0, v = 0, w = 0;
                // The order is u and v on the surface, then w on the curve.
                intersection.Parameters(k, u, v, w);
                points.emplace_back(w, intersection.Point(k));
            }
            // A piece lying in the surface meets it along a stretch: its ends count.
            for (int k = 1; k <= intersection.NbSegments(); ++k) {
                Handle(Geom_Curve) segment = intersection.Segment(k);
                for (double w : {segment->FirstParameter(), segment->LastParameter()})
                    if (!Precision::IsInfinite(w))
                        points.emplace_back(w, segment->Value(w));
            }
            for (const auto& [w, hitPoint] : points) {
                const gp_Pnt p = hitPoint;   // a lambda below captures it
                if (!face.IsNull() && !insideFace(face, p))
                    continue;
                const double t = normalisedAt(curve, i, w);
                // Neighbouring pieces both report a hit at their common end. Comparing positions
                // keeps it once, with the parameter found first.
                if (std::none_of(hits.begin(), hits.end(),
                                 [&](const Hit& h) { return h.point.Distance(p) <= kCrossTolerance; }))
                    hits.push_back({t, p});
            }
        }
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
    if (hits.empty())
        return 0;
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) { return x.t < y.t; });
    std::vector<double> curveParams, surfaceParams;
    for (const Hit& h : hits) {
        double u = 0, v = 0;
        // The surface parameters are computed from the point instead of being taken from the
        // intersection, so that they are in the normalised form of the record.
        surface.parameters(h.point, u, v);
        curveParams.push_back(h.t);
        surfaceParams.push_back(u);
        surfaceParams.push_back(v);
    }
    const int count = static_cast<int>(hits.size());
    ParamList lc{}, ls{};
    if (!fillList(tc ? &lc : nullptr, curveParams, count) || !fillList(ts ? &ls : nullptr, surfaceParams, count)) {
        cr_FreeCvParam(&lc);
        return 0;
    }
    if (tc)
        *tc = lc;
    if (ts)
        *ts = ls;
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Returns 1 with the curves in out, kSameSurface or kNoCrossing with an empty table, or 0 on
// failure. Each crossing is one connected chain of curve records, which the caller frees with
// crFreeCstab.
int crSurfSurf(const dbSurface* a, const dbSurface* b, CrossTable* out, int mode)
try {
    if (!kit::given(out))
        return 0;
    *out = CrossTable{};
    NormalisedSurface sa, sb;
    if (!kit::surfaceFromRecord(a, sa) || !kit::surfaceFromRecord(b, sb))
        return 0;
    // Has to come before the section: coinciding surfaces share an area, not a curve that could be
    // returned.
    if (sameSurface(sa, sb))
        return kSameSurface;
    // Mode bit 0 keeps the first surface within its boundary, bit 1 the second; the others are extended.
    const TopoDS_Face trimmedA = kit::faceFromRecord(a);
    const TopoDS_Face trimmedB = kit::faceFromRecord(b);
    if (trimmedA.IsNull() || trimmedB.IsNull())
        return 0;
    // Both boxes are taken from the trimmed faces, because each surface is extended to reach the
    // other one: boxB sets the size of fa and boxA that of fb.
    Bnd_Box boxA, boxB;
    BRepBndLib::Add(trimmedA, boxA);
    BRepBndLib::Add(trimmedB, boxB);
    const TopoDS_Face fa = (mode & 1) ? trimmedA : extendedFace(a, boxB);
    const TopoDS_Face fb = (mode & 2) ? trimmedB : extendedFace(b, boxA);
    if (fa.IsNull() || fb.IsNull())
        return 0;

    std::vector<std::vector<dbCurve>> chains;
    try {
        // The last argument puts off the computation, so that the approximation can be switched on
        // before Build runs.
        BRepAlgoAPI_Section section(fa, fb, Standard_False);
        section.Approximation(Standard_True);
        section.Build();
        if (!section.IsDone()) {
            kit::raiseError(kit::kErrGeometry);
            return 0;
        }
        Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape;
        for (TopExp_Explorer e(section.Shape(), TopAbs_EDGE); e.More(); e.Next())
            edges->Append(e.Current());
        // The section gives loose edges in no useful order; joining those that meet within
        // kCrossTolerance turns them into chains.
        Handle(TopTools_HSequenceOfShape) wires = new TopTools_HSequenceOfShape;
        if (!edges->IsEmpty())
            ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, kCrossTolerance, Standard_False, wires);
        for (int i = 1; !wires.IsNull() && i <= wires->Length(); ++i) {
            std::vector<dbCurve> pieces;
            // This explorer goes from edge to connected edge, so the pieces are stored in the
            // order in which they follow each other.
            for (BRepTools_WireExplorer e(TopoDS::Wire(wires->Value(i))); e.More(); e.Next()) {
                dbCurve c{};
                if (kit::edgeToRecord(e.Current(), &c))
                    pieces.push_back(c);
            }
            if (!pieces.empty())
                chains.push_back(std::move(pieces));
        }
    } catch (const Standard_Failure&) {
        // The records already made own memory that the vectors do not free on their own.
        for (auto& chain : chains)
            kit::freeCurves(chain);
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
    if (chains.empty())
        return kNoCrossing;
    CrossTable table{};
    table.crossings = static_cast<CrossCurve*>(db_Malloc(sizeof(CrossCurve) * chains.size()));
    if (table.crossings) {
        for (auto& chain : chains) {
            // The count rises as soon as a slot is taken, and the slot is emptied at once, because
            // db_Malloc memory is not cleared here and crFreeCstab reads every slot below the
            // count.
            CrossCurve& crossing = table.crossings[table.count++];
            crossing = CrossCurve{};
            crossing.pieces = static_cast<dbCurve*>(db_Malloc(sizeof(dbCurve) * chain.size()));
            if (crossing.pieces) {
                std::copy(chain.begin(), chain.end(), crossing.pieces);
                crossing.count = static_cast<int>(chain.size());
                // The records now belong to the table. Clearing the vector without freeing them
                // keeps the loop below from releasing the same data again.
                chain.clear();
            }
        }
    }
    for (auto& chain : chains)
        kit::freeCurves(chain);
    if (!table.crossings) {
        crFreeCstab(&table);
        return 0;
    }
    *out = table;
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Cuts the curves of each group at the boundary of s and keeps the parts on the face. The result
// has one group per input group, in the same order.
int crCstabDivByBound(const dbSurface* s, CurveTable* in, CurveTable* pieces)
try {
    if (!kit::given(in, pieces))
        return 0;
    // Input and output may be the same table; clearing it then would lose the groups before they
    // are read.
    if (pieces != in)
        *pieces = CurveTable{};
    const TopoDS_Face face = kit::faceFromRecord(s);
    if (face.IsNull())
        return 0;
    std::vector<NormalisedCurve> boundary;
    for (int i = 0; s->bound && i < s->bound->count; ++i) {
        NormalisedCurve b;
        if (!kit::curveFromRecord(&s->bound->curves[i], b))
            return 0;
        boundary.push_back(b);
    }
    CurveTable table{};
    table.groups = static_cast<CurveSeq*>(db_Malloc(sizeof(CurveSeq) * std::max(in->count, 1)));
    if (!table.groups)
        return 0;
    bool sound = true;
    for (int g = 0; g < in->count && sound; ++g) {
        std::vector<dbCurve> kept;
        const CurveSeq& group = in->groups[g];
        try {
            for (int i = 0; i < group.count && sound; ++i) {
                NormalisedCurve curve;
                if (!kit::curveFromRecord(&group.curves[i], curve)) {
                    sound = false;
                    break;
                }
                // Cut at every crossing with the boundary; keep the pieces whose middle lies on the face.
                std::vector<double> cuts = {0.0, 1.0};
                for (const NormalisedCurve& b : boundary)
                    for (const Crossing& c : curveCrossings(curve, b))
                        cuts.push_back(std::clamp(c.ta, 0.0, 1.0));
                std::sort(cuts.begin(), cuts.end());
                for (size_t k = 0; k + 1 < cuts.size() && sound; ++k) {
                    // Cuts 0, 0.3, 0.7 and 1 are tested at 0.15, 0.5 and 0.85; a line running
                    // right across a face keeps only the part from 0.3 to 0.7. A crossing at an
                    // end repeats a cut, and the 1e-9 test drops that empty part.
                    if (cuts[k + 1] - cuts[k] <= 1e-9 ||
                        !insideFace(face, curve.value(0.5 * (cuts[k] + cuts[k + 1]))))
                        continue;
                    dbCurve piece{};
                    sound = kit::curveToRecord(kit::subCurve(curve, cuts[k], cuts[k + 1]), &piece);
                    if (sound)
                        kept.push_back(piece);
                }
            }
        } catch (const Standard_Failure&) {
            kit::raiseError(kit::kErrGeometry);
            sound = false;
        }
        // On success the kept records pass to the group in the table; on failure they are still
        // held here and have to be freed.
        if (!sound || !kit::moveIntoSequence(kept, &table.groups[table.count])) {
            kit::freeCurves(kept);
            sound = false;
            break;
        }
        // Counted only once the group is filled. The array was not zeroed, so cv_FreeCstab must
        // not reach a slot that was never written.
        ++table.count;
    }
    if (!sound) {
        cv_FreeCstab(&table);
        return 0;
    }
    *pieces = table;
    return 1;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
