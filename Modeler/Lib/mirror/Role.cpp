/*
 * Turns a kernel dimension into measured points, a label and lines. Build reads the role's values
 * and hands its member list to the length, radius or angle method, which picks the members that
 * suit it best and stores the result in first, second and third; the label is then placed from
 * those points. Each drawing entry ends in DrawRole, which works from the stored values, so a
 * change in the kernel shows only after another Build. Kit errors travel in the global dbErrCode,
 * whose low two bits give the level.
 */
#include "Role.h"

#include "Archive.h"
#include "CommandIds.h"
#include "Lib/DisplayTables.h"
#include "GLScopes.h"
#include "Lib/GLViewport.h"
#include "Lib/KitErrorLevel.h"
#include "KitModel.h"
#include "Lib/PrimitiveArc.h"
#include "Lib/PrimitivePolyline.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CRole, CElement, 0)

namespace {

constexpr double kBarbAngle = 0.2617993877991494;   // 15 degrees
constexpr double kAngleRadius = 12.0;

// Entity kinds of role members.
bool PointLike(int k) { return k == ELEM_VERTEX || k == ELEM_GUIDEPOINT; }
bool CurveLike(int k) { return k == ELEM_EDGE || k == ELEM_GUIDESEAM; }
bool FaceLike(int k) { return k == 3 || k == 6; }
bool AnyEntity(int k) { return k >= 3 && k <= 8; }

using Pairs = std::vector<std::pair<int, int>>;

// The first member list the test accepts whose leading member is point-like, else the first accepted one whose
// leading member is curve-like; null when there is neither.
template <class Accepts>
const Pairs* PointLedElseCurveLed(const std::vector<Pairs>& all, Accepts accepts)
{
    const Pairs* taken = nullptr;
    for (const Pairs& pairs : all) {
        // The test must turn down an empty list, because pairs[0] is read right after it. The
        // result points into all, which therefore has to outlive it.
        if (!accepts(pairs))
            continue;
        if (PointLike(pairs[0].first))
            return &pairs;
        if (CurveLike(pairs[0].first) && !taken)
            taken = &pairs;
    }
    return taken;
}

// Sorts a failed search by what the kit says: a level 3 error stays standing and gives -1, while
// otherwise level 2 is cleared and -2 means only that the members gave no points.
int KitResult()
{
    if ((dbErrCode & 3) == 3)
        return -1;
    ClearKitLevelTwo();
    return -2;
}

CCoord Position(int body, int entityKind, int n)
{
    // Only ELEM_VERTEX goes to the vertex query; every other kind is read as a guide point, so
    // callers test for a point-like kind first.
    double p[3] = {0, 0, 0};
    if (entityKind == ELEM_VERTEX)
        rbVPosition(body, n, p);
    else
        rbPPosition(body, n, p);
    return FromTriple(p);
}

// A member curve: an edge's (bounded) or a seam's; freed on destruction.
struct MemberCurve {
    MemberCurve(int body, int entityKind, int n) : isEdge(entityKind == ELEM_EDGE)
    {
        if (isEdge)
            rbECurve(body, n, &curve);
        else
            rbSCurve(body, n, &curve);
    }
    ~MemberCurve() { cv_FreeCurve(&curve); }
    // The destructor frees the curve, so a copy would free the same data twice.
    MemberCurve(const MemberCurve&) = delete;
    MemberCurve& operator=(const MemberCurve&) = delete;

    CCoord At(double t) const
    {
        double p[3];
        cvPosition(&curve, t, p);
        return FromTriple(p);
    }
    // The curve starts out zeroed, so its data stays null unless the kit query filled it in.
    bool Valid() const { return curve.data != nullptr; }

    dbCurve curve{};
    bool isEdge;
};

// Unit copies that must not warn: a warning fails the test they serve.
bool Unit(const CCoord& v, double out[3])
{
    ToTriple(v, out);
    clUnitVector(out);
    if ((dbErrCode & 3) == 1) {
        dbErrCode = 0;
        return false;
    }
    return true;
}

// Drops a perpendicular from p to the curve. An edge is bounded, so its foot must lie within its
// ends; a seam is treated as the whole line or circle. On -2, q may already have been overwritten,
// so only a result of 0 makes it usable.
int FootOnCurve(const CCoord& p, const MemberCurve& c, CCoord& q)
{
    const double point[3] = {p.x, p.y, p.z};
    if (c.isEdge) {
        double t = 0.0;
        cvDistPoint(&c.curve, point, &t);
        // The parameter runs from 0 to 1 along the edge, and a foot beyond either end by no more
        // than the tolerance still counts.
        if (t < -dbEps0 || t > 1.0 + dbEps)
            return -2;
        q = c.At(t);
        double tangent[3], across[3], unitTangent[3];
        cvDeriv(&c.curve, t, tangent);
        if (!Unit(p.Minus(q), across) || !Unit(FromTriple(tangent), unitTangent))
            return -2;
        // The nearest point of a bounded curve can be one of its ends, where the connecting line
        // is not square to the curve; such a point is no foot.
        return clVertVector(across, unitTangent) ? 0 : -2;
    }
    double out[3];
    if (c.curve.kind == 16) {
        const auto* line = static_cast<const dbCvLine*>(c.curve.data);
        clProjLine(point, line->start, line->end, out);
    } else if (c.curve.kind == 32) {
        clProjCirc(point, &c.curve, out);
    } else {
        return -2;
    }
    q = FromTriple(out);
    return 0;
}

// Finds a pair of points joined by a perpendicular. Samples of an edge are projected on the other
// curve, the middle first so that the dimension sits there when it can, then the two ends. Two
// seams have no ends to sample and are handled below.
int CurvesPoints(const MemberCurve& c1, const MemberCurve& c2, CCoord& p1, CCoord& p2)
{
    const double samples[3] = {0.5, 0.0, 1.0};
    if (c1.isEdge)
        for (double t : samples) {
            p1 = c1.At(t);
            if (FootOnCurve(p1, c2, p2) == 0)
                return 0;
        }
    if (c2.isEdge) {
        for (double t : samples) {
            p2 = c2.At(t);
            if (FootOnCurve(p2, c1, p1) == 0)
                return 0;
        }
        return -2;
    }
    if (c1.isEdge)
        return -2;
    // Each seam's middle is projected on the other seam: r is the middle of c1, s is the foot on
    // c1 of the middle of c2.
    CCoord r = c1.At(0.5), a, s;
    if (FootOnCurve(r, c2, a) != 0 || FootOnCurve(c2.At(0.5), c1, s) != 0)
        return -2;
    if (r.IsEqual(s)) {
        p1 = r;
        p2 = a;
        return 0;
    }
    // A copy of c1 is cut to run from r to s, and its middle is taken. For lines along x at y = 0
    // and y = 5 with middles at x = 0 and x = 10, r is (0,0,0) and s is (10,0,0), so the points
    // become (5,0,0) and (5,5,0).
    dbCurve cut{};
    if (!cv_CopyCurve(&c1.curve, &cut))
        return -2;
    if (cut.kind == 16) {
        auto* line = static_cast<dbCvLine*>(cut.data);
        ToTriple(r, line->start);
        ToTriple(s, line->end);
    } else if (cut.kind == 32) {
        auto* arc = static_cast<dbCvArc*>(cut.data);
        ToTriple(r, arc->start);
        ToTriple(s, arc->end);
    }
    double mid[3];
    cvPosition(&cut, 0.5, mid);
    cv_FreeCurve(&cut);
    p1 = FromTriple(mid);
    return FootOnCurve(p1, c2, p2);
}

// A face member: the face loop's surface and its sample points (vertices, then the face centre).
// Auxiliary surfaces have no query in the kit and give no surface.
struct MemberFace {
    MemberFace(int body, int entityKind, int loop)
    {
        if (entityKind != 3)
            return;
        // Only a surface that was really read is marked valid, and the destructor frees it on that
        // mark alone.
        valid = rbLSurface(body, loop, &surface) && surface.data;
        int count = 0;
        int* pairs = rbLEdgeVertex(body, loop, &count);
        for (int i = 0; i < count; ++i)
            samples.push_back(Position(body, 5, pairs[2 * i + 1]));
        db_Free(pairs);
        double centre[3];
        raLSfCenter(body, loop, centre);
        samples.push_back(FromTriple(centre));
    }
    ~MemberFace()
    {
        if (valid)
            sf_FreeSurf(&surface);
    }
    MemberFace(const MemberFace&) = delete;
    MemberFace& operator=(const MemberFace&) = delete;

    dbSurface surface{};
    bool valid = false;
    std::vector<CCoord> samples;
};

// Finds the foot of p on a surface. An unbounded surface is accepted only as a plane (kind 16). As
// with curves, q may be changed although the result is -2.
int FootOnSurface(const CCoord& p, const dbSurface& s, CCoord& q)
{
    const double point[3] = {p.x, p.y, p.z};
    double out[3];
    if (!s.bound) {
        if (s.kind != 16)
            return -2;
        clProjPlane(point, static_cast<const double*>(s.data), out);
        q = FromTriple(out);
        return 0;
    }
    sfDistPoint(&s, point, out);
    q = FromTriple(out);
    if (sfPntBound(&s, out) == 4)
        return -2;
    // These four kinds are accepted as they are; for any other kind the line from the foot to p
    // must run along the surface normal, or the foot does not count.
    if (s.kind == 16 || s.kind == 32 || s.kind == 48 || s.kind == 64)
        return 0;
    double normal[3], across[3];
    sfPntNormal(&s, out, normal);
    if (!Unit(p.Minus(q), across))
        return -2;
    return clParaVector(across, normal) ? 0 : -2;
}

// The samples of each face are tried on the other in turn. Both directions are needed: when a
// small face lies opposite a large one, the large one's vertices may have no foot on the small
// one, while the reverse works.
int FacesPoints(const MemberFace& f1, const MemberFace& f2, CCoord& p1, CCoord& p2)
{
    if (!f1.valid || !f2.valid)
        return -2;
    for (const CCoord& sample : f1.samples) {
        p1 = sample;
        if (FootOnSurface(p1, f2.surface, p2) == 0)
            return 0;
    }
    for (const CCoord& sample : f2.samples) {
        p2 = sample;
        if (FootOnSurface(p2, f1.surface, p1) == 0)
            return 0;
    }
    return -2;
}

// The (kind, number) pairs of every member in order.
std::vector<Pairs> MemberPairs(int body, const int* members, int count, int type)
{
    std::vector<Pairs> all;
    // A member with no pairs still adds an empty list, so the users of the result check the size
    // before they read an entry.
    for (int i = 0; i < count; ++i) {
        int n = 0;
        int* list = rbRMember(body, members[i], type, &n);
        Pairs pairs;
        for (int k = 0; k < n; ++k)
            pairs.emplace_back(list[2 * k], list[2 * k + 1]);
        db_Free(list);
        all.push_back(std::move(pairs));
    }
    return all;
}

// A surface's first double (its size) times the direction in doubles 7 to 9.
CCoord SurfaceOffset(int body, int loop)
{
    dbSurface s{};
    if (!rbLSurface(body, loop, &s) || !s.data)
        return CCoord();
    // With d[0] = 5 and the direction (0, 0, 1) the offset is (0, 0, 5). The data must hold at
    // least ten doubles.
    const auto* d = static_cast<const double*>(s.data);
    const CCoord offset = CCoord(d[7], d[8], d[9]).Times(d[0]);
    sf_FreeSurf(&s);
    return offset;
}

CCoord Rotated(const CCoord& centre, const double axis[3], double angle, const CCoord& p)
{
    const double c[3] = {centre.x, centre.y, centre.z}, in[3] = {p.x, p.y, p.z};
    double out[3];
    clRotatePoint(c, axis, angle, in, out);
    return FromTriple(out);
}

void Segment(CGLViewport* view, const CCoord& from, const CCoord& to)
{
    CLine line(from, to);
    line.Draw(view);
}

// Two barbs from tip, length along the unit direction, turned ±15° about the axis.
void Arrowhead(CGLViewport* view, const CCoord& tip, const CCoord& direction, double length, const double axis[3])
{
    // The direction leads from the tip back into the line. With the tip at the origin, direction
    // (1,0,0), length 10 and the z axis, the barbs end at about (9.66, 2.59, 0) and (9.66, -2.59,
    // 0).
    const CCoord end = tip.Plus(direction.Times(length));
    Segment(view, tip, Rotated(tip, axis, kBarbAngle, end));
    Segment(view, tip, Rotated(tip, axis, -kBarbAngle, end));
}

CCoord UnitOf(CCoord v) { return v.UnitCopy(); }

// The normal of the plane of an angle at vertex from the leg through from to the leg through to; false, with the
// kit's warning cleared, when the three points lie in a line.
bool AnglePlaneNormal(const CCoord& vertex, const CCoord& from, const CCoord& to, double n[3])
{
    // The order of the legs sets the sense of the normal. Build and DrawRole both pass third
    // before second, so a positive turn about n leads from third's leg to second's.
    const double a[3] = {vertex.x, vertex.y, vertex.z}, b[3] = {from.x, from.y, from.z}, c[3] = {to.x, to.y, to.z};
    clNormal3(a, b, c, n);
    if ((dbErrCode & 3) == 1) {
        dbErrCode = 0;
        return false;
    }
    return true;
}

}  // namespace

// The serialization macros create the object through this constructor; the label settings below
// are made only for a role with a number.
CRole::CRole() : CElement(ELEM_ROLE, 0) {}

CRole::CRole(int body, int roleNumber) : CElement(ELEM_ROLE, roleNumber), bodyNumber(body)
{
    label.height = 4.0;
    label.width = 3.0;
    label.useStrokeFont = 0;
    char text[32];
    std::snprintf(text, sizeof text, "R%d", roleNumber);
    name = text;
}

// Reads the role afresh: kind and values first, then the label text, then the measured points, and
// last the label position, which needs the points.
int CRole::Build(CDisplayTables* displayList, CElement* ownerElement, int mode)
{
    CElement::Build(displayList, ownerElement, mode);
    if (rbRPCType(bodyNumber, number) != 0)
        return 0;
    rbRDimension(bodyNumber, number, &dimension);
    noSeed = rbRNoSeed(bodyNumber, number);
    BuildPrimitives(displayList, ownerElement, mode);
    // Mode 3 stops here, with the values and primitives renewed; the label and the points stay as
    // an earlier build left them.
    if (mode == 3)
        return 1;

    bool named = false;
    // While the dimension-editing command runs, labels show values.
    if (displayList->currentCommand != ID_EDIT_MODIFY_DIMENSION) {
        // One byte more than is asked for, all zero, keeps the text terminated when the name fills
        // 256 bytes. The error word is cleared below because a role without a name is an ordinary
        // case.
        char buffer[257] = {};
        if (atGet(bodyNumber, number, ELEM_ROLE, "RTNAME", 256, buffer) >= 1) {
            SetName(buffer);
            label.text = buffer;
            named = true;
        }
        dbErrCode = 0;
    }
    if (!named) {
        const char* format = nullptr;
        // The pending change is included in the number shown. A length of 20 with a change of 5,
        // factor 1, unit factor 25.4 and two decimals reads "L 25.00", or "L 0.98" while unit
        // display is on.
        double shown = dimension.value + dimension.change;
        switch (dimension.kind) {
        case LENGTH:
            format = noSeed ? "(L %.*f)" : "L %.*f";
            break;
        case RADIUS:
            format = noSeed ? "(R %.*f)" : "R %.*f";
            break;
        case ANGLE:
            format = noSeed ? "(A %.*f)" : "A %.*f";
            break;
        default:
            return 0;
        }
        // Angles are no lengths, so neither the dimension's factor nor the display unit applies to
        // them.
        if (dimension.kind != ANGLE) {
            shown *= dimension.factor;
            if (displayList->unitDisplay)
                shown /= displayList->unitFactor;
        }
        char text[128];
        std::snprintf(text, sizeof text, format, displayList->dimensionDecimals, shown);
        label.text = text;
    }

    int count = 0;
    int* members = rbRCrole(bodyNumber, number, &count);
    // A role without members keeps its text, but its points and label position are not touched.
    if (count < 1) {
        db_Free(members);
        return 1;
    }
    if (dimension.kind == LENGTH)
        LengthPoints(members, count);
    else if (dimension.kind == RADIUS)
        RadiusPoints(members, count);
    else
        AnglePoints(members, count);
    db_Free(members);

    if (dimension.kind != ANGLE) {
        label.position = first.Plus(second).Times(0.5);
        return 1;
    }
    double n[3];
    // When the legs lie in a line there is no plane to turn in, and the label goes midway between
    // the vertex and the third point.
    if (!AnglePlaneNormal(first, third, second, n)) {
        label.position = first.Plus(third).Times(0.5);
        return 1;
    }
    const CCoord u = UnitOf(third.Minus(first)), v = UnitOf(second.Minus(first));
    const double uu[3] = {u.x, u.y, u.z}, vv[3] = {v.x, v.y, v.z};
    double bisector[3];
    // Turning third's leg by half the angle gives the bisector, and the label sits on it at the
    // radius of the drawn arc. With legs along x and y from the origin it lands at about (8.49,
    // 8.49, 0).
    clRotateVector(n, clGetAngle(uu, vv, n) / 2.0, uu, bisector);
    label.position = first.Plus(FromTriple(bisector).Times(kAngleRadius));
    return 1;
}

// Chooses one pair from the members in the order points, curves, faces. A pair of mixed kinds,
// such as a vertex and an edge, is passed over.
int CRole::LengthPoints(const int* members, int count)
{
    const std::vector<Pairs> all = MemberPairs(bodyNumber, members, count, LENGTH);
    const Pairs* taken = nullptr;
    bool takenFaces = false;
    for (const Pairs& pairs : all) {
        if (pairs.size() < 2)
            continue;
        const int k1 = pairs[0].first, k2 = pairs[1].first;
        // A pair of points ends the search. The first pair of curves replaces a pair of faces
        // found earlier but gives way to points; of several face pairs the first stays.
        if (PointLike(k1) && PointLike(k2)) {
            taken = &pairs;
            break;
        }
        if (CurveLike(k1) && CurveLike(k2) && (!taken || takenFaces)) {
            taken = &pairs;
            takenFaces = false;
        } else if (FaceLike(k1) && FaceLike(k2) && !taken) {
            taken = &pairs;
            takenFaces = true;
        }
    }
    if (!taken)
        return KitResult();
    const auto [k1, n1] = (*taken)[0];
    const auto [k2, n2] = (*taken)[1];
    if (PointLike(k1)) {
        first = Position(bodyNumber, k1, n1);
        second = Position(bodyNumber, k2, n2);
        return (dbErrCode & 3) == 3 ? -1 : 0;
    }
    if (CurveLike(k1)) {
        const MemberCurve c1(bodyNumber, k1, n1), c2(bodyNumber, k2, n2);
        if (!c1.Valid() || !c2.Valid())
            return KitResult();
        return CurvesPoints(c1, c2, first, second) == 0 ? 0 : KitResult();
    }
    const MemberFace f1(bodyNumber, k1, n1), f2(bodyNumber, k2, n2);
    return FacesPoints(f1, f2, first, second) == 0 ? 0 : KitResult();
}

// Takes first as the inner end and second as the end that carries the arrow. A member list led by
// a point is preferred to one led by a curve.
int CRole::RadiusPoints(const int* members, int count)
{
    const std::vector<Pairs> all = MemberPairs(bodyNumber, members, count, RADIUS);
    const Pairs* taken = PointLedElseCurveLed(
        all, [](const Pairs& pairs) { return pairs.size() >= 2 && AnyEntity(pairs[1].first); });
    if (!taken)
        return KitResult();
    const auto [k1, n1] = (*taken)[0];
    const auto [k2, n2] = (*taken)[1];
    if (PointLike(k1)) {
        first = Position(bodyNumber, k1, n1);
        if (PointLike(k2)) {
            second = Position(bodyNumber, k2, n2);
        } else if (CurveLike(k2)) {
            const MemberCurve c(bodyNumber, k2, n2);
            if (!c.Valid())
                return KitResult();
            // Without a second point, the start of the curve serves as the rim.
            second = c.At(0.0);
        } else {
            if (k2 != 3)
                return KitResult();
            // The surface's size along its direction leads from the centre to the rim.
            second = first.Plus(SurfaceOffset(bodyNumber, n2));
        }
        return (dbErrCode & 3) == 3 ? -1 : 0;
    }
    const MemberCurve c1(bodyNumber, k1, n1);
    if (!c1.Valid())
        return KitResult();
    if (PointLike(k2)) {
        second = Position(bodyNumber, k2, n2);
        // The given point is kept, and the other end is its foot on the leading curve.
        return FootOnCurve(second, c1, first) == 0 ? 0 : KitResult();
    }
    if (CurveLike(k2)) {
        const MemberCurve c2(bodyNumber, k2, n2);
        if (!c2.Valid())
            return KitResult();
        return CurvesPoints(c1, c2, first, second) == 0 ? 0 : KitResult();
    }
    if (k2 != 3)
        return KitResult();
    const CCoord offset = SurfaceOffset(bodyNumber, n2);
    if (FootOnCurve(offset, c1, first) != 0)
        return KitResult();
    second = first.Plus(offset);
    return 0;
}

// Takes first as the vertex of the angle and second and third as points on its legs, so a list
// needs three entries of which the last two are point-like.
int CRole::AnglePoints(const int* members, int count)
{
    const std::vector<Pairs> all = MemberPairs(bodyNumber, members, count, ANGLE);
    const Pairs* taken = PointLedElseCurveLed(all, [](const Pairs& pairs) {
        return pairs.size() >= 3 && PointLike(pairs[1].first) && PointLike(pairs[2].first);
    });
    if (!taken)
        return KitResult();
    const auto [k0, n0] = (*taken)[0];
    if (PointLike(k0)) {
        first = Position(bodyNumber, k0, n0);
    } else {
        const MemberCurve c(bodyNumber, k0, n0);
        if (!c.Valid())
            return KitResult();
        // For a curve the vertex is the first three doubles of its data.
        first = FromTriple(static_cast<const double*>(c.curve.data));
    }
    second = Position(bodyNumber, (*taken)[1].first, (*taken)[1].second);
    third = Position(bodyNumber, (*taken)[2].first, (*taken)[2].second);
    return (dbErrCode & 3) == 3 ? -1 : 0;
}

void CRole::Draw(CDisplayTables* displayList, CGLViewport* view)
{
    // A highlighted role is left out here; DrawState draws it.
    if (!IsStateSet())
        DrawRole(displayList, view, state);
}

void CRole::DrawState(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    if (flags == STATE_OWN)
        flags = state;
    LightingOff lighting;
    DrawRole(displayList, view, flags);
}

void CRole::DrawPickFiltered(CDisplayTables* displayList, CGLViewport* view, CPickContext*, int)
{
    if (!visible || GetLock())
        return;
    // The pick names hold for as long as this object lives, so it has to outlast the drawing below
    // it.
    PickNames names(number, kind);
    DrawRole(displayList, view, state);
}

void CRole::DrawRole(CDisplayTables* displayList, CGLViewport* view, int flags)
{
    // Each kind has its own display switch. An unknown kind gives -1 and is turned away before the
    // switch array is indexed with it.
    const int kindSwitch = dimension.kind == LENGTH ? 8 : dimension.kind == RADIUS ? 9 : dimension.kind == ANGLE ? 10 : -1;
    if (noSeed || view->m_bLineImage || view->m_bImage || kindSwitch < 0 || !view->m_displaySwitches[kindSwitch])
        return;
    // A role with a pending change takes another attribute, so it stands out. A highlight colour
    // then overrides either, with target before candidate before select.
    CAttribute drawing(displayList->Attribute(std::fabs(dimension.change) > dbEps ? DA_ROLE2 : DA_ROLE1));
    if (flags & STATE_TARGET) {
        drawing.material.color = displayList->Colour(DA_TARGET);
        const int command = displayList->currentCommand;
        if (command == 57600 || command == 32721 || command == 32723) {
            drawing.custom = 1;
            drawing.customWidth = 3.0f;
        }
    } else if (flags & STATE_CANDIDATE) {
        drawing.material.color = displayList->Colour(DA_CANDIDATE);
    } else if (flags & STATE_SELECT) {
        drawing.material.color = displayList->Colour(DA_SELECT);
    }
    // The print colour is worked out last so that it starts from the highlight colour, if there is
    // one.
    if (view->m_bPrinting)
        drawing.material.color = PrintColour(view, drawing.material.color);
    drawing.ApplyGL(0);

    // The placement is renewed at each draw because it depends on the view; a stored one would
    // stop facing the viewer after a turn.
    view->LookAt(label.position, label.placement);
    label.Draw(view);

    const double arrow = view->PickRayHit(0.05, 1);
    CCoord viewing;
    view->VectorToWorkPlane(viewing);
    // The barbs turn about the viewing direction, so an arrowhead spreads open towards the viewer.
    const double axis[3] = {viewing.x, viewing.y, viewing.z};
    if (dimension.kind == LENGTH) {
        Segment(view, first, second);
        // The side 1 leaves an arrow at second only, -1 at first only, and any other value draws
        // both.
        if (dimension.arrowSide != 1)
            Arrowhead(view, first, UnitOf(second.Minus(first)), arrow, axis);
        if (dimension.arrowSide != -1)
            Arrowhead(view, second, UnitOf(first.Minus(second)), arrow, axis);
    } else if (dimension.kind == RADIUS) {
        Segment(view, first, second);
        Arrowhead(view, second, UnitOf(first.Minus(second)), arrow, axis);
    } else {
        // The attribute is applied again because the line style changed after the first call; the
        // legs and the arc use it.
        drawing.lineStyle = 2;
        drawing.ApplyGL(0);
        Segment(view, first, second);
        Segment(view, first, third);
        double n[3];
        if (AnglePlaneNormal(first, third, second, n)) {
            const CCoord toThird = UnitOf(third.Minus(first)), toSecond = UnitOf(second.Minus(first));
            const CCoord arcStart = first.Plus(toThird.Times(kAngleRadius));
            const CCoord arcEnd = first.Plus(toSecond.Times(kAngleRadius));
            CArcPrimitive arc;
            arc.SetRadius(kAngleRadius);
            arc.SetCentre(first);
            arc.SetAxisXYZ(n[0], n[1], n[2]);
            arc.SetStart(arcStart);
            arc.SetEnd(arcEnd);
            arc.Draw(view);
            // The arrow points along the arc: the leg direction turned a quarter about the normal.
            const auto along = [&](const CCoord& leg, double quarter) {
                const double in[3] = {leg.x, leg.y, leg.z};
                double out[3];
                clRotateVector(n, quarter, in, out);
                return FromTriple(out);
            };
            // With legs along x (third) and y (second) and the normal along z, the quarter turns
            // give +y at the arc's start and +x at its end, both leading back into the arc as
            // Arrowhead expects.
            if (dimension.arrowSide == 1)
                Arrowhead(view, arcStart, along(toThird, M_PI / 2), arrow, axis);
            else if (dimension.arrowSide == -1)
                Arrowhead(view, arcEnd, along(toSecond, -M_PI / 2), arrow, axis);
        }
    }
    for (int i = 0; i < GetPrimitiveCount(); ++i)
        GetPrimitive(i)->Draw(view);
}
