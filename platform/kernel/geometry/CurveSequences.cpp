// Curve sequences and composite curves: splitting, joining, boxes, reversal and the normal of a closed chain.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Arguments.h"
#include "CurveRecords.h"
#include "CurveTools.h"
#include "KitCore.h"
#include "KitError.h"
#include "PolygonNormal.h"

namespace {

// Flattens, joins, splits, measures and reverses sequences of curve records, and finds the plane
// normal and centre of a chain. Flattening, joining and splitting work in two stages: segmentsOf
// or a plain loop gathers borrowed pointers to the source records, then the records are copied, so
// results share no record with the input. The sources, including the temporary halves of a split,
// must therefore outlive the copying. Results are assembled in locals and reach the caller's
// arguments once everything has succeeded; cvCvseqChgOrder instead works in place.
bool sequenceGiven(const CurveSeq* s)
{
    return kit::given(s) && kit::listGiven(s->curves, s->count);
}

// Copies of the given records into a new sequence; false (and nothing kept) when a copy fails.
bool copyInto(const std::vector<const dbCurve*>& curves, CurveSeq* out)
{
    // Starts cleared, so a null curves pointer after the call means that the allocation failed.
    CurveSeq seq{};
    cv_MallocCvseq(&seq, static_cast<int>(curves.size()));
    if (!seq.curves)
        return false;
    for (size_t i = 0; i < curves.size(); ++i) {
        if (!cv_CopyCurve(curves[i], &seq.curves[i])) {
            cv_FreeCvseq(&seq);
            return false;
        }
    }
    *out = seq;
    return true;
}

// Appends the segments of a record (a composite's own segments, any other record itself).
void segmentsOf(const dbCurve& c, std::vector<const dbCurve*>& out)
{
    // Recurses, so nested composites come out flat and in order: a composite of A and a composite
    // of B and C yields A, B, C. The pointers refer into c and stay valid only while it is
    // unchanged. A composite with zero segments adds nothing.
    if (c.kind == dbCurveComposite && c.data) {
        const auto* seq = static_cast<const CurveSeq*>(c.data);
        for (int i = 0; i < seq->count; ++i)
            segmentsOf(seq->curves[i], out);
    } else {
        out.push_back(&c);
    }
}

}  // namespace

extern "C" {

// A record that is not a composite gives a sequence of one curve.
int cvSegcvToCvseq(const dbCurve* composite, CurveSeq* out)
try {
    if (!out || !composite || !composite->data) {
        kit::raiseError(kit::kErrNullArgument);
        return 0;
    }
    std::vector<const dbCurve*> segments;
    segmentsOf(*composite, segments);
    return copyInto(segments, out) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int cvCvseqToSegcv(const CurveSeq* s, dbCurve* out)
try {
    if (!kit::given(out) || !sequenceGiven(s))
        return 0;
    std::vector<const dbCurve*> segments;
    for (int i = 0; i < s->count; ++i)
        segmentsOf(s->curves[i], segments);
    // Reached for an empty sequence and also when it holds nothing but composites without
    // segments.
    if (segments.empty()) {
        kit::raiseError(kit::kErrNullArgument);
        return 0;
    }
    // Returning false from the lambda makes buildRecord free the half-filled composite, so the
    // failing branches need no cleanup of their own.
    return kit::buildRecord(out, [&](dbCurve& joined) {
        cv_MallocCurve(&joined, dbCurveComposite, static_cast<int>(segments.size()));
        if (!joined.data)
            return false;
        auto* seq = static_cast<CurveSeq*>(joined.data);
        for (size_t i = 0; i < segments.size(); ++i)
            if (!cv_CopyCurve(segments[i], &seq->curves[i]))
                return false;
        return true;
    }) ? 1 : 0;
} catch (...) {
    return kit::failed(0);
}

int cvCvseqBoundBox(const CurveSeq* s, double box[6])
try {
    if (!sequenceGiven(s) || !kit::given(box))
        return 0;
    if (s->count == 0) {
        kit::raiseError(kit::kErrNullArgument);
        return 0;
    }
    // An inside-out box, so the first curve added replaces every bound. Failure on a later curve
    // leaves the caller's box untouched.
    double total[6] = {1e300, 1e300, 1e300, -1e300, -1e300, -1e300};
    for (int i = 0; i < s->count; ++i)
        if (!kit::addCurveBox(&s->curves[i], total))
            return 0;
    std::copy(total, total + 6, box);
    return 1;
} catch (...) {
    return kit::failed(0);
}

// With curves A, B, C, index 1 and t 0.5, before gets A and the first half of B, after gets the
// second half of B and C. With t 0 nothing is split: before gets A, after gets B and C.
int cvCvseqDivide(const CurveSeq* s, int index, double t, CurveSeq* before, CurveSeq* after)
try {
    if (!kit::given(before, after) || !sequenceGiven(s))
        return 0;
    if (index < 0 || index >= s->count || t < 0.0 || t > 1.0) {
        kit::raiseError(kit::kErrOutOfRange);
        return 0;
    }
    // The curve at the cut is split unless the cut lies at one of its ends.
    dbCurve head{}, tail{};
    const bool atStart = t <= dbEps, atEnd = t >= 1.0 - dbEps;
    if (!atStart && !atEnd) {
        cvDivide(&s->curves[index], t, &head, &tail);
        if (!head.data)
            return 0;
    }
    std::vector<const dbCurve*> first, second;
    for (int i = 0; i < index; ++i)
        first.push_back(&s->curves[i]);
    if (atEnd)
        first.push_back(&s->curves[index]);
    else if (!atStart)
        first.push_back(&head);
    if (atStart)
        second.push_back(&s->curves[index]);
    else if (!atEnd)
        second.push_back(&tail);
    for (int i = index + 1; i < s->count; ++i)
        second.push_back(&s->curves[i]);
    CurveSeq a{}, b{};
    const bool done = copyInto(first, &a) && copyInto(second, &b);
    // Both sequences hold their own copies by now, so the halves can go whether or not the copying
    // worked. They stay empty records when no split was needed.
    cv_FreeCurve(&head);
    cv_FreeCurve(&tail);
    if (!done) {
        // Needed when the first copy succeeded and the second failed; copyInto cleans up only its
        // own sequence.
        cv_FreeCvseq(&a);
        return 0;
    }
    *before = a;
    *after = b;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int cvCvseqChgOrder(CurveSeq* s)
try {
    if (!sequenceGiven(s))
        return 0;
    // Both steps are needed: A, B becomes B, A, and then each curve is turned round, so that the
    // end of one still meets the start of the next.
    std::reverse(s->curves, s->curves + s->count);
    for (int i = 0; i < s->count; ++i)
        cvChgOrder(&s->curves[i]);
    return 1;
} catch (...) {
    return kit::failed(0);
}

int cvCvseqNormal(const CurveSeq* s, double centre[3], double normal[3])
try {
    if (!sequenceGiven(s) || !kit::given(centre, normal))
        return 0;
    // The chain as a polygon of samples; Newell's sum gives its normal (counter-clockwise seen from it) and
    // the area-weighted centre of its fan of triangles gives the centre.
    constexpr int samples = 32;
    std::vector<gp_Pnt> polygon;
    for (int i = 0; i < s->count; ++i) {
        kit::NormalisedCurve curve;
        if (!kit::curveFromRecord(&s->curves[i], curve))
            return 0;
        // Stops at 31/32 and leaves out the curve's end, which in a closed chain is the next
        // curve's start. The last sample is joined back to the first, so the chain is taken as
        // closed.
        for (int k = 0; k < samples; ++k)
            polygon.push_back(curve.value(static_cast<double>(k) / samples));
    }
    if (polygon.size() < 3) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    const gp_Vec sum = kit::polygonNormal(polygon);
    // Catches chains that enclose no area, such as a line run out and back.
    if (sum.Magnitude() <= dbEps * dbEps) {
        kit::raiseError(kit::kErrDegenerate);
        return 0;
    }
    const gp_Vec n = sum.Normalized();
    gp_XYZ weighted(0, 0, 0);
    double area = 0.0;
    const gp_Pnt& apex = polygon[0];
    for (size_t i = 1; i + 1 < polygon.size(); ++i) {
        // The area is signed against n, so triangles of the fan that fall outside a concave
        // outline count negative and cancel the surplus of the others.
        const double a = gp_Vec(apex, polygon[i]).Crossed(gp_Vec(apex, polygon[i + 1])).Dot(n) / 2.0;
        weighted += (apex.XYZ() + polygon[i].XYZ() + polygon[i + 1].XYZ()) * (a / 3.0);
        area += a;
    }
    kit::store(gp_Pnt(weighted / area), centre);
    kit::store(n, normal);
    return 1;
} catch (...) {
    return kit::failed(0);
}

}  // extern "C"
