// Curve records: evaluation, division, measuring, projection and in-place edits.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <BndLib_Add3dCurve.hxx>
#include <Bnd_Box.hxx>
#include <ElCLib.hxx>
#include <Extrema_ExtPC.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>

#include "Arguments.h"
#include "CurveRecords.h"
#include "CurveTools.h"
#include "KitCore.h"
#include "KitError.h"
#include "Placement.h"

using kit::NormalisedCurve;

namespace kit {

// ---- Shared helpers ---------------------------------------------------------------------------------------------

bool knownCurveKind(const dbCurve* c)
{
    // A record without data fails like a null pointer, so callers that pass this test can cast
    // c->data according to the kind. Only the record itself is looked at; the segments of a
    // composite are not.
    if (!c || !c->data) {
        raiseError(kErrNullArgument);
        return false;
    }
    switch (c->kind) {
    case dbCurveLine:
    case dbCurveArc:
    case dbCurveBezier:
    case dbCurveRationalBezier:
    case dbCurveBSpline:
    case dbCurveRationalBSpline:
    case dbCurveComposite: return true;
    default: raiseError(kErrUnsupportedKind); return false;
    }
}

// Emptying the vector after freeing matters, because its entries still hold the old data pointers
// and a second pass would free them again.
void freeCurves(std::vector<dbCurve>& curves)
{
    for (dbCurve& c : curves)
        cv_FreeCurve(&c);
    curves.clear();
}

// Ownership of the curve data passes to the sequence on success. The vector ends up empty either
// way: on failure the records are freed here, so the caller must neither free nor use them
// afterwards.
bool moveIntoSequence(std::vector<dbCurve>& curves, CurveSeq* out)
{
    // Starting from a zeroed sequence makes the null test below meaningful even if the allocation
    // writes nothing.
    CurveSeq seq{};
    cv_MallocCvseq(&seq, static_cast<int>(curves.size()));
    if (!seq.curves) {
        freeCurves(curves);
        return false;
    }
    // The records are copied shallowly, so the vector is cleared without freeing; the data
    // pointers now belong to seq.curves.
    std::copy(curves.begin(), curves.end(), seq.curves);
    curves.clear();
    *out = seq;
    return true;
}

// Collects candidate parameters and keeps the closest. Unbounded lines and circles are solved
// directly; otherwise each piece offers its two ends and its local minima. The returned t is the
// normalised parameter of the whole curve, not that of a piece.
NearestPoint nearestOnCurve(const NormalisedCurve& curve, const gp_Pnt& p)
{
    NearestPoint best;
    auto consider = [&](double t) {
        const gp_Pnt q = curve.value(t);
        const double d = q.Distance(p);
        // The strict comparison keeps the first of several equally near points, so a tie between
        // pieces goes to the earlier one.
        if (d < best.distance)
            best = {d, t, q};
    };
    if (!curve.bounded) {
        const CurvePiece& piece = curve.pieces[0];
        if (auto line = Handle(Geom_Line)::DownCast(piece.curve)) {
            consider(curve.normalise(0, ElCLib::Parameter(line->Lin(), p)));
            return best;
        }
        if (auto circle = Handle(Geom_Circle)::DownCast(piece.curve)) {
            consider(curve.normalise(0, ElCLib::Parameter(circle->Circ(), p)));
            return best;
        }
    }
    for (size_t i = 0; i < curve.pieces.size(); ++i) {
        const CurvePiece& piece = curve.pieces[i];
        // The search below finds only points where the connecting line is perpendicular to the
        // curve. The ends have to be offered separately, and they also remain as candidates when
        // the search does not finish.
        consider(curve.normalise(i, piece.first));
        consider(curve.normalise(i, piece.last));
        GeomAdaptor_Curve adaptor(piece.curve, piece.first, piece.last);
        Extrema_ExtPC extrema(p, adaptor);
        if (!extrema.IsDone())
            continue;
        // The search may step a rounding error outside the piece's range, where no parameter of the curve lies.
        const double low = std::min(piece.first, piece.last), high = std::max(piece.first, piece.last);
        // Extrema are numbered from 1 and include local maxima, which are passed over.
        for (int k = 1; k <= extrema.NbExt(); ++k)
            if (extrema.IsMin(k))
                consider(curve.normalise(i, std::clamp(extrema.Point(k).Parameter(), low, high)));
    }
    return best;
}

// Samples the curve at 17 even parameters, builds a circle through three of them and accepts it
// only if every sample lies on that circle and in its plane. Returns 1 and fills arc on success;
// on 0 arc is untouched, while closed has been set in both cases.
int fitArc(const NormalisedCurve& curve, dbCvArc& arc, bool& closed)
{
    constexpr int samples = 16;
    const double tolerance = 10.0 * dbEps;
    std::vector<gp_Pnt> p;
    for (int i = 0; i <= samples; ++i)
        p.push_back(curve.value(static_cast<double>(i) / samples));
    // On a closed curve the last sample repeats the first, so first, middle and last would give
    // only two distinct points. Samples 0, 5 and 10 of 16 are used there instead of 0, 8 and 16.
    closed = p.front().Distance(p.back()) <= tolerance;
    // The circle through three well-spread samples.
    const gp_Pnt a = p[0], b = closed ? p[samples / 3] : p[samples / 2], c = closed ? p[2 * samples / 3] : p.back();
    const gp_Vec ab(a, b), ac(a, c);
    const gp_Vec n = ab.Crossed(ac);
    // The length of n is twice the area of the triangle a, b, c. Close to zero the points are
    // collinear or coincide, no circle is determined, and the division by nn below would blow up.
    const double nn = n.SquareMagnitude();
    if (nn <= dbEps * dbEps)
        return 0;
    const gp_Vec toCentre = (n.Crossed(ab) * ac.SquareMagnitude() + ac.Crossed(n) * ab.SquareMagnitude()) / (2.0 * nn);
    // For a at the origin, ab = (2,0,0) and ac = (0,2,0), n is (0,0,4) and nn is 16. The sum is
    // (32,32,0), and dividing by 32 gives the centre (1,1,0) and a radius of √2.
    const gp_Pnt centre = a.Translated(toCentre);
    const double radius = toCentre.Magnitude();
    const gp_Dir axis(n);
    gp_Vec turning(0.0, 0.0, 0.0);
    for (int i = 0; i <= samples; ++i) {
        const gp_Vec r(centre, p[i]);
        // The first test checks the distance from the centre, the second the height above the
        // circle's plane. A curve that winds around the axis while rising would pass the first
        // alone.
        if (std::abs(r.Magnitude() - radius) > tolerance || std::abs(r.Dot(gp_Vec(axis))) > tolerance)
            return 0;
        // Cross products of successive radii point along the axis about which the curve turns
        // counter-clockwise. Their sum therefore gives the normal the sense of travel.
        if (i > 0)
            turning += gp_Vec(centre, p[i - 1]).Crossed(r);
    }
    arc.radius = radius;
    store(centre, arc.centre);
    store(turning.Normalized(), arc.normal);
    store(p.front(), arc.start);
    // A closed arc gets exactly equal start and end points, removing the gap of up to the
    // tolerance that the samples may show.
    store(closed ? p.front() : p.back(), arc.end);
    return 1;
}

// Gives the parameter range for a curve-to-curve search. A bounded curve uses its piece's own
// range. An unbounded line is cut to a large finite stretch, so nothing beyond ±1e7 along it is
// found, and anything else unbounded is taken as one full turn.
void searchRange(const NormalisedCurve& curve, const CurvePiece& piece, double& first, double& last)
{
    first = piece.first;
    last = piece.last;
    if (curve.bounded)
        return;
    if (piece.curve->IsKind(STANDARD_TYPE(Geom_Line))) {
        first = -1e7;
        last = 1e7;
    } else {
        first = 0.0;
        last = 2.0 * M_PI;
    }
}

// Cuts out the part between two normalised parameters, with t0 below t1; otherwise no piece
// survives. The new pieces share the geometry of the old ones through their handles and differ
// only in range.
NormalisedCurve subCurve(const NormalisedCurve& curve, double t0, double t1)
{
    NormalisedCurve part;
    for (size_t i = 0; i < curve.pieces.size(); ++i) {
        // Piece i covers i * share() to (i + 1) * share(). With a share of 0.5 and a cut from 0.25
        // to 1, piece 0 contributes 0.25 to 0.5 and piece 1 all of 0.5 to 1.
        const double from = std::max(t0, i * curve.share()), to = std::min(t1, (i + 1) * curve.share());
        // Drops pieces outside the cut as well as slivers. A cut exactly at a joint would
        // otherwise leave a piece of no length on one side.
        if (to - from <= 1e-12)
            continue;
        const CurvePiece& p = curve.pieces[i];
        const double s = curve.scale(i);
        const double start = i * curve.share();
        // Converts normalised offsets to the piece's own parameter. If the piece starts at 0 and
        // its scale is 20, the stretch 0.25 to 0.5 becomes 5 to 10.
        part.pieces.push_back({p.curve, p.first + (from - start) * s, p.first + (to - start) * s});
    }
    return part;
}

namespace {

// The control points of a Bézier or B-spline piece over its range, in the order the piece runs; empty for other
// curves.
std::vector<gp_Pnt> piecePoles(const CurvePiece& piece)
{
    // A piece may run backwards with first greater than last, while Segment needs ascending
    // bounds; the direction is restored by the reversal at the end.
    const double lo = std::min(piece.first, piece.last), hi = std::max(piece.first, piece.last);
    Handle(Geom_Curve) basis = piece.curve;
    if (const Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(basis))
        basis = trimmed->BasisCurve();
    std::vector<gp_Pnt> poles;
    if (const Handle(Geom_BezierCurve) bezier = Handle(Geom_BezierCurve)::DownCast(basis)) {
        // Segment changes the curve in place, and the geometry may be shared through its handle,
        // so the cut is made on a copy.
        const Handle(Geom_BezierCurve) part = Handle(Geom_BezierCurve)::DownCast(bezier->Copy());
        if (lo > part->FirstParameter() || hi < part->LastParameter())
            part->Segment(lo, hi);
        for (int i = 1; i <= part->NbPoles(); ++i)
            poles.push_back(part->Pole(i));
    } else if (const Handle(Geom_BSplineCurve) spline = Handle(Geom_BSplineCurve)::DownCast(basis)) {
        const Handle(Geom_BSplineCurve) part = Handle(Geom_BSplineCurve)::DownCast(spline->Copy());
        // Cutting to the used range matters for the caller: control points belonging to an unused
        // stretch could lie off the line although the piece itself is straight.
        if (lo > part->FirstParameter() || hi < part->LastParameter())
            part->Segment(lo, hi);
        for (int i = 1; i <= part->NbPoles(); ++i)
            poles.push_back(part->Pole(i));
    }
    if (piece.first > piece.last)
        std::reverse(poles.begin(), poles.end());
    return poles;
}

// Whether the distances along the line never fall back by more than the tolerance.
bool runsForward(const std::vector<double>& along)
{
    double reached = -dbEps;
    for (const double s : along) {
        if (s < reached - dbEps)
            return false;
        // Each value is compared with the furthest one reached, not with its predecessor, so small
        // steps back cannot add up. After 5, the values 5 - 0.6 dbEps and 5 - 1.2 dbEps fail at
        // the second, though each step alone is within tolerance.
        reached = std::max(reached, s);
    }
    return true;
}

}  // namespace

// Decides by control points where it can and by samples otherwise. Lying on the line is not
// enough: a curve that doubles back on itself is not straight, so progress from start to end is
// checked as well.
bool isStraight(const NormalisedCurve& curve)
{
    constexpr int samples = 64;
    const gp_Pnt a = curve.value(0.0), b = curve.value(1.0);
    // With coinciding ends there is no direction to build the line from, and gp_Dir would throw on
    // a zero vector. Closed curves are therefore never straight.
    if (a.Distance(b) <= dbEps)
        return false;
    const gp_Lin line(a, gp_Dir(gp_Vec(a, b)));
    const gp_Vec direction(line.Direction());
    std::vector<double> polesAlong;
    bool freeForm = true;
    for (const CurvePiece& piece : curve.pieces) {
        const std::vector<gp_Pnt> poles = piecePoles(piece);
        // One piece without control points, such as a circle, makes the whole curve depend on the
        // samples, for its distance from the line as well as its direction.
        freeForm = freeForm && !poles.empty();
        for (const gp_Pnt& pole : poles) {
            // A free-form piece lies in the hull of its control points: on the line when they all are.
            if (line.Distance(pole) > dbEps)
                return false;
            polesAlong.push_back(gp_Vec(a, pole).Dot(direction));
        }
    }
    // Control points met in order along the line leave the curve no room to turn back.
    if (freeForm && runsForward(polesAlong))
        return true;
    // Control points out of order do not prove that the curve turns back. A cubic Bézier with
    // points at 0, 6, 4 and 10 along the line still moves forward throughout, so the samples
    // decide.
    std::vector<double> along;
    for (int i = 0; i <= samples; ++i) {
        const gp_Pnt p = curve.value(static_cast<double>(i) / samples);
        if (!freeForm && line.Distance(p) > 10.0 * dbEps)
            return false;
        // Distances are signed and measured from the start point, so a curve that first runs
        // backwards past its start gives negative values and is rejected.
        along.push_back(gp_Vec(a, p).Dot(direction));
    }
    return runsForward(along);
}

}  // namespace kit

namespace {

bool load(const dbCurve* c, NormalisedCurve& curve)
{
    // Callers return on false without raising anything themselves, so reporting the reason is left
    // to curveFromRecord.
    return kit::curveFromRecord(c, curve);
}

// Positions and directions of a record, for the edits that move every point.
struct PointVisitor {
    // Implementations change the three coordinates in place. Points and directions are separate
    // calls because a translation or a scale must affect a point but not a unit normal.
    virtual ~PointVisitor() = default;
    virtual void point(double p[3]) = 0;
    virtual void direction(double v[3]) = 0;
};

// Control points of the control-point kinds (lines count as their two ends), with their width.
double* controlPoints(const dbCurve& c, int& count, int& width)
{
    // The pointer leads into the record itself, so writing through it edits the curve. Point i
    // starts at i * width, and with width 4 the weight follows the coordinates. Arcs and
    // composites have no control points and give null with a count of 0.
    switch (c.kind) {
    // Treating the line as two points of width 3 relies on end following start directly in
    // dbCvLine.
    case dbCurveLine: count = 2, width = 3; return static_cast<dbCvLine*>(c.data)->start;
    case dbCurveBezier: {
        auto* d = static_cast<dbCvBezier*>(c.data);
        count = d->degree + 1, width = 3;
        return &d->points[0][0];
    }
    case dbCurveRationalBezier: {
        auto* d = static_cast<dbCvRBezier*>(c.data);
        count = d->degree + 1, width = 4;
        return &d->points[0][0];
    }
    case dbCurveBSpline: {
        auto* d = static_cast<dbCvBSpline*>(c.data);
        count = d->count, width = 3;
        return &d->points[0][0];
    }
    case dbCurveRationalBSpline: {
        auto* d = static_cast<dbCvRBSpline*>(c.data);
        count = d->count, width = 4;
        return &d->points[0][0];
    }
    default: count = 0, width = 0; return nullptr;
    }
}

// Hands every position and direction of the record to the visitor; control points come through controlPoints.
void visit(dbCurve& c, PointVisitor& v)
{
    // An arc's radius is not passed to the visitor. Any edit that scales has to recompute it
    // afterwards, as cvTrans and adjustEnd do.
    if (c.kind == dbCurveArc) {
        auto* d = static_cast<dbCvArc*>(c.data);
        v.point(d->centre);
        v.point(d->start);
        v.point(d->end);
        v.direction(d->normal);
        return;
    }
    if (c.kind == dbCurveComposite) {
        auto* d = static_cast<CurveSeq*>(c.data);
        for (int i = 0; i < d->count; ++i)
            if (d->curves[i].data)
                visit(d->curves[i], v);
        return;
    }
    int count = 0, width = 0;
    double* points = controlPoints(c, count, width);
    // The visitor receives only the address of the coordinates, so the weight of a rational
    // control point stays as it is.
    for (int i = 0; i < count; ++i)
        v.point(points + i * width);
}

// Replaces an arc record by the exact rational B-spline of the same arc (for maps that do not keep circles).
bool arcToRational(dbCurve& c)
{
    // The new record is built completely before the old one is released, so a failed conversion
    // leaves c as it was. On success both kind and data pointer change, and pointers into the old
    // arc data become invalid.
    NormalisedCurve curve;
    dbCurve converted{};
    if (!load(&c, curve) || !kit::buildRecord(&converted, [&](dbCurve& record) {
            const kit::CurvePiece& piece = curve.pieces[0];
            Handle(Geom_BSplineCurve) b =
                GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(piece.curve, piece.first, piece.last));
            return kit::curveToRecord(b, b->FirstParameter(), b->LastParameter(), true, &record);
        }))
        return false;
    cv_FreeCurve(&c);
    c = converted;
    return true;
}

// Applies fn to each arc of a record (the record itself or the segments of a composite).
template <typename Fn>
bool forEachArc(dbCurve& c, Fn fn)
{
    // Returns false as soon as fn does, leaving later segments unvisited. A record without arcs
    // counts as success. Since fn gets the entry by reference, it may replace a segment inside its
    // composite.
    if (c.kind == dbCurveArc)
        return fn(c);
    if (c.kind == dbCurveComposite) {
        auto* seq = static_cast<CurveSeq*>(c.data);
        for (int i = 0; i < seq->count; ++i)
            if (seq->curves[i].kind == dbCurveArc && !fn(seq->curves[i]))
                return false;
    }
    return true;
}

void reverseRecord(dbCurve& c);

template <typename Data, int Width>
void reversePoints(Data* d, int count)
{
    // All Width numbers travel together, so with width 4 each weight stays with its point. With an
    // odd count the middle point stays in place.
    for (int i = 0, j = count - 1; i < j; ++i, --j)
        for (int k = 0; k < Width; ++k)
            std::swap(d->points[i][k], d->points[j][k]);
}

template <typename Data>
void reverseKnots(Data* d)
{
    // The knot vector is stored in full, with repeated knots written out, so its length is order
    // plus count.
    const int n = d->order + d->count;
    const double sum = d->knots[0] + d->knots[n - 1];
    std::reverse(d->knots, d->knots + n);
    // Mirroring restores ascending order and keeps the range. Knots 0,0,0,1,3,3,3 have the sum 3;
    // reversed they are 3,3,3,1,0,0,0, and subtracting from 3 gives 0,0,0,2,3,3,3.
    for (int i = 0; i < n; ++i)
        d->knots[i] = sum - d->knots[i];
}

void reverseRecord(dbCurve& c)
{
    switch (c.kind) {
    case dbCurveLine: {
        auto* d = static_cast<dbCvLine*>(c.data);
        for (int k = 0; k < 3; ++k)
            std::swap(d->start[k], d->end[k]);
        break;
    }
    case dbCurveArc: {
        auto* d = static_cast<dbCvArc*>(c.data);
        // Swapping the ends alone would describe the rest of the circle. A quarter turn from (1,0)
        // to (0,1) about +z would become the three-quarter turn from (0,1) to (1,0); turning the
        // normal to -z keeps it the same quarter. On a full circle only the normal makes a
        // difference.
        for (int k = 0; k < 3; ++k) {
            std::swap(d->start[k], d->end[k]);
            d->normal[k] = -d->normal[k];
        }
        break;
    }
    case dbCurveBezier: {
        auto* d = static_cast<dbCvBezier*>(c.data);
        reversePoints<dbCvBezier, 3>(d, d->degree + 1);
        break;
    }
    case dbCurveRationalBezier: {
        auto* d = static_cast<dbCvRBezier*>(c.data);
        reversePoints<dbCvRBezier, 4>(d, d->degree + 1);
        break;
    }
    case dbCurveBSpline: {
        auto* d = static_cast<dbCvBSpline*>(c.data);
        reversePoints<dbCvBSpline, 3>(d, d->count);
        reverseKnots(d);
        break;
    }
    case dbCurveRationalBSpline: {
        auto* d = static_cast<dbCvRBSpline*>(c.data);
        reversePoints<dbCvRBSpline, 4>(d, d->count);
        reverseKnots(d);
        break;
    }
    case dbCurveComposite: {
        auto* d = static_cast<CurveSeq*>(c.data);
        // Both steps are needed for the segments to stay joined: A to B, B to C becomes C to B, B
        // to A only if the order and each segment are reversed.
        std::reverse(d->curves, d->curves + d->count);
        for (int i = 0; i < d->count; ++i)
            if (d->curves[i].data)
                reverseRecord(d->curves[i]);
        break;
    }
    }
}

// Rigid stretch of the whole record: the similarity about `fixed` that takes `from` to `to`.
class Stretch : public PointVisitor {
public:
    // Both from and to must be apart from fixed: the scale divides by the first distance, and a
    // zero second distance would shrink the curve to a point. With fixed at the origin, from
    // (1,0,0) and to (0,2,0), the scale is 2 and the rotation 90° about z.
    Stretch(const gp_Pnt& fixed, const gp_Pnt& from, const gp_Pnt& to) : m_fixed(fixed)
    {
        const gp_Vec a(fixed, from), b(fixed, to);
        m_scale = b.Magnitude() / a.Magnitude();
        const gp_Vec axis = a.Crossed(b);
        // Dividing the cross product by both lengths gives the sine of the angle, so the test does
        // not depend on the curve's size. Below it the vectors are parallel and the cross product
        // is too short to give an axis.
        if (axis.Magnitude() > dbEps * a.Magnitude() * b.Magnitude())
            m_rotation.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(axis)), a.Angle(b));
        else if (a.Dot(b) < 0.0)
            m_rotation.SetRotation(gp_Ax1(gp_Pnt(), perpendicular(a)), M_PI);
    }
    void point(double p[3]) override
    {
        gp_Vec r(m_fixed, kit::toPnt(p));
        r.Transform(m_rotation);
        kit::store(m_fixed.Translated(r * m_scale), p);
    }
    void direction(double v[3]) override
    {
        // Directions are only rotated. Applying the scale would change the length of an arc's
        // normal.
        gp_Vec d = kit::toVec(v);
        d.Transform(m_rotation);
        kit::store(d, v);
    }

private:
    static gp_Dir perpendicular(const gp_Vec& a)
    {
        const gp_Vec trial = std::abs(a.X()) < 0.9 ? gp_Vec(1, 0, 0) : gp_Vec(0, 1, 0);
        return gp_Dir(a.Crossed(trial));
    }
    gp_Pnt m_fixed;
    double m_scale = 1.0;
    gp_Trsf m_rotation;
};

// Moves the start (atStart) or end of a copy of c to p.
void adjustEnd(const dbCurve* c, const double p[3], int method, dbCurve* out, bool atStart)
{
    // Method 1 moves just the end control point, within the first or last segment of a composite.
    // Any other method, and an end segment that is an arc, stretches the whole curve about its
    // other end. All work is done on a copy, so c is unchanged and out is written only on success;
    // out is overwritten without being freed, so it must not own a curve.
    if (!kit::given(out, p))
        return;
    NormalisedCurve curve;
    if (!load(c, curve))
        return;
    dbCurve copy{};
    if (!cv_CopyCurve(c, &copy))
        return;
    const gp_Pnt target = kit::toPnt(p);
    const gp_Pnt moving = curve.value(atStart ? 0.0 : 1.0), fixed = curve.value(atStart ? 1.0 : 0.0);

    dbCurve* end = &copy;
    if (copy.kind == dbCurveComposite && method == 1) {
        auto* seq = static_cast<CurveSeq*>(copy.data);
        end = &seq->curves[atStart ? 0 : seq->count - 1];
    }
    int count = 0, width = 0;
    double* points = controlPoints(*end, count, width);
    // For a rational cubic Bézier the last point starts at 3 * 4 = 12. Only its three coordinates
    // are replaced and the weight is kept.
    if (method == 1 && points && end->kind != dbCurveBSpline && end->kind != dbCurveRationalBSpline) {
        // Bézier curves and lines pass through their end control points.
        double* q = points + (atStart ? 0 : (count - 1) * width);
        kit::store(target, q);
    } else if (method == 1 && points) {
        // A B-spline's end point may be a blend of control points: shift the end control point so the end
        // moves by the full offset.
        NormalisedCurve piece;
        if (!load(end, piece)) {
            cv_FreeCurve(&copy);
            return;
        }
        auto b = Handle(Geom_BSplineCurve)::DownCast(piece.pieces[0].curve);
        const double u = atStart ? b->FirstParameter() : b->LastParameter();
        const int index = atStart ? 1 : b->NbPoles();
        int firstMoved = 0, lastMoved = 0;
        // Passing the same index twice lets just this one control point move, which is why only
        // this one is copied back into the record. The index counts from 1, the record from 0.
        b->MovePoint(u, target, index, index, firstMoved, lastMoved);
        double* q = points + (index - 1) * width;
        kit::store(b->Pole(index), q);
    } else if (fixed.Distance(moving) > dbEps && fixed.Distance(target) > dbEps) {
        Stretch stretch(fixed, moving, target);
        visit(copy, stretch);
        // An arc keeps its radius field in step with the scaled points.
        forEachArc(copy, [](dbCurve& a) {
            auto* d = static_cast<dbCvArc*>(a.data);
            d->radius = kit::toPnt(d->centre).Distance(kit::toPnt(d->start));
            return true;
        });
    } else {
        cv_FreeCurve(&copy);
        kit::raiseError(kit::kErrDegenerate);
        return;
    }
    *out = copy;
}

}  // namespace

namespace kit {

// Widens an existing box, laid out as three minima followed by three maxima. The caller must fill
// it beforehand, either with a real box or with an inverted one such as cvBoundBox uses. On
// failure it is left unchanged.
bool addCurveBox(const dbCurve* c, double box[6])
{
    NormalisedCurve curve;
    if (!load(c, curve))
        return false;
    Bnd_Box bounds;
    try {
        for (const CurvePiece& piece : curve.pieces) {
            GeomAdaptor_Curve adaptor(piece.curve, piece.first, piece.last);
            BndLib_Add3dCurve::AddOptimal(adaptor, piece.first, piece.last, 0.0, bounds);
        }
    } catch (const Standard_Failure&) {
        raiseError(kErrGeometry);
        return false;
    }
    double b[6];
    bounds.Get(b[0], b[1], b[2], b[3], b[4], b[5]);
    for (int k = 0; k < 3; ++k) {
        box[k] = std::min(box[k], b[k]);
        box[k + 3] = std::max(box[k + 3], b[k + 3]);
    }
    return true;
}

}  // namespace kit

extern "C" {

// On entry count holds the number of points wanted, on return the number delivered, or 0 on
// failure. The points are evenly spaced in the parameter, not in length, and run from a to b, so a
// = 1 and b = 0 gives them in reverse. The array comes from db_Malloc and belongs to the caller.
double* cvPolyline(const dbCurve* c, int* count, int a, int b)
try {
    if (!kit::given(count))
        return nullptr;
    // The request has to be read before count is reset. At least two points are made because the
    // step divides by n - 1; with n = 5 the fractions are 0, 0.25, 0.5, 0.75 and 1.
    const int n = std::max(*count, 2);
    *count = 0;
    NormalisedCurve curve;
    if (!load(c, curve))
        return nullptr;
    auto* points = static_cast<double(*)[3]>(db_Malloc(sizeof(double) * 3 * n));
    if (!points)
        return nullptr;
    for (int i = 0; i < n; ++i) {
        const double t = a + (b - a) * static_cast<double>(i) / (n - 1);
        kit::store(curve.value(t), points[i]);
    }
    *count = n;
    return &points[0][0];
} catch (...) {
    // No C++ exception may pass through the C interface, so each entry point is wrapped as a whole
    // and kit::failed supplies its return value.
    return kit::failed(nullptr);
}

// Places points according to the deviation allowed between curve and chords, so tight bends get
// more of them. The array comes from db_Malloc and belongs to the caller.
double* cvAdaptPolyline(const dbCurve* c, double tol, int* count)
try {
    if (!kit::given(count))
        return nullptr;
    *count = 0;
    NormalisedCurve curve;
    if (!load(c, curve))
        return nullptr;
    if (tol <= dbEps) {
        kit::raiseError(kit::kErrOutOfRange);
        return nullptr;
    }
    // The start is added once here and each piece then adds everything but its own first point, so
    // joints do not appear twice.
    std::vector<gp_Pnt> points{curve.value(0.0)};
    bool failed = false;
    for (size_t i = 0; i < curve.pieces.size() && !failed; ++i) {
        const kit::CurvePiece& piece = curve.pieces[i];
        if (piece.curve->IsKind(STANDARD_TYPE(Geom_Line))) {
            // A straight piece needs no division: its end is enough.
            points.push_back(piece.curve->Value(piece.last));
            continue;
        }
        try {
            GeomAdaptor_Curve adaptor(piece.curve, piece.first, piece.last);
            GCPnts_QuasiUniformDeflection division(adaptor, tol, piece.first, piece.last);
            if (!division.IsDone() || division.NbPoints() < 2) {
                failed = true;
                break;
            }
            // A curved piece keeps at least its middle, and a closed one two inner points, so it never
            // collapses to a chord.
            const bool closed = piece.curve->Value(piece.first).Distance(piece.curve->Value(piece.last)) <= dbEps;
            const int minimum = closed ? 4 : 3;
            if (division.NbPoints() >= minimum) {
                for (int k = 2; k <= division.NbPoints(); ++k)
                    points.push_back(division.Value(k));
            } else {
                // Falls back to even parameter steps. An open piece gets its points at 1/2 and 1,
                // a closed one at 1/3, 2/3 and 1.
                for (int k = 1; k < minimum; ++k)
                    points.push_back(
                        piece.curve->Value(piece.first + (piece.last - piece.first) * k / (minimum - 1)));
            }
        } catch (const Standard_Failure&) {
            failed = true;
        }
    }
    if (failed)
        kit::raiseError(kit::kErrGeometry);
    auto* out = static_cast<double(*)[3]>(db_Malloc(sizeof(double) * 3 * points.size()));
    if (!out)
        return nullptr;
    for (size_t i = 0; i < points.size(); ++i)
        kit::store(points[i], out[i]);
    *count = static_cast<int>(points.size());
    return &out[0][0];
} catch (...) {
    return kit::failed(nullptr);
}

void cvPosition(const dbCurve* c, double t, double p[3])
try {
    NormalisedCurve curve;
    if (load(c, curve) && kit::given(p))
        kit::store(curve.value(t), p);
} catch (...) {
    kit::failed();
}

void cvDeriv(const dbCurve* c, double t, double d[3])
try {
    NormalisedCurve curve;
    if (load(c, curve) && kit::given(d))
        kit::store(curve.derivative(t), d);
} catch (...) {
    kit::failed();
}

// Gives a vector towards the centre of curvature whose length is 1 / radius. A circle of radius 2
// has |r'| = 4π and |r''| = 8π² over t from 0 to 1, and the formula yields 128π⁴ / 256π⁴ = 0.5. A
// straight line gives the zero vector.
void cvCurvature(const dbCurve* c, double t, double k[3])
try {
    NormalisedCurve curve;
    if (!load(c, curve) || !kit::given(k))
        return;
    const gp_Vec d1 = curve.derivative(t), d2 = curve.secondDerivative(t);
    const double speed2 = d1.SquareMagnitude();
    // Where the curve stands still the formula would divide by zero. The squares are compared, so
    // the limit on the speed itself is dbEps.
    if (speed2 <= dbEps * dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return;
    }
    // κN = (r' × r'') × r' / |r'|⁴, whatever the parametrisation.
    kit::store(d1.Crossed(d2).Crossed(d1) / (speed2 * speed2), k);
} catch (...) {
    kit::failed();
}

void cvStartPoint(const dbCurve* c, double p[3])
try {
    cvPosition(c, 0.0, p);
} catch (...) {
    kit::failed();
}

void cvEndPoint(const dbCurve* c, double p[3])
try {
    cvPosition(c, 1.0, p);
} catch (...) {
    kit::failed();
}

int cvCpNumber(const dbCurve* c)
try {
    if (!kit::knownCurveKind(c))
        return 0;
    int count = 0, width = 0;
    // Arcs and composites end here with an error. Because 0 is returned for every failure, it
    // never stands for a valid count.
    if (!controlPoints(*c, count, width)) {
        kit::raiseError(kit::kErrUnsupportedKind);
        return 0;
    }
    return count;
} catch (...) {
    return kit::failed(0);
}

void cvFNPoint(const dbCurve* c, int i, double p[4])
try {
    if (!kit::knownCurveKind(c))
        return;
    int count = 0, width = 0;
    const double* points = controlPoints(*c, count, width);
    if (!points) {
        kit::raiseError(kit::kErrUnsupportedKind);
        return;
    }
    // Indices start at 0, so a cubic Bézier accepts 0 to 3.
    if (i < 0 || i >= count) {
        kit::raiseError(kit::kErrOutOfRange);
        return;
    }
    if (!kit::given(p))
        return;
    const double* q = points + i * width;
    p[0] = q[0];
    p[1] = q[1];
    p[2] = q[2];
    // Points without a weight report 1, so callers can treat all kinds alike; p needs room for
    // four numbers even then.
    p[3] = width == 4 ? q[3] : 1.0;
} catch (...) {
    kit::failed();
}

// Adds v to the control point rather than placing the point at v. The weight does not change, and
// the edit is made directly in the record.
int cvMvFNPoint(dbCurve* c, const double v[3], int i)
try {
    if (!kit::knownCurveKind(c))
        return 0;
    int count = 0, width = 0;
    double* points = controlPoints(*c, count, width);
    if (!points) {
        kit::raiseError(kit::kErrUnsupportedKind);
        return 0;
    }
    if (i < 0 || i >= count) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0;
    }
    if (!kit::given(v))
        return 0;
    double* q = points + i * width;
    for (int k = 0; k < 3; ++k)
        q[k] += v[k];
    return 1;
} catch (...) {
    return kit::failed(0);
}

void cvAdjStartPoint(const dbCurve* c, const double p[3], int method, dbCurve* out)
try {
    adjustEnd(c, p, method, out, true);
} catch (...) {
    kit::failed();
}

void cvAdjEndPoint(const dbCurve* c, const double p[3], int method, dbCurve* out)
try {
    adjustEnd(c, p, method, out, false);
} catch (...) {
    kit::failed();
}

// The order of t0 and t1 does not matter, and equal values give a length of 0 with success. len is
// written only when every piece has been measured.
int cvCurveLen(const dbCurve* c, double t0, double t1, double* len)
try {
    NormalisedCurve curve;
    if (!kit::given(len) || !load(c, curve))
        return 0;
    const double lo = std::min(t0, t1), hi = std::max(t0, t1);
    double total = 0.0;
    try {
        for (size_t i = 0; i < curve.pieces.size(); ++i) {
            // Only inner joints limit the range. The first piece takes everything below its end
            // and the last everything above its start, so parameters outside 0 to 1 are measured
            // on the continued curve instead of being cut off.
            const double from = std::max(lo, i == 0 ? lo : i * curve.share());
            const double to = std::min(hi, i + 1 == curve.pieces.size() ? hi : (i + 1) * curve.share());
            if (to <= from)
                continue;
            const kit::CurvePiece& piece = curve.pieces[i];
            const double s = curve.scale(i);
            const double u0 = piece.first + (from - i * curve.share()) * s;
            const double u1 = piece.first + (to - i * curve.share()) * s;
            // The adaptor covers the whole underlying curve rather than the piece's range, since
            // u0 and u1 may lie outside it.
            GeomAdaptor_Curve adaptor(piece.curve);
            total += GCPnts_AbscissaPoint::Length(adaptor, u0, u1, 1e-9);
        }
    } catch (const Standard_Failure&) {
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
    *len = total;
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Also returns 0 on failure, so a zero alone does not show that the point lies on the curve. t is
// optional and is left as it was when the call fails.
double cvDistPoint(const dbCurve* c, const double p[3], double* t)
try {
    NormalisedCurve curve;
    if (!load(c, curve) || !kit::given(p))
        return 0.0;
    const kit::NearestPoint nearest = kit::nearestOnCurve(curve, kit::toPnt(p));
    if (t)
        *t = nearest.t;
    return nearest.distance;
} catch (...) {
    return kit::failed(0.0);
}

int cvParameter(const dbCurve* c, const double p[3], double* t)
try {
    NormalisedCurve curve;
    if (!load(c, curve) || !kit::given(p))
        return 0;
    const kit::NearestPoint nearest = kit::nearestOnCurve(curve, kit::toPnt(p));
    if (t)
        *t = nearest.t;
    // 2 means the point lies on the curve within dbEps, 1 that t belongs to the nearest point
    // only, and 0 is kept for failure.
    return nearest.distance <= dbEps ? 2 : 1;
} catch (...) {
    return kit::failed(0);
}

// Compares every piece of one curve with every piece of the other, then adds the ends and joints
// of the bounded curves projected onto the opposite curve. d, p1 and p2 are each optional; p1 lies
// on c1 and p2 on c2.
int cvDistCurve(const dbCurve* c1, const dbCurve* c2, double* d, double p1[3], double p2[3], int, int)
try {
    NormalisedCurve a, b;
    if (!kit::knownCurveKind(c1) || !kit::knownCurveKind(c2) || !load(c1, a) || !load(c2, b))
        return 0;
    // This start value doubles as the mark for "nothing found" and must match the test after the
    // searches.
    double best = 1e300;
    gp_Pnt bestA, bestB;
    auto consider = [&](const gp_Pnt& pa, const gp_Pnt& pb) {
        const double dist = pa.Distance(pb);
        if (dist < best)
            best = dist, bestA = pa, bestB = pb;
    };
    try {
        for (const kit::CurvePiece& pa : a.pieces) {
            for (const kit::CurvePiece& pb : b.pieces) {
                double a0 = 0.0, a1 = 0.0, b0 = 0.0, b1 = 0.0;
                kit::searchRange(a, pa, a0, a1);
                kit::searchRange(b, pb, b0, b1);
                GeomAPI_ExtremaCurveCurve extrema(pa.curve, pb.curve, a0, a1, b0, b1);
                // Parallel curves have endlessly many nearest pairs and no single ones to list.
                // For them the pair has to come from the projected ends below.
                if (extrema.Extrema().IsDone() && !extrema.Extrema().IsParallel()) {
                    for (int k = 1; k <= extrema.NbExtrema(); ++k) {
                        gp_Pnt qa, qb;
                        extrema.Points(k, qa, qb);
                        consider(qa, qb);
                    }
                }
            }
        }
    } catch (const Standard_Failure&) {
    }
    // The nearest points may sit at an end of a bounded curve, where the curves meet no perpendicular.
    auto ends = [&](const NormalisedCurve& from, const NormalisedCurve& to, bool swap) {
        if (!from.bounded)
            return;
        // The upper limit is inclusive: n pieces have n + 1 ends and joints. Joints count because
        // the curve may have a corner there, which a search for perpendiculars misses.
        for (size_t i = 0; i <= from.pieces.size(); ++i) {
            const gp_Pnt e = from.value(static_cast<double>(i) * from.share());
            const kit::NearestPoint n = kit::nearestOnCurve(to, e);
            // The second call walks along c2, so the pair is turned round to keep the first point
            // on c1.
            if (swap)
                consider(n.point, e);
            else
                consider(e, n.point);
        }
    };
    ends(a, b, false);
    ends(b, a, true);
    // This happens when neither curve has ends and the search offered no pair, as with two
    // unbounded parallel lines.
    if (best == 1e300) {
        kit::raiseError(kit::kErrGeometry);
        return 0;
    }
    if (d)
        *d = best;
    if (p1)
        kit::store(bestA, p1);
    if (p2)
        kit::store(bestB, p2);
    return 1;
} catch (...) {
    return kit::failed(0);
}

void cvChgOrder(dbCurve* c)
try {
    if (kit::knownCurveKind(c))
        reverseRecord(*c);
} catch (...) {
    kit::failed();
}

// Splits a bounded curve at t strictly between 0 and 1; each half then has its own parameter from
// 0 to 1. With two pieces and t = 0.25, before gets a part of piece 0 and after the rest of it
// plus piece 1.
void cvDivide(const dbCurve* c, double t, dbCurve* before, dbCurve* after)
try {
    NormalisedCurve curve;
    if (!kit::given(before, after))
        return;
    if (!load(c, curve))
        return;
    if (!curve.bounded || t <= dbEps || t >= 1.0 - dbEps) {
        kit::raiseError(kit::kErrOutOfRange);
        return;
    }
    const NormalisedCurve head = kit::subCurve(curve, 0.0, t), tail = kit::subCurve(curve, t, 1.0);
    dbCurve first{}, second{};
    // Both records are finished before either output is written, so on failure before and after
    // keep their contents and the first half is freed.
    if (!kit::curveToRecord(head, &first))
        return;
    if (!kit::curveToRecord(tail, &second)) {
        cv_FreeCurve(&first);
        return;
    }
    *before = first;
    *after = second;
} catch (...) {
    kit::failed();
}

void cvMove(dbCurve* c, const double v[3])
try {
    if (!kit::knownCurveKind(c) || !kit::given(v))
        return;
    struct Move : PointVisitor {
        const double* v;
        void point(double p[3]) override
        {
            for (int k = 0; k < 3; ++k)
                p[k] += v[k];
        }
        // A translation does not turn an arc's normal, and it keeps the radius too.
        void direction(double[3]) override {}
    } move;
    move.v = v;
    visit(*c, move);
} catch (...) {
    kit::failed();
}

void cvRotate(dbCurve* c, const double centre[3], const double axis[3], double angle)
try {
    if (!kit::knownCurveKind(c) || !kit::given(centre, axis))
        return;
    struct Rotate : PointVisitor {
        const double* centre;
        const double* axis;
        double angle = 0.0;
        void point(double p[3]) override
        {
            // The result goes to a separate buffer, so the coordinates are not overwritten while
            // the rotation still reads them.
            double out[3];
            clRotatePoint(centre, axis, angle, p, out);
            std::copy(out, out + 3, p);
        }
        void direction(double v[3]) override
        {
            double out[3];
            // A direction has no position and is turned about the axis alone, without the centre.
            // Distances are kept, so the radius needs no update.
            clRotateVector(axis, angle, v, out);
            std::copy(out, out + 3, v);
        }
    } rotate;
    rotate.centre = centre;
    rotate.axis = axis;
    rotate.angle = angle;
    visit(*c, rotate);
} catch (...) {
    kit::failed();
}

// Edits the record in place. An arc may come back as a rational B-spline, with a different kind
// and a new data block, so pointers into the record must be fetched again after the call.
void cvTrans(dbCurve* c, const dbMatrix m)
try {
    if (!kit::knownCurveKind(c) || !kit::given(m))
        return;
    // A map that does not keep circles turns arcs into the rational B-splines of the same arcs first.
    if (!kit::isSimilarity(m) && !forEachArc(*c, [](dbCurve& a) { return arcToRational(a); }))
        return;
    struct Transform : PointVisitor {
        const double* m;
        double sign = 1.0;
        void point(double p[3]) override { clTransPoint(m, p, p); }
        void direction(double v[3]) override
        {
            // A mirroring map turns the sense of rotation, so the arc's normal turns with it.
            clTransVector(m, v, v);
            // A scaling map changes the length of the vector, while the normal is kept at unit
            // length.
            clUnitVector(v);
            for (int k = 0; k < 3; ++k)
                v[k] *= sign;
        }
    } transform;
    transform.m = m;
    // Mirroring x takes the quarter arc from (1,0) to (0,1) about +z to one from (-1,0) to (0,1),
    // which runs clockwise. The map leaves the normal at +z, so the factor -1 is needed to get -z.
    transform.sign = kit::turnsOver(m) ? -1.0 : 1.0;
    visit(*c, transform);
    // Has to follow the visit, because it measures between the points already moved. Scaling by 3
    // turns a radius of 2 into 6.
    forEachArc(*c, [](dbCurve& a) {
        auto* d = static_cast<dbCvArc*>(a.data);
        d->radius = kit::toPnt(d->centre).Distance(kit::toPnt(d->start));
        return true;
    });
} catch (...) {
    kit::failed();
}

// Works on a copy, so c is unchanged, and out is written only on success. As out is overwritten
// without being freed, it must not own a curve.
int cvProjPlane(const dbCurve* c, const double plane[9], dbCurve* out)
try {
    if (!kit::given(out, plane))
        return 0;
    if (!kit::knownCurveKind(c))
        return 0;
    gp_Vec n = kit::toVec(plane + 3);
    if (n.Magnitude() <= dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    n.Normalize();
    dbCurve copy{};
    if (!cv_CopyCurve(c, &copy))
        return 0;
    // An arc stays an arc only when its plane is parallel to the target plane.
    const bool ok = forEachArc(copy, [&](dbCurve& a) {
        const gp_Vec normal = kit::toVec(static_cast<dbCvArc*>(a.data)->normal);
        // For unit vectors the length of the cross product is the sine of the angle between them,
        // and it is small for opposite normals too. A tilted arc projects onto part of an ellipse,
        // which an arc record cannot hold.
        if (normal.Magnitude() > dbEps && normal.Normalized().Crossed(n).Magnitude() <= dbEps0)
            return true;
        return arcToRational(a);
    });
    if (!ok) {
        cv_FreeCurve(&copy);
        return 0;
    }
    struct Project : PointVisitor {
        const double* plane;
        gp_Vec n;
        void point(double p[3]) override { clProjPlane(p, plane, p); }
        void direction(double v[3]) override
        {
            // Arcs left at this point lie parallel to the plane: keep their sense, along the plane's normal.
            const double sign = kit::toVec(v).Dot(n) < 0.0 ? -1.0 : 1.0;
            // An arc normal of (0,0,-1) on a plane with normal (0,0,1) stays (0,0,-1). Setting it
            // to n itself would reverse the arc and select the other part of the circle.
            kit::store(n * sign, v);
        }
    } project;
    project.plane = plane;
    project.n = n;
    visit(copy, project);
    NormalisedCurve check;
    // Projection can collapse a curve, for example a line along the plane's normal. The copy is
    // handed out only if it still loads as a curve.
    if (!load(&copy, check)) {
        cv_FreeCurve(&copy);
        return 0;
    }
    *out = copy;
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Judges the shape, not just the kind: a spline or composite that runs straight also gives 1.
// Failures give 0 as well.
int cvIsLine(const dbCurve* c)
try {
    NormalisedCurve curve;
    if (!kit::knownCurveKind(c))
        return 0;
    if (c->kind == dbCurveLine)
        return 1;
    if (c->kind == dbCurveArc || !load(c, curve))
        return 0;
    return kit::isStraight(curve) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int cvIsArc(const dbCurve* c)
try {
    NormalisedCurve curve;
    if (!kit::knownCurveKind(c))
        return 0;
    // 2 marks a record that is stored as an arc, while 1 from fitArc marks another kind whose
    // shape is an arc within tolerance.
    if (c->kind == dbCurveArc)
        return 2;
    if (c->kind == dbCurveLine || !load(c, curve))
        return 0;
    dbCvArc arc{};
    bool closed = false;
    return kit::fitArc(curve, arc, closed);
} catch (...) {
    return kit::failed(0);
}

void cvBoundBox(const dbCurve* c, double box[6])
try {
    // The box starts inverted, so the first minimum and maximum replace its values with the
    // curve's own. It is held locally so that the caller's box is written only on success.
    double b[6] = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    if (kit::addCurveBox(c, b) && kit::given(box))
        std::copy(b, b + 6, box);
} catch (...) {
    kit::failed();
}

}  // extern "C"
