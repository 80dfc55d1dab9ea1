// Allocation, deep copies and frees of the geometry records. The data of a curve or surface is one db_Malloc
// block (header and arrays together), so freeing a record is one db_Free per block.
#include <cstring>

#include "Arguments.h"
#include "CarriedFaces.h"
#include "GeometryConvert.h"
#include "KitCore.h"
#include "KitError.h"

namespace {

// Bytes of a header rounded up so that the doubles after it stay aligned.
constexpr size_t aligned(size_t bytes)
{
    // Rounds up to the next multiple of the alignment of double. With an alignment of 8, 20 bytes
    // give (20 + 7) / 8 * 8 = 24, and 24 stays 24.
    return (bytes + alignof(double) - 1) / alignof(double) * alignof(double);
}

// Zero bytes matter to the callers: pointers in a new record start as null and nested curve
// records start empty, so a half-filled record can go through the normal free functions.
void* zeroedBlock(size_t bytes)
{
    void* p = db_Malloc(bytes);
    if (p)
        std::memset(p, 0, bytes);
    return p;
}

// Width is the number of doubles per point: 3 for plain kinds, 4 for rational ones. A curve of
// degree 3 has 4 points, so Width 3 needs 12 doubles after the header.
template <typename Data, int Width>
Data* polynomialData(int degree)
{
    const size_t head = aligned(sizeof(Data));
    auto* data = static_cast<Data*>(zeroedBlock(head + sizeof(double) * Width * (degree + 1)));
    if (!data)
        return nullptr;
    data->degree = degree;
    // The points pointer refers into the record's own block. It must never be freed by itself, nor
    // copied into another record.
    data->points = reinterpret_cast<double (*)[Width]>(reinterpret_cast<char*>(data) + head);
    return data;
}

// Layout is header, points, knots. An order of 4 with 6 points of Width 3 takes 18 doubles of
// points and 4 + 6 = 10 knots.
template <typename Data, int Width>
Data* splineData(int order, int count)
{
    const size_t head = aligned(sizeof(Data));
    const size_t points = sizeof(double) * Width * count;
    auto* data = static_cast<Data*>(zeroedBlock(head + points + sizeof(double) * (order + count)));
    if (!data)
        return nullptr;
    data->order = order;
    data->count = count;
    data->points = reinterpret_cast<double (*)[Width]>(reinterpret_cast<char*>(data) + head);
    data->knots = reinterpret_cast<double*>(reinterpret_cast<char*>(data) + head + points);
    return data;
}

// A composite's data: the sequence record, and its array of segments as a block of its own.
CurveSeq* sequenceData(int count)
{
    auto* data = static_cast<CurveSeq*>(zeroedBlock(sizeof(CurveSeq)));
    if (!data)
        return nullptr;
    // The call returns nothing, so success shows only in data->curves, which zeroedBlock left
    // null.
    cv_MallocCvseq(data, count);
    if (!data->curves) {
        db_Free(data);
        return nullptr;
    }
    return data;
}

// The meaning of count depends on the kind: the degree of a Bezier, the order of a B-spline
// (count2 is then its number of points), the number of segments of a composite. Lines and arcs
// ignore both. A null result means failure.
void* curveData(int kind, int count, int count2)
{
    switch (kind) {
    case dbCurveLine: return zeroedBlock(sizeof(dbCvLine));
    case dbCurveArc: return zeroedBlock(sizeof(dbCvArc));
    case dbCurveBezier:
    case dbCurveRationalBezier:
        if (count < 1) {
            kit::raiseError(kit::kErrOutOfRange);
            return nullptr;
        }
        if (kind == dbCurveBezier)
            return polynomialData<dbCvBezier, 3>(count);
        return polynomialData<dbCvRBezier, 4>(count);
    case dbCurveBSpline:
    case dbCurveRationalBSpline:
        // A B-spline needs an order of at least 2 and at least as many points as its order. Order
        // 4 with 4 points passes and gets 8 knots; order 4 with 3 points is refused.
        if (count < 2 || count2 < count) {
            kit::raiseError(kit::kErrOutOfRange);
            return nullptr;
        }
        if (kind == dbCurveBSpline)
            return splineData<dbCvBSpline, 3>(count, count2);
        return splineData<dbCvRBSpline, 4>(count, count2);
    case dbCurveComposite:
        if (count < 1) {
            kit::raiseError(kit::kErrOutOfRange);
            return nullptr;
        }
        return sequenceData(count);
    default:
        kit::raiseError(kit::kErrUnsupportedKind);
        return nullptr;
    }
}

// The counts cv_MallocCurve needs to hold a copy of c's data.
bool curveCounts(const dbCurve& c, int& count, int& count2)
{
    // Must give the counts the same meaning as curveData does, because cv_CopyCurve passes them
    // straight on to the allocation. The caller has to make sure that c.data is not null.
    count = count2 = 0;
    switch (c.kind) {
    case dbCurveLine:
    case dbCurveArc: return true;
    case dbCurveBezier: count = static_cast<const dbCvBezier*>(c.data)->degree; return true;
    case dbCurveRationalBezier: count = static_cast<const dbCvRBezier*>(c.data)->degree; return true;
    case dbCurveBSpline: {
        const auto* d = static_cast<const dbCvBSpline*>(c.data);
        count = d->order;
        count2 = d->count;
        return true;
    }
    case dbCurveRationalBSpline: {
        const auto* d = static_cast<const dbCvRBSpline*>(c.data);
        count = d->order;
        count2 = d->count;
        return true;
    }
    case dbCurveComposite: count = static_cast<const CurveSeq*>(c.data)->count; return true;
    default: return false;
    }
}

// Copies the array only. Copying the header too would replace the target's points pointer with one
// into the source's block, which dies with the source. The target must have been allocated for the
// same degree.
template <typename Data, int Width>
void copyPolynomial(const void* from, void* to)
{
    const auto* a = static_cast<const Data*>(from);
    std::memcpy(static_cast<Data*>(to)->points, a->points, sizeof(double) * Width * (a->degree + 1));
}

// The target must have been allocated with the source's order and count, since the sizes are read
// from the source. The header is left alone, for the same reason as in copyPolynomial.
template <typename Data, int Width>
void copySpline(const void* from, void* to)
{
    const auto* a = static_cast<const Data*>(from);
    auto* b = static_cast<Data*>(to);
    std::memcpy(b->points, a->points, sizeof(double) * Width * a->count);
    std::memcpy(b->knots, a->knots, sizeof(double) * (a->order + a->count));
}

// Surface data: fixed records for the elementary kinds, header plus points (and knots) for patches.
template <typename Data, int Width>
Data* patchData(int udegree, int vdegree)
{
    // The number of points is the product of both degrees plus one each: degrees 3 and 2 give 4 *
    // 3 = 12 points, or 36 doubles at Width 3.
    const size_t head = aligned(sizeof(Data));
    auto* data = static_cast<Data*>(
        zeroedBlock(head + sizeof(double) * Width * (udegree + 1) * (vdegree + 1)));
    if (!data)
        return nullptr;
    data->udegree = udegree;
    data->vdegree = vdegree;
    data->points = reinterpret_cast<double (*)[Width]>(reinterpret_cast<char*>(data) + head);
    return data;
}

// One block holds header, points, u knots and v knots, in that order. With orders 4 and 3, counts
// 5 and 4 and Width 3, that is 60 doubles of points, 9 u knots and 7 v knots.
template <typename Data, int Width>
Data* netData(int uorder, int vorder, int ucount, int vcount)
{
    const size_t head = aligned(sizeof(Data));
    const size_t points = sizeof(double) * Width * ucount * vcount;
    const size_t uknots = sizeof(double) * (uorder + ucount);
    auto* data = static_cast<Data*>(zeroedBlock(head + points + uknots + sizeof(double) * (vorder + vcount)));
    if (!data)
        return nullptr;
    data->uorder = uorder;
    data->vorder = vorder;
    data->ucount = ucount;
    data->vcount = vcount;
    char* base = reinterpret_cast<char*>(data);
    data->points = reinterpret_cast<double (*)[Width]>(base + head);
    data->uknots = reinterpret_cast<double*>(base + head + points);
    // The offsets here have to add up in the same order as the size passed to zeroedBlock; a new
    // array must be added in both places.
    data->vknots = reinterpret_cast<double*>(base + head + points + uknots);
    return data;
}

template <typename Data, int Width>
void copyPatch(const void* from, void* to)
{
    const auto* a = static_cast<const Data*>(from);
    std::memcpy(static_cast<Data*>(to)->points, a->points,
                sizeof(double) * Width * (a->udegree + 1) * (a->vdegree + 1));
}

template <typename Data, int Width>
void copyNet(const void* from, void* to)
{
    const auto* a = static_cast<const Data*>(from);
    auto* b = static_cast<Data*>(to);
    // Points and both knot vectors are copied one by one because the header holds three pointers
    // that must keep referring to the target's own block.
    std::memcpy(b->points, a->points, sizeof(double) * Width * a->ucount * a->vcount);
    std::memcpy(b->uknots, a->uknots, sizeof(double) * (a->uorder + a->ucount));
    std::memcpy(b->vknots, a->vknots, sizeof(double) * (a->vorder + a->vcount));
}

// Returns a new block that the caller owns, or null. The boundary is not part of it; sf_CopyBound
// copies that.
void* copySurfaceData(int kind, const void* from)
{
    void* to = nullptr;
    switch (kind) {
    case dbSurfacePlane:
        // No zeroing is needed for the fixed records, as the copy overwrites every byte. They are
        // copied whole, unlike the patches, whose headers point into their own block.
        to = db_Malloc(sizeof(dbSfPlane));
        if (to)
            std::memcpy(to, from, sizeof(dbSfPlane));
        return to;
    case dbSurfaceSphere:
    case dbSurfaceCylinder:
    case dbSurfaceCone:
        // The three kinds share one allocation and one copy by the size of dbSfSphere. The
        // assertion stops the build if one of the records changes size, and mallocSurface relies
        // on it as well.
        static_assert(sizeof(dbSfSphere) == sizeof(dbSfCylinder) && sizeof(dbSfSphere) == sizeof(dbSfCone));
        to = db_Malloc(sizeof(dbSfSphere));
        if (to)
            std::memcpy(to, from, sizeof(dbSfSphere));
        return to;
    case dbSurfaceBezier: {
        const auto* a = static_cast<const dbSfBezier*>(from);
        // patchData sets the degrees and the target's own points pointer first; copyPatch then
        // only has to fill the array.
        if ((to = patchData<dbSfBezier, 3>(a->udegree, a->vdegree)))
            copyPatch<dbSfBezier, 3>(from, to);
        return to;
    }
    case dbSurfaceRationalBezier: {
        const auto* a = static_cast<const dbSfRBezier*>(from);
        if ((to = patchData<dbSfRBezier, 4>(a->udegree, a->vdegree)))
            copyPatch<dbSfRBezier, 4>(from, to);
        return to;
    }
    case dbSurfaceBSpline: {
        const auto* a = static_cast<const dbSfBSpline*>(from);
        if ((to = netData<dbSfBSpline, 3>(a->uorder, a->vorder, a->ucount, a->vcount)))
            copyNet<dbSfBSpline, 3>(from, to);
        return to;
    }
    case dbSurfaceRationalBSpline: {
        const auto* a = static_cast<const dbSfRBSpline*>(from);
        if ((to = netData<dbSfRBSpline, 4>(a->uorder, a->vorder, a->ucount, a->vcount)))
            copyNet<dbSfRBSpline, 4>(from, to);
        return to;
    }
    default:
        kit::raiseError(kit::kErrUnsupportedKind);
        return nullptr;
    }
}

// A deep copy of a boundary (a curve sequence), or null when the copy fails.
CurveSeq* copySequence(const CurveSeq& from)
{
    auto* to = static_cast<CurveSeq*>(zeroedBlock(sizeof(CurveSeq)));
    if (!to)
        return nullptr;
    cv_MallocCvseq(to, from.count);
    for (int i = 0; i < from.count; ++i) {
        // A segment without data is no failure: its slot in the copy simply stays a zeroed record.
        if (from.curves[i].data && !cv_CopyCurve(&from.curves[i], &to->curves[i])) {
            // cv_FreeCvseq releases the segments and their array but not the sequence record
            // itself, so that needs its own db_Free.
            cv_FreeCvseq(to);
            db_Free(to);
            return nullptr;
        }
    }
    return to;
}

// Clears the pointer after freeing, so a second call on the same surface does nothing.
void freeBoundary(dbSurface& s)
{
    if (s.bound) {
        cv_FreeCvseq(s.bound);
        db_Free(s.bound);
        s.bound = nullptr;
    }
}

}  // namespace

namespace kit {

// For Bezier patches a and b are the degrees in u and v; for B-splines a to d are uorder, vorder,
// ucount and vcount. Elementary kinds ignore them. The numbers are used as passed, so the caller
// must have them in range.
bool mallocSurface(dbSurface* s, int kind, int a, int b, int c, int d)
{
    void* data = nullptr;
    switch (kind) {
    case dbSurfacePlane: data = zeroedBlock(sizeof(dbSfPlane)); break;
    case dbSurfaceSphere:
    case dbSurfaceCylinder:
    case dbSurfaceCone: data = zeroedBlock(sizeof(dbSfSphere)); break;
    case dbSurfaceBezier: data = patchData<dbSfBezier, 3>(a, b); break;
    case dbSurfaceRationalBezier: data = patchData<dbSfRBezier, 4>(a, b); break;
    case dbSurfaceBSpline: data = netData<dbSfBSpline, 3>(a, b, c, d); break;
    case dbSurfaceRationalBSpline: data = netData<dbSfRBSpline, 4>(a, b, c, d); break;
    default: raiseError(kErrUnsupportedKind); return false;
    }
    if (!data)
        return false;
    // The record is written only once the block exists, so a failed call leaves s as it was. Data
    // or a boundary that s held before is overwritten, not freed.
    s->kind = kind;
    s->data = data;
    s->orient = 1;
    s->bound = nullptr;
    return true;
}

}  // namespace kit

extern "C" {

// Has no return value: a caller that has to notice failure starts from an empty record and checks
// c->data afterwards, as cv_CopyCurve does. On failure c is left untouched.
void cv_MallocCurve(dbCurve* c, int kind, int count, int count2)
try {
    if (!kit::given(c))
        return;
    void* data = curveData(kind, count, count2);
    if (!data)
        return;
    c->kind = kind;
    c->data = data;
    c->bound = 1;
    c->kit[0] = c->kit[1] = 0;
} catch (...) {
    kit::failed();
}

// Builds the whole copy in a local record and assigns it to dst at the end, so dst is unchanged
// when something fails. Earlier data of dst is not released here. Returns 1 on success and 0
// otherwise.
int cv_CopyCurve(const dbCurve* src, dbCurve* dst)
try {
    if (!dst || !src || !src->data) {
        kit::raiseError(kit::kErrNullArgument);
        return 0;
    }
    int count = 0, count2 = 0;
    if (!curveCounts(*src, count, count2)) {
        kit::raiseError(kit::kErrUnsupportedKind);
        return 0;
    }
    dbCurve copy{};
    cv_MallocCurve(&copy, src->kind, count, count2);
    if (!copy.data)
        return 0;
    switch (src->kind) {
    case dbCurveLine: std::memcpy(copy.data, src->data, sizeof(dbCvLine)); break;
    case dbCurveArc: std::memcpy(copy.data, src->data, sizeof(dbCvArc)); break;
    case dbCurveBezier: copyPolynomial<dbCvBezier, 3>(src->data, copy.data); break;
    case dbCurveRationalBezier: copyPolynomial<dbCvRBezier, 4>(src->data, copy.data); break;
    case dbCurveBSpline: copySpline<dbCvBSpline, 3>(src->data, copy.data); break;
    case dbCurveRationalBSpline: copySpline<dbCvRBSpline, 4>(src->data, copy.data); break;
    case dbCurveComposite: {
        const auto* from = static_cast<const CurveSeq*>(src->data);
        auto* to = static_cast<CurveSeq*>(copy.data);
        for (int i = 0; i < from->count; ++i) {
            // Composites are copied by recursion, so a composite inside a composite gets its own
            // blocks too.
            if (from->curves[i].data && !cv_CopyCurve(&from->curves[i], &to->curves[i])) {
                // Frees the segments copied so far along with the record; those not reached yet
                // are still empty.
                cv_FreeCurve(&copy);
                return 0;
            }
        }
        break;
    }
    }
    // Replaces the defaults that cv_MallocCurve put in, namely 1 for bound and 0 for both kit
    // values.
    copy.bound = src->bound;
    copy.kit[0] = src->kit[0];
    copy.kit[1] = src->kit[1];
    *dst = copy;
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Frees what the record owns and resets it, but not the record itself, which may be an element of
// an array or a local variable.
void cv_FreeCurve(dbCurve* c)
try {
    if (!c)
        return;
    // The segments must go first, because the block freed next holds the pointer to them.
    // cv_FreeCvseq calls back into this function for each segment, which handles nested
    // composites.
    if (c->kind == dbCurveComposite && c->data)
        cv_FreeCvseq(static_cast<CurveSeq*>(c->data));
    db_Free(c->data);
    *c = dbCurve{};
} catch (...) {
    kit::failed();
}

// Fills s with n empty curve records. On failure s keeps its old contents, and an old array in s
// is not freed on success.
void cv_MallocCvseq(CurveSeq* s, int n)
try {
    if (!kit::given(s))
        return;
    if (n < 0) {
        kit::raiseError(kit::kErrOutOfRange);
        return;
    }
    auto* curves = static_cast<dbCurve*>(zeroedBlock(sizeof(dbCurve) * n));
    if (!curves)
        return;
    s->count = n;
    s->curves = curves;
} catch (...) {
    kit::failed();
}

void cv_FreeCvseq(CurveSeq* s)
try {
    if (!s)
        return;
    // The test on curves covers a sequence that has a count but no array.
    for (int i = 0; s->curves && i < s->count; ++i)
        cv_FreeCurve(&s->curves[i]);
    db_Free(s->curves);
    *s = CurveSeq{};
} catch (...) {
    kit::failed();
}

void cv_FreeCstab(CurveTable* t)
try {
    if (!t)
        return;
    for (int i = 0; t->groups && i < t->count; ++i)
        cv_FreeCvseq(&t->groups[i]);
    db_Free(t->groups);
    *t = CurveTable{};
} catch (...) {
    kit::failed();
}

// Works from the inside out: the data of each piece, then the array of pieces, then the array of
// crossings. Another order would lose pointers still needed.
void crFreeCstab(CrossTable* t)
try {
    if (!t)
        return;
    for (int i = 0; t->crossings && i < t->count; ++i) {
        CrossCurve& crossing = t->crossings[i];
        for (int j = 0; crossing.pieces && j < crossing.count; ++j)
            cv_FreeCurve(&crossing.pieces[j]);
        db_Free(crossing.pieces);
    }
    db_Free(t->crossings);
    *t = CrossTable{};
} catch (...) {
    kit::failed();
}

void cr_FreeCvParam(ParamList* p)
try {
    if (!p)
        return;
    db_Free(p->params);
    *p = ParamList{};
} catch (...) {
    kit::failed();
}

void cr_FreeSfParam(ParamList* p)
try {
    // A surface list holds two doubles per entry instead of one, but it is still a single block,
    // so freeing it is the same.
    cr_FreeCvParam(p);
} catch (...) {
    kit::failed();
}

// Copies everything except the boundary, which is left null. To copy a bounded surface, call this
// first and sf_CopyBound second; the other way round the copied boundary would be lost.
int sf_CopySurf(const dbSurface* src, dbSurface* dst)
try {
    if (!dst || !src || !src->data) {
        kit::raiseError(kit::kErrNullArgument);
        return 0;
    }
    void* data = copySurfaceData(src->kind, src->data);
    if (!data)
        return 0;
    dst->kind = src->kind;
    dst->data = data;
    dst->orient = src->orient;
    dst->bound = nullptr;
    kit::copyCarriedFace(src, dst);
    return 1;
} catch (...) {
    return kit::failed(0);
}

int sf_CopyBound(const dbSurface* src, dbSurface* dst)
try {
    if (!kit::given(dst, src))
        return 0;
    CurveSeq* bound = nullptr;
    // The copy is finished before the old boundary is freed. A failure therefore leaves dst
    // intact, and src and dst may be the same surface. A source without a boundary leaves dst
    // without one.
    if (src->bound && !(bound = copySequence(*src->bound)))
        return 0;
    freeBoundary(*dst);
    dst->bound = bound;
    return 1;
} catch (...) {
    return kit::failed(0);
}

int sf_CopySfset(const SurfSet* src, SurfSet* dst)
try {
    if (!kit::given(dst, src))
        return 0;
    SurfSet copy{};
    copy.surfaces = static_cast<dbSurface*>(zeroedBlock(sizeof(dbSurface) * src->count));
    if (!copy.surfaces)
        return 0;
    copy.kit = src->kit;
    // copy.count rises only after a surface is complete. If index 2 fails, count is 2:
    // sf_FreeSfset releases surfaces 0 and 1, and the unfinished one needs the separate
    // sf_FreeSurf.
    for (int i = 0; i < src->count; ++i, ++copy.count) {
        if (!sf_CopySurf(&src->surfaces[i], &copy.surfaces[i]) ||
            !sf_CopyBound(&src->surfaces[i], &copy.surfaces[i])) {
            sf_FreeSurf(&copy.surfaces[i]);
            sf_FreeSfset(&copy);
            return 0;
        }
    }
    *dst = copy;
    return 1;
} catch (...) {
    return kit::failed(0);
}

// Releases the data, the boundary and the carried face, then empties the record. The record's own
// memory stays with the caller, so sf_FreeSfset can run this over its array.
void sf_FreeSurf(dbSurface* s)
try {
    if (!s)
        return;
    db_Free(s->data);
    freeBoundary(*s);
    kit::dropCarriedFace(s);
    *s = dbSurface{};
} catch (...) {
    kit::failed();
}

void sf_FreeSfset(SurfSet* s)
try {
    if (!s)
        return;
    for (int i = 0; s->surfaces && i < s->count; ++i)
        sf_FreeSurf(&s->surfaces[i]);
    db_Free(s->surfaces);
    *s = SurfSet{};
} catch (...) {
    kit::failed();
}

void sfFreePoly(dbPolygon* p)
try {
    if (!p)
        return;
    for (dbPolyRun* run = p->runs; run;) {
        // The link has to be read before the run is freed, since it lives inside the freed block.
        dbPolyRun* next = run->next;
        db_Free(run);
        run = next;
    }
    db_Free(p->points);
    db_Free(p->normals);
    *p = dbPolygon{};
} catch (...) {
    kit::failed();
}

}  // extern "C"
