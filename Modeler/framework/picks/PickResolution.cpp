// CPickArgument: turning mouse positions into picks: aperture and window picks through the document,
// the element tests, the order of the candidates, point snapping, chains, the hover preview and the
// choice among several candidates. Kernel queries that fail clear the kit's error word so that the
// next rule can try.
#include "framework/PickArgument.h"

#include "framework/CommandHost.h"
#include "Lib/DisplayList.h"
#include "Lib/GLViewport.h"
#include "Lib/Grid.h"
#include "KernelTolerance.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/Plane.h"
#include "Lib/Site.h"

#include <cmath>
#include <limits>

namespace {

// The element snaps run only with one of these filter bits.
constexpr int kElementSnapBits = 0x8 | 0x10 | 0x20 | 0x40 | 0x100 | 0x200 | 0x400;

// Clears only the value 2 in the low two bits of the error word; a 3 stays and is still there for
// a later Failed() to report.
void ClearFailure()
{
    if ((dbErrCode & 3) == 2) dbErrCode = 0;
}

// True, with the error word cleared, when the last kit query failed.
bool Failed()
{
    // Values 2 and 3 both count as failure here, while 0 and 1 pass and leave the word untouched.
    // The word is reset on failure, so a second call in a row returns false; ask once and act on
    // the answer.
    if ((dbErrCode & 3) < 2) return false;
    dbErrCode = 0;
    return true;
}

double Distance(const CCoord& a, const CCoord& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Measures to the endless line through the ray, not to the segment: t is not clamped to 0..1. A
// ray of zero length has no direction to project on, so the distance to its start is used and the
// division by length2 is avoided.
double DistanceToLine(const CCoord& p, const GLRay& ray)
{
    const CCoord d = ray.end.Minus(ray.start);
    const double length2 = d.x * d.x + d.y * d.y + d.z * d.z;
    if (length2 <= 0) return Distance(p, ray.start);
    const CCoord w = p.Minus(ray.start);
    const double t = (w.x * d.x + w.y * d.y + w.z * d.z) / length2;
    return Distance(p, ray.start.Plus(d.Times(t)));
}

// Where the ray meets the site's plane, in current-frame coordinates unless the kit works in model
// coordinates; point stays when the ray runs parallel to the plane.
void RayOnSitePlane(const CSite& site, const GLRay& ray, CCoord& point)
{
    CPlane plane;
    site.GetPlane(plane);
    const double start[3] = {ray.start.x, ray.start.y, ray.start.z};
    const double end[3] = {ray.end.x, ray.end.y, ray.end.z};
    const double a = clDistPlane(start, plane.origin);
    const double b = clDistPlane(end, plane.origin);
    // Equal distances at both ends mean the ray is parallel to the plane, and a / (a - b) would
    // divide by nearly zero.
    if (std::fabs(a - b) <= dbEps) return;
    // The distance changes linearly along the ray. With a = 6 at the start and b = -2 at the end
    // the factor is 6 / 8 = 0.75, three quarters of the way. With b = 2 it is 1.5, so a plane
    // beyond the ray's end is met as well.
    const CCoord on = ray.start.Plus(ray.end.Minus(ray.start).Times(a / (a - b)));
    if (rbGetMcMode() == 1) {
        point = on;
        return;
    }
    CFrameTransform frame;
    rbFMatrix(rbFCurrent(), frame.frameToWorld, frame.worldToFrame);
    point = frame.TransformPointInv(on);
}

// The pick ray as a kit line curve.
void RayCurve(const GLRay& ray, dbCurve& curve)
{
    // Allocates the curve's data block, so the caller must release it with cv_FreeCurve. Kind 16
    // is the line, which is why the data can be filled in as dbCvLine.
    cv_MallocCurve(&curve, 16);
    auto* line = static_cast<dbCvLine*>(curve.data);
    line->start[0] = ray.start.x;
    line->start[1] = ray.start.y;
    line->start[2] = ray.start.z;
    line->end[0] = ray.end.x;
    line->end[1] = ray.end.y;
    line->end[2] = ray.end.z;
    curve.bound = 1;
}

// Only edges and seams have a curve here; other kinds return 0. On 1 the caller owns the curve and
// must call cv_FreeCurve; on 0 it has already been released and the error word cleared as
// ClearFailure does, so the caller just moves on.
int CurveOf(const CId& id, dbCurve& curve)
{
    // Reset first so that callers may pass an uninitialised dbCurve, as GetCentre and
    // IntersectCurves do, and so that the failure path below frees a blank curve rather than
    // garbage.
    curve = dbCurve{};
    const int found = id.kind == kKindEdge ? rbECurve(id.body, id.entity, &curve)
                      : id.kind == kKindSeam ? rbSCurve(id.body, id.entity, &curve)
                                             : 0;
    if (!found || !curve.data) {
        cv_FreeCurve(&curve);
        ClearFailure();
        return 0;
    }
    return 1;
}

// The shell that holds the edge; 0 when none does.
int ShellOfEdge(int body, int edge)
{
    int shells = 0;
    int* shellList = rbBShell(body, &shells);
    int found = 0;
    for (int i = 0; shellList && i < shells && !found; ++i) {
        int count = 0;
        int* edges = rbShEdge(body, shellList[i], &count);
        // The lists handed out by rbBShell and rbShEdge belong to this function. The inner loop
        // runs to its end even after a match, so that the edge list is freed before the outer loop
        // stops on found.
        for (int j = 0; edges && j < count; ++j)
            if (edges[j] == edge) found = shellList[i];
        if (edges) db_Free(edges);
    }
    if (shellList) db_Free(shellList);
    return found;
}

// The shape class of a shell type, for the shape class test.
int ShellClass(int type, int mask)
{
    switch (type) {
    // Type 0 answers with class 2 when the mask asks for 2, otherwise with class 1. So mask 2
    // accepts types 0 and 1, while mask 1 accepts type 0 only, because type 1 yields 2 and 2 & 1
    // is 0.
    case 0: return (mask & 2) ? 2 : 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 8;
    default: return 0;
    }
}

// The continuity level the kernel callbacks test against while a chain is extended.
int g_chainLevel = 2;

// Callback for raLFcset: 1 lets the set grow across the edge, 0 stops it there. The signature has
// no room for the argument object, so the level comes from g_chainLevel, which ExtendFaceSet sets
// just before the call.
int FaceSetContinuityTest(int body, int, int edge, int)
{
    const int continuity = raESfCont(body, edge);
    ClearFailure();
    return CPickArgument::PassesContinuity(continuity, g_chainLevel) ? 1 : 0;
}

// The same test for raEEdseq, on the continuity of the two edges at their common vertex.
// ExtendEdgeSequence must set g_chainLevel first, or the level of an earlier chain would decide.
int EdgeSequenceContinuityTest(int body, int e1, int vertex, int e2)
{
    const int continuity = raECvCont(body, e1, vertex, e2);
    ClearFailure();
    return CPickArgument::PassesContinuity(continuity, g_chainLevel) ? 1 : 0;
}

}  // namespace

// Level 1 accepts any class, level 2 refuses class 0, level 4 demands class 2. Any other level
// refuses everything, so a chain tested with level 0 never grows.
bool CPickArgument::PassesContinuity(int continuityClass, int level)
{
    switch (level) {
    case 1: return true;
    case 2: return continuityClass != 0;
    case 4: return continuityClass == 2;
    default: return false;
    }
}

// Rounds to the nearest multiple of the spacing, with ties going towards zero: at spacing 10, 17
// gives n = 1 and a rest of 7 > 5, so 20; 15 leaves exactly 5 and becomes 10; -17 becomes -20. A
// spacing of zero or less leaves the coordinate alone. The z coordinate uses the X spacing.
CCoord CPickArgument::SnapToGrid(const CCoord& point, double spacingX, double spacingY)
{
    auto snap = [](double v, double s) {
        if (s <= 0) return v;
        double n = std::trunc(v / s);
        if (std::fabs(v - n * s) > s / 2) n += v >= 0 ? 1 : -1;
        return n * s;
    };
    return CCoord(snap(point.x, spacingX), snap(point.y, spacingY), snap(point.z, spacingX));
}

// ---- aperture and window picks

int CPickArgument::PickInAperture(int type, const CPoint& cursor, CIdArray& out, int flag)
{
    const ICommandSettings* settings = GetCommandSettings();
    // The shift and the division together take a quarter of the setting: 20 gives 10, then 5, so
    // the rectangle reaches 5 to each side of the cursor and is 10 wide. Both steps drop
    // fractions, so settings below 4, or no settings at all, give a rectangle of no size.
    const int half = ((settings ? settings->GetPickAperture() : 0) >> 1) / 2;
    RECT rect{cursor.x - half, cursor.y - half, cursor.x + half, cursor.y + half};
    return PickInRect(type, rect, out, flag);
}

int CPickArgument::PickInRect(int type, const RECT& rect, CIdArray& out, int flag)
{
    return PickAndFilter(type, rect, out, flag);
}

// Appends the surviving hits to out without clearing it; callers that want a fresh list, such as
// PickCandidates, empty it first. The result is 1 when out holds anything at the end, not the
// number of hits.
int CPickArgument::PickAndFilter(int type, const RECT& rect, CIdArray& out, int flag)
{
    // Stays 1 only when an edge was refused as a chain continuation and nothing else got through;
    // it is taken back below as soon as out has an entry.
    m_bRefusedChainEdge = 0;
    ICommandDocument* document = DocumentFace(m_pDoc);
    ICommandView* view = ViewFace(m_pView);
    if (!document || !view) return 0;
    CIdArray hits;
    const int found = m_nPickMethod ? document->PickNearest(type, rect, view->GetViewport(), hits, flag)
                                    : document->PickInRectangle(type, rect, view->GetViewport(), hits);
    // Leaves before PushOwnModel. From the push on, the loop uses continue and never returns, so
    // that PopOwnModel is always reached; keep it so when adding tests.
    if (!found || hits.GetSize() == 0) return 0;
    document->PushOwnModel();
    const int model = document->GetKernelModel();
    for (int i = 0; i < hits.GetSize(); ++i) {
        // A copy, because the tests may write to it: the model is filled in when the hit carries
        // none, and IsConnectedEdge stores the shared vertex in sub. The completed copy is what
        // goes into out.
        CId id = hits.GetAt(i);
        if (id.model == 0) id.model = model;
        if (type == 13 && !IsAdjacentFace(id)) continue;
        if (type == 11 && !IsConnectedEdge(id)) {
            m_bRefusedChainEdge = 1;
            continue;
        }
        if (!PassesElementTests(id)) continue;
        out.ElementAt(out.GetSize()) = id;
    }
    if (out.GetSize() > 0) m_bRefusedChainEdge = 0;
    MoveNearestToFront(type, out);
    document->PopOwnModel();
    return out.GetSize() > 0 ? 1 : 0;
}

// A zero filter or mask means no restriction, and each test that is switched on must pass. The
// cheap exit comes first because most of the tests query the kernel.
bool CPickArgument::PassesElementTests(CId& id)
{
    if (!m_nElementFilter && !m_nShapeClassMask && !m_nCurveTypeMask) return true;
    if ((m_nElementFilter & 0x1000) && !PassesPlanarTest(id)) return false;
    if ((m_nElementFilter & 0x2000) && !PassesCurrentModelTest(id)) return false;
    if (m_nShapeClassMask && !PassesShapeClassTest(id)) return false;
    if (m_nCurveTypeMask && !PassesCurveTypeTest(id)) return false;
    return true;
}

bool CPickArgument::PassesPlanarTest(const CId& id) const
{
    bool pass = false;
    // Bit 0x200 admits edges and vertices of any body, 0x100 only those of the current body. With
    // neither bit set, edges and vertices fail the planar test however flat they are. Seams, guide
    // points and shells do not consult this rule.
    const bool bodyRule = (m_nElementFilter & 0x200) || ((m_nElementFilter & 0x100) && id.body == rbBCurrent());
    switch (id.kind) {
    case kKindEdge:
    case 17: pass = rbEIs2D(id.body, id.entity) && bodyRule; break;
    case kKindVertex: pass = rbVIs2D(id.body, id.entity) && bodyRule; break;
    case kKindSeam: pass = rbSIs2D(id.body, id.entity) == 1; break;
    case kKindGuidePoint: pass = rbPIs2D(id.body, id.entity) == 1; break;
    case kKindShell: pass = rbShType(id.body, id.entity) == 0; break;
    default: pass = false; break;
    }
    // Checked after the switch, so a query that failed counts as a refusal whatever value it
    // returned, and the error does not reach the next candidate.
    if (Failed()) return false;
    return pass;
}

// Bit 0x400 lifts the restriction altogether. Without it the element must belong to the current
// model, and bit 0x100 narrows that further to the current body.
bool CPickArgument::PassesCurrentModelTest(const CId& id) const
{
    if ((m_nElementFilter & 0x400) || id.kind == 0) return true;
    if (id.model != rbMCurrent()) return false;
    if (!(m_nElementFilter & 0x100)) return true;
    // A frame id keeps the frame number in its body field, so the body has to be looked up before
    // it can be compared with the current one.
    const int body = id.kind == kKindFrame ? rbFBody(id.body) : id.body;
    const bool pass = body == rbBCurrent();
    return !Failed() && pass;
}

bool CPickArgument::PassesShapeClassTest(const CId& id) const
{
    const int mask = m_nShapeClassMask;
    int shapeClass = 0;
    auto shellOfEdge = [&](int edge) { return rbShType(id.body, ShellOfEdge(id.body, edge)); };
    switch (id.kind) {
    // Model type 1 is class 4 whatever its number; otherwise model 1 is class 1 and the others
    // class 2. Frames follow the same pattern below: one attached to a body is class 4, else frame
    // 1 is class 1 and the rest class 2.
    case 0: shapeClass = rbMType(id.model) == 1 ? 4 : id.model == 1 ? 1 : 2; break;
    case kKindFrame: shapeClass = rbFBody(id.body) ? 4 : id.body == 1 ? 1 : 2; break;
    case kKindLoop:
    case 16:
    case 18: {
        // Indexed by the loop type: 1 gives class 8, 2 gives 1, 3 gives 2 and 4 gives 4. Entry 0
        // is only a filler, since types outside 1 to 4 are sent to class 0, which no mask accepts.
        static const int kByType[] = {0, 8, 1, 2, 4};
        const int type = rbLGCType(id.body, id.entity);
        shapeClass = type >= 1 && type <= 4 ? kByType[type] : 0;
        break;
    }
    case kKindShell: shapeClass = ShellClass(rbShType(id.body, id.entity), mask); break;
    case kKindEdge:
    case 17: {
        shapeClass = ShellClass(shellOfEdge(id.entity), mask);
        // Once there is a pick, a further edge must lie in the same body and the same shell as the
        // first one. Setting the class to 0 makes the mask test at the end refuse it.
        if (shapeClass && HasPicks()) {
            const CId first = m_picks.Find(0)->m_element;
            if (first.body != id.body || ShellOfEdge(first.body, first.entity) != ShellOfEdge(id.body, id.entity))
                shapeClass = 0;
        }
        break;
    }
    // A vertex has no shell type of its own, so one of its edges stands in for it.
    case kKindVertex: shapeClass = ShellClass(shellOfEdge(rbVOneEdge(id.body, id.entity)), mask); break;
    default: shapeClass = 0; break;
    }
    if (Failed()) return false;
    return (shapeClass & mask) != 0;
}

// Bit 1 stands for curve type 16, bit 2 for 32 and bit 4 for the rest. Mask 5, for example,
// accepts 16 and 48 but not 32. Kinds other than edge, seam and loop pass untested.
bool CPickArgument::PassesCurveTypeTest(const CId& id) const
{
    const int mask = m_nCurveTypeMask;
    auto byType = [mask](int type) {
        return ((mask & 1) && type == 16) || ((mask & 2) && type == 32) || ((mask & 4) && type != 16 && type != 32);
    };
    bool pass = true;
    if (id.kind == kKindEdge) pass = byType(rbEType(id.body, id.entity));
    else if (id.kind == kKindSeam) pass = byType(rbSType(id.body, id.entity));
    else if (id.kind == kKindLoop) {
        SurfSet set{};
        // A loop is judged by the first surface of its set alone. Without a surface the type is 0,
        // which only bit 4 accepts. The set is freed right after, since nothing but the kind is
        // needed.
        const int type = raLSurfSet(id.body, id.entity, &set) && set.count > 0 ? set.surfaces[0].kind : 0;
        sf_FreeSfset(&set);
        const bool cylinderLike = type == 32 || type == 48 || type == 64;
        pass = ((mask & 1) && type == 16) || ((mask & 2) && cylinderLike) || ((mask & 4) && type != 16 && !cylinderLike);
    }
    if (Failed()) return false;
    return pass;
}

// Swaps the element whose centre lies closest to the pick line into place 0 for pick types 4, 5, 6
// and 13. It does not sort: the former first takes the vacated place and the others stay put.
// m_cursorPoint must be current, because the pick line is built from it.
void CPickArgument::MoveNearestToFront(int type, CIdArray& ids) const
{
    if (type != 4 && type != 5 && type != 6 && type != 13) return;
    if (ids.GetSize() < 2 || !m_pView) return;
    const GLRay ray = ViewFace(m_pView)->GetViewport()->GetPickLine(m_cursorPoint);
    int nearest = -1;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < ids.GetSize(); ++i) {
        CCoord centre;
        // Elements without a centre cannot win but stay in the list. If none has one, nearest
        // remains -1 and the order is kept.
        if (!GetCentre(ids.GetAt(i), centre)) continue;
        const double d = DistanceToLine(centre, ray);
        // The strict comparison leaves a tie with the earlier element, so equally near candidates
        // keep the order the document gave them.
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest > 0) {
        const CId first = ids.GetAt(0);
        ids.ElementAt(0) = ids.GetAt(nearest);
        ids.ElementAt(nearest) = first;
    }
}

int CPickArgument::PickCandidates(const CPoint& cursor)
{
    m_candidates.SetSize(0);
    // Refreshed before the pick, because the filtering ends in MoveNearestToFront, which aims from
    // m_cursorPoint. With an old point the wrong candidate would come first.
    if (m_pView) m_cursorPoint = ViewFace(m_pView)->GetCursorPoint();
    return PickInAperture(GetPickType(), cursor, m_candidates, 0);
}

int CPickArgument::PickCandidatesInRect(const RECT& rect)
{
    m_candidates.SetSize(0);
    if (m_pView) m_cursorPoint = ViewFace(m_pView)->GetCursorPoint();
    return PickInRect(GetPickType(), rect, m_candidates, 0);
}

// ---- chains

bool CPickArgument::IsAdjacentFace(const CId& id) const
{
    // The first face has no neighbour to satisfy. Later ones must be new to the chain and share an
    // edge with the last pick; touching an earlier pick is not enough.
    if (!HasPicks()) return true;
    for (int i = 0; i < m_picks.GetCount(); ++i)
        if (m_picks.Find(i)->m_element.entity == id.entity) return false;
    const CId last = m_picks.Find(m_picks.GetCount() - 1)->m_element;
    int count = 0;
    // The list holds pairs of edge and vertex, so the edges sit at the even places, and count is
    // the number of pairs, not of integers. It must be freed here.
    int* pairs = rbLEdgeVertex(last.body, last.entity, &count);
    if (!pairs) {
        ClearFailure();
        return false;
    }
    bool pass = false;
    for (int i = 0; i < count; ++i) {
        const int edge = pairs[2 * i];
        int l1 = 0, l2 = 0;
        rbELoop(last.body, edge, &l1, &l2);
        // The kernel may name the two loops of the edge in either order, so both are tried.
        if ((l1 == last.entity && l2 == id.entity) || (l1 == id.entity && l2 == last.entity)) {
            const int continuity = raESfCont(last.body, edge);
            if ((dbErrCode & 3) == 2) {
                dbErrCode = 0;
                pass = false;
            } else {
                pass = PassesContinuity(continuity, m_nManualContinuity);
            }
            // The first edge common to both faces decides; further common edges are not looked at,
            // even if their continuity would pass.
            break;
        }
    }
    db_Free(pairs);
    ClearFailure();
    return pass;
}

// Accepts an edge that continues the chain at an open end of the last pick. On success the shared
// vertex is stored in id.sub, where ExtendEdgeSequence later finds its start. The very first edge
// is accepted with sub unchanged.
bool CPickArgument::IsConnectedEdge(CId& id) const
{
    if (!HasPicks()) return true;
    for (int i = 0; i < m_picks.GetCount(); ++i)
        if (m_picks.Find(i)->m_element.entity == id.entity) return false;
    const CId last = m_picks.Find(m_picks.GetCount() - 1)->m_element;
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    rbEVertex(last.body, last.entity, &a1, &a2);
    rbEVertex(id.body, id.entity, &b1, &b2);
    if (Failed()) return false;
    int shared = 0;
    // For a last edge 4-7 and a candidate 7-9 the shared vertex is 7. When both ends coincide, as
    // with 4-7 and 7-4, the second assignment wins and the end vertex of the last edge is taken.
    // Vertex number 0 means nothing shared.
    if (a1 == b1 || a1 == b2) shared = a1;
    if (a2 == b1 || a2 == b2) shared = a2;
    if (!shared) return false;
    // Counts the picks that meet at the shared vertex; the last pick itself always makes one. With
    // picks 4-7 and 7-9, a candidate 7-12 shares 7, which two picks already use, so it is refused
    // as a branch. A candidate 9-12 shares 9, used once, and goes on to the continuity test.
    int users = 0;
    for (int i = 0; i < m_picks.GetCount(); ++i) {
        const CId& pick = m_picks.Find(i)->m_element;
        int v1 = 0, v2 = 0;
        rbEVertex(pick.body, pick.entity, &v1, &v2);
        if (v1 == shared || v2 == shared) ++users;
    }
    if (users > 1) return false;
    const int continuity = raECvCont(id.body, last.entity, shared, id.entity);
    if (Failed()) return false;
    if (!PassesContinuity(continuity, m_nManualContinuity)) return false;
    id.sub = shared;
    return true;
}

// Appends the faces reached from id under the automatic continuity level. It always returns 1,
// because the start face alone is a valid result. list may be m_picks itself, as in
// CompleteLastPick.
int CPickArgument::ExtendFaceSet(const CId& id, CElementRefList& list) const
{
    // The callback reads this global while raLFcset runs, so it has to be set before the call.
    g_chainLevel = m_nAutoContinuity;
    FaceSet set{};
    raLFcset(id.body, id.entity, FaceSetContinuityTest, &set);
    ClearFailure();
    auto item = [&](int loop) {
        CElementRef ref(CId(id.kind, id.model, id.body, loop, 0), m_cursorPoint, m_pDoc);
        ref.m_nPickType = GetPickType();
        ref.m_nSnapFlags = m_nSubKind;
        list.Append(ref);
    };
    // An empty set, after a failed query for example, still yields the face that was picked.
    if (set.count == 0) item(id.entity);
    for (int i = 0; i < set.count; ++i) item(set.loops[i]);
    // The set was allocated by the kernel and is released once the loop numbers have been copied
    // into the items.
    rb_FreeFcset(&set);
    return 1;
}

// Takes the id by value because the connection test writes the shared vertex into it. Returns 0
// with list untouched when the edge does not continue the existing picks, and 1 in the other
// cases.
int CPickArgument::ExtendEdgeSequence(CId id, CElementRefList& list) const
{
    if (HasPicks() && !IsConnectedEdge(id)) return 0;
    g_chainLevel = m_nAutoContinuity;
    // The sequence starts from the vertex shared with the last pick. When there is none, as for
    // the first edge of a chain, the edge's own first vertex is used.
    int start = id.sub;
    if (!start) {
        int v2 = 0;
        rbEVertex(id.body, id.entity, &start, &v2);
    }
    EdgeSeq sequence{};
    raEEdseq(id.body, id.entity, start, EdgeSequenceContinuityTest, &sequence);
    ClearFailure();
    auto item = [&](int edge, int vertex) {
        CElementRef ref(CId(id.kind, id.model, id.body, edge, vertex), m_cursorPoint, m_pDoc);
        ref.m_nPickType = GetPickType();
        ref.m_nSnapFlags = m_nSubKind;
        list.Append(ref);
    };
    if (sequence.count == 0) item(id.entity, id.sub);
    for (int i = 0; i < sequence.count; ++i) {
        const int edge = sequence.pairs[2 * i];
        const int listed = sequence.pairs[2 * i + 1];
        int v1 = 0, v2 = 0;
        rbEVertex(id.body, edge, &v1, &v2);
        // The item stores the end opposite to the one listed with the edge: for an edge 4-7 listed
        // with 7 it keeps 4.
        item(edge, v1 == listed ? v2 : v1);
    }
    rb_FreeEdseq(&sequence);
    ClearFailure();
    return 1;
}

// ---- snaps of one element

const CSite* CPickArgument::SiteOf(const CId& id) const
{
    // Only frames can be shown as sites, and the frame number is in id.body. The cast yields null
    // when the display element found is of another class, so callers must test the result.
    if (id.kind != kKindFrame || !m_pDoc || !DocumentFace(m_pDoc)->GetDisplayList()) return nullptr;
    return dynamic_cast<const CSite*>(DocumentFace(m_pDoc)->GetDisplayList()->FindElement(kKindFrame, id.body, 0));
}

// Returns 1 and writes point only when a centre was found and no query failed; otherwise point
// keeps its value, and callers rely on that to stay at the cursor position.
int CPickArgument::GetCentre(const CId& id, CCoord& point) const
{
    double p[3] = {};
    int found = 0;
    switch (id.kind) {
    case kKindFrame: {
        dbMatrix frame = {};
        dbMatrix toCurrent = {};
        rbFMatrix(id.body, frame, nullptr);
        rbFMatrix(rbFCurrent(), nullptr, toCurrent);
        // The origin is in entries 12 to 14 of the frame's matrix. It is then carried over with
        // the current frame's second matrix, so that the result is in current-frame coordinates.
        const double origin[3] = {frame[12], frame[13], frame[14]};
        clTransPoint(toCurrent, origin, p);
        found = 1;
        break;
    }
    case kKindBody:
        // The comma joins the query and the flag into one statement, so both depend on the status
        // test. The same form is used in the cases below.
        if (rbBInStatus(id.body) == 1) raBCenter(id.body, p), found = 1;
        break;
    case kKindLoop:
    case 16:
    case 18:
        if (rbLStatus(id.body, id.entity) == 1) raLSfCenter(id.body, id.entity, p), found = 1;
        break;
    case kKindEdge:
    case 17:
    case kKindSeam: {
        dbCurve curve;
        if (CurveOf(id, curve)) {
            // Curve kind 32 supplies its point through cvFNPoint. Other edges use the position at
            // parameter 0.5, while a seam of another kind has no centre and yields 0.
            if (curve.kind == 32) cvFNPoint(&curve, 0, p), found = 1;
            else if (id.kind != kKindSeam) raEParamPosition(id.body, id.entity, 0.5, p), found = 1;
            cv_FreeCurve(&curve);
        }
        break;
    }
    case kKindVertex:
        if (rbVStatus(id.body, id.entity) == 1) rbVPosition(id.body, id.entity, p), found = 1;
        break;
    case kKindGuidePoint:
        if (rbPStatus(id.body, id.entity) == 1) rbPPosition(id.body, id.entity, p), found = 1;
        break;
    case kKindShell:
        if (rbLStatus(id.body, id.entity) == 1) raShCenter(id.body, id.entity, p), found = 1;
        break;
    default: break;
    }
    if (Failed()) return 0;
    if (found) point = CCoord(p[0], p[1], p[2]);
    return found;
}

// Cuts the element with the pick line through reference and keeps the cut nearest to reference, so
// of several hits the one closest to the pointer's model point wins. If nothing is hit, point is
// left as it came in.
int CPickArgument::PointOnElement(CId& id, CCoord& point, const CCoord& reference) const
{
    if (!m_pView) return 0;
    const GLRay ray = ViewFace(m_pView)->GetViewport()->GetPickLine(reference);
    if (id.kind == kKindFrame) {
        // A frame always succeeds. The point falls back to reference when no site is displayed or
        // the line runs parallel to its plane. This branch returns before the ray curve is
        // allocated, so there is nothing to free.
        point = reference;
        if (const CSite* site = SiteOf(id)) RayOnSitePlane(*site, ray, point);
        return 1;
    }
    dbCurve rayCurve{};
    RayCurve(ray, rayCurve);
    int found = 0;
    double best = std::numeric_limits<double>::max();
    auto consider = [&](const double p[3]) {
        const CCoord candidate(p[0], p[1], p[2]);
        const double d = Distance(candidate, reference);
        if (d < best) {
            best = d;
            point = candidate;
            found = 1;
        }
    };
    if (id.kind == kKindLoop || id.kind == kKindShell || id.kind == 16 || id.kind == 18) {
        SurfSet set{};
        if (raLSurfSet(id.body, id.entity, &set)) {
            // A loop or shell may lie on several surfaces, and the hits on each compete in
            // consider. The parameters in tc belong to the ray, so the points are evaluated on the
            // ray curve.
            for (int s = 0; s < set.count; ++s) {
                ParamList tc{}, ts{};
                const int result = crCurveSurf(&rayCurve, &set.surfaces[s], &tc, &ts, 0);
                if (result == 1 || result == 2) {
                    for (int i = 0; i < tc.count; ++i) {
                        double p[3];
                        cvPosition(&rayCurve, tc.params[i], p);
                        consider(p);
                    }
                }
                cr_FreeCvParam(&tc);
                cr_FreeSfParam(&ts);
            }
        }
        sf_FreeSfset(&set);
    } else if (id.kind == kKindEdge || id.kind == kKindSeam || id.kind == 17) {
        dbCurve curve;
        if (CurveOf(id, curve)) {
            ParamList ta{}, tb{};
            const int result = crCurveCurve(&curve, &rayCurve, &ta, &tb, 0);
            // Only results 1 and 6 are read as lists of crossings. The parameters in ta belong to
            // the element's curve, so the points are evaluated there and not on the ray.
            if (result == 1 || result == 6) {
                for (int i = 0; i < ta.count; ++i) {
                    double p[3];
                    cvPosition(&curve, ta.params[i], p);
                    consider(p);
                }
            }
            // A line of sight seldom meets a curve in space exactly. In that case the point of
            // closest approach is offered, taken on the element's side, so that picking slightly
            // beside an edge still lands on it.
            if (!found) {
                double d = 0, p1[3], p2[3];
                if (cvDistCurve(&curve, &rayCurve, &d, p1, p2)) consider(p1);
            }
            cr_FreeCvParam(&ta);
            cr_FreeCvParam(&tb);
            cv_FreeCurve(&curve);
        }
    }
    cv_FreeCurve(&rayCurve);
    ClearFailure();
    return found;
}

// point is both input and output: it comes in as the place to measure from and leaves as the
// position of the nearest vertex. It is unchanged when the result is 0.
int CPickArgument::NearestVertex(CId& id, CCoord& point) const
{
    if (const CSite* site = SiteOf(id)) {
        if (site->NearestIndex(point) < 0) return 0;
        // The unsnapped point must be stored before the next line overwrites it. SnapItem reads it
        // back from the id's hit to work out the offset.
        id.SetHitPoint(point);
        point = site->SnapPoint(point);
        return 1;
    }
    int best = 0;
    double bestDistance = std::numeric_limits<double>::max();
    // On equal distances a loop keeps the vertex listed first, while an edge prefers its second
    // end: a point halfway along an edge 4-7 snaps to 7.
    auto consider = [&](int vertex, bool laterWinsTie) {
        double p[3];
        rbVPosition(id.body, vertex, p);
        const CCoord position(p[0], p[1], p[2]);
        const double d = Distance(position, point);
        if (d < bestDistance || (laterWinsTie && d == bestDistance)) {
            bestDistance = d;
            best = vertex;
        }
    };
    if (id.kind == kKindLoop || id.kind == 18) {
        int count = 0;
        int* pairs = rbLEdgeVertex(id.body, id.entity, &count);
        for (int i = 0; pairs && i < count; ++i) consider(pairs[2 * i + 1], false);
        if (pairs) db_Free(pairs);
    } else if (id.kind == kKindEdge || id.kind == 17) {
        int v1 = 0, v2 = 0;
        rbEVertex(id.body, id.entity, &v1, &v2);
        consider(v1, false);
        consider(v2, true);
    }
    // Vertex number 0 marks that nothing was considered, which is also the outcome for kinds other
    // than loop and edge and for loops without a vertex list.
    if (Failed() || !best) return 0;
    double p[3];
    rbVPosition(id.body, best, p);
    point = CCoord(p[0], p[1], p[2]);
    // Remembers which vertex was taken, so the id names it along with the edge or loop.
    id.sub = best;
    return 1;
}

int CPickArgument::SnapElement(unsigned mode, CId& id, CCoord& point, const CCoord& reference) const
{
    int found = 0;
    if (mode == kTriedOnElement) {
        found = PointOnElement(id, point, reference);
    } else if (mode == kTriedCentre) {
        found = GetCentre(id, point);
    } else if (mode == kTriedEndVertex) {
        point = reference;
        // The result is ignored on purpose. If the line of sight meets the element, the vertex
        // nearest to that spot is sought; if not, point is still reference and the search starts
        // from there.
        PointOnElement(id, point, reference);
        found = NearestVertex(id, point);
    }
    ClearFailure();
    return found;
}

// Tries the candidate pairs in list order and stops at the first pair that crosses. Both ids are
// written only on success, the earlier candidate as m_element and the later as m_second.
int CPickArgument::IntersectCurves(const CIdArray& candidates, CElementRef& item) const
{
    for (int i = 0; i < candidates.GetSize(); ++i) {
        for (int j = i + 1; j < candidates.GetSize(); ++j) {
            const CId a = candidates.GetAt(i);
            const CId b = candidates.GetAt(j);
            dbCurve ca, cb;
            if (!CurveOf(a, ca)) continue;
            // CurveOf has already released cb when it fails, so only ca is left to free before
            // going on.
            if (!CurveOf(b, cb)) {
                cv_FreeCurve(&ca);
                continue;
            }
            ParamList ta{}, tb{};
            // Bit 1 tells the kernel that the first curve comes from an edge, bit 2 the second;
            // seams leave their bit clear. An edge paired with a seam gives 1, two edges give 3.
            const int mode = (a.kind == kKindEdge ? 1 : 0) | (b.kind == kKindEdge ? 2 : 0);
            const int result = crCurveCurve(&ca, &cb, &ta, &tb, mode);
            int found = 0;
            if (result == 1) {
                double bestDistance = std::numeric_limits<double>::max();
                for (int k = 0; k < ta.count; ++k) {
                    double p[3];
                    cvPosition(&ca, ta.params[k], p);
                    const CCoord point(p[0], p[1], p[2]);
                    const double d = Distance(point, item.m_position);
                    if (d < bestDistance) {
                        bestDistance = d;
                        item.m_position = point;
                        found = 1;
                    }
                }
            }
            cr_FreeCvParam(&ta);
            cr_FreeCvParam(&tb);
            cv_FreeCurve(&ca);
            cv_FreeCurve(&cb);
            ClearFailure();
            if (found) {
                item.m_element = a;
                item.m_second = b;
                return 1;
            }
        }
    }
    return 0;
}

// Tries the snaps the filter allows, in a fixed order, and stops at the first that succeeds. On
// failure the position stays as it was, and callers keep using it.
int CPickArgument::SnapItem(CElementRef& item)
{
    const int filter = m_nFilter;
    // Kept apart from item.m_position so that each attempt starts from the original cursor
    // position rather than from a half-finished result.
    const CCoord reference = item.m_position;
    auto attempt = [&](int bit, unsigned mode) {
        if (!(filter & bit)) return false;
        // Set before the attempt, so the flags record what was tried and not only what succeeded.
        // If the on-element snap fails and the centre works, both bits are present.
        item.m_nSnapFlags |= int(mode);
        CCoord point = reference;
        if (!SnapElement(mode, item.m_element, point, reference)) return false;
        item.m_position = point;
        return true;
    };
    switch (item.m_element.kind) {
    case kKindLoop:
        return attempt(0x100, kTriedOnElement) || attempt(0x400, kTriedCentre) || attempt(0x200, kTriedEndVertex);
    case kKindEdge:
    case kKindSeam:
        // An intersection takes two curves, so it is tried only with more than one candidate. It
        // goes before the single-curve snaps, which would nearly always succeed first and hide it.
        if ((filter & 0x8) && m_candidates.GetSize() > 1) {
            item.m_nSnapFlags |= int(kTriedIntersection);
            if (IntersectCurves(m_candidates, item)) return 1;
        }
        return attempt(0x10, kTriedOnElement) || attempt(0x40, kTriedCentre) || attempt(0x20, kTriedEndVertex);
    case kKindBody:
    case kKindVertex:
    case kKindGuidePoint:
    case kKindShell: {
        CCoord point;
        if (!GetCentre(item.m_element, point)) return 0;
        item.m_position = point;
        return 1;
    }
    default: {
        item.m_nSnapFlags |= int(kTriedEndVertex);
        CCoord point = reference;
        if (SnapElement(kTriedEndVertex, item.m_element, point, reference)) {
            item.m_position = point;
            // The frame's origin and the vector to the site point, which its text adds.
            if (const CSite* site = SiteOf(item.m_element); site && item.m_element.hit) {
                // Works on a copy, so the hit point stored in the id stays as NearestVertex left
                // it.
                CCoord origin = *item.m_element.hit;
                item.m_offset = site->GetPointVector(origin);
                item.m_position = origin;
            }
            return 1;
        }
        if (!GetCentre(item.m_element, point)) return 0;
        item.m_position = point;
        return 1;
    }
    }
}

// ---- point snaps

int CPickArgument::SnapToType(int type, const CPoint& cursor, CElementRef& item)
{
    // m_candidates is left holding the hits of this type. IntersectCurves reads them during
    // SnapItem, and Pick uses them afterwards to decide whether to offer a choice.
    m_candidates.SetSize(0);
    if (!PickInAperture(type, cursor, m_candidates, 0)) return 0;
    item.m_element = m_candidates.GetAt(0);
    item.m_position = m_cursorPoint;
    item.m_nPickType = type;
    // The result is not checked: a picked element counts even when no snap applies, and the item
    // then keeps the cursor position.
    SnapItem(item);
    return 1;
}

// Looks for an element first, then the grid, then falls back to the free point. Returns 0 only
// when no element was hit, the grid bit is off and bit 0x1 forbids free points.
int CPickArgument::SnapPoint(const CPoint& cursor, CElementRef& item)
{
    if (m_pView) m_cursorPoint = ViewFace(m_pView)->GetCursorPoint();
    item = CElementRef(m_cursorPoint, m_pDoc);
    item.m_nPickType = GetPickType();
    const int f = m_nFilter;
    bool accepted = false;
    if (!(f & 0x1)) {
        item.m_nSnapFlags = kSnapFree;
        accepted = true;
    }
    const bool vertexBits = (f & (0x200 | 0x20)) != 0;
    struct Rule {
        bool on;
        int type;
    };
    const bool elementSnaps = (f & kElementSnapBits) != 0;
    // With both bits set, one combined pick of type 18 replaces the separate types 7 and 15. Edges
    // and seams then land in the same candidate list, which lets SnapItem intersect an edge with a
    // seam.
    const bool edgesAndSeams = (f & 0x100000) && (f & 0x400000);
    // The order of the entries is the priority: types 8 and 16 come before curves, and curves
    // before types 6, 5 and 4. A filter of 0x500008 switches on type 18 alone, since 0x8 is an
    // element snap and both 0x100000 and 0x400000 are set.
    const Rule rules[] = {
        {(f & 0x200000) || vertexBits, 8},
        {(f & 0x800000) || vertexBits, 16},
        {(f & 0x10000) || (f & 0x4), 3},
        {elementSnaps && edgesAndSeams, 18},
        {elementSnaps && !edgesAndSeams && (f & 0x100000), 7},
        {elementSnaps && !edgesAndSeams && (f & 0x400000), 15},
        {elementSnaps && (f & 0x80000), 6},
        {elementSnaps && (f & 0x40000), 5},
        {elementSnaps && (f & 0x20000), 4},
    };
    for (const Rule& rule : rules) {
        if (!rule.on) continue;
        // A fresh item for each rule, so a rule that finds nothing leaves no traces in the result.
        CElementRef snapped(m_cursorPoint, m_pDoc);
        if (SnapToType(rule.type, cursor, snapped)) {
            item = snapped;
            return 1;
        }
    }
    item.m_element = CId();
    item.m_second = CId();
    if (f & 0x2) {
        CGrid grid = m_pView ? ViewFace(m_pView)->GetGrid() : CGrid();
        // The grid takes precedence over the free point: if both are allowed, the item is rounded
        // and marked as a grid snap.
        item.m_position = SnapToGrid(m_cursorPoint, grid.m_dSpacingX, grid.m_dSpacingY);
        item.m_nSnapFlags = kSnapGrid;
        return 1;
    }
    return accepted ? 1 : 0;
}

int CPickArgument::SnapCurvePoint(const CPoint& cursor, CElementRef& item)
{
    if (m_pView) m_cursorPoint = ViewFace(m_pView)->GetCursorPoint();
    item = CElementRef(m_cursorPoint, m_pDoc);
    item.m_nPickType = GetPickType();
    item.m_nSnapFlags = m_nSubKind;
    const int f = m_nFilter;
    bool accepted = false;
    if (!(f & 0x1)) {
        item.m_nSnapFlags = kSnapFree;
        accepted = true;
    }
    // Either vertex bit, 0x200 or 0x20, is enough. Vertices come before curves, because a vertex
    // at the end of an edge would otherwise be covered by the edge's own hit.
    if (f & 0x220) {
        for (int type : {8, 16}) {
            m_candidates.SetSize(0);
            if (PickInAperture(type, cursor, m_candidates, 0)) {
                CCoord point;
                item.m_element = m_candidates.GetAt(0);
                if (GetCentre(item.m_element, point)) item.m_position = point;
                item.m_nPickType = type;
                item.m_nSnapFlags = kSnapVertex;
                return 1;
            }
        }
    }
    m_candidates.SetSize(0);
    if (PickInAperture(18, cursor, m_candidates, 0)) {
        // Tried before the snaps to a single curve, as in SnapItem. If no pair crosses, the first
        // candidate is used on its own below.
        if ((f & 0x8) && m_candidates.GetSize() >= 2 && IntersectCurves(m_candidates, item)) {
            item.m_nSnapFlags = kSnapIntersection;
            return 1;
        }
        CId id = m_candidates.GetAt(0);
        CCoord point = m_cursorPoint;
        if ((f & 0x110) && PointOnElement(id, point, m_cursorPoint)) {
            item.m_element = id;
            item.m_position = point;
            // Bits 0x1000 and 0x2000 only change how the point is marked, not where it lies. Both
            // together are tested first, since either single test would also match that case.
            item.m_nSnapFlags = (f & 0x1000) && (f & 0x2000) ? kSnapLetterA
                                : (f & 0x1000)                ? kSnapLetterT
                                : (f & 0x2000)                ? kSnapLetterP
                                                              : kSnapOnCurve;
            return 1;
        }
        if ((f & 0x440) && GetCentre(id, point)) {
            item.m_element = id;
            item.m_position = point;
            item.m_nSnapFlags = kSnapCentre;
            return 1;
        }
    }
    // Reached when no vertex or curve gave a point. The element is emptied, because a grid point
    // belongs to none.
    if (f & 0x2) {
        CGrid grid = m_pView ? ViewFace(m_pView)->GetGrid() : CGrid();
        item.m_element = CId();
        item.m_position = SnapToGrid(m_cursorPoint, grid.m_dSpacingX, grid.m_dSpacingY);
        item.m_nSnapFlags = kSnapGrid;
        return 1;
    }
    return accepted ? 1 : 0;
}

// ---- preview

namespace {

// Selects (or deselects) each item's element, and its second, in the document whose model holds it.
void MarkPreviewItems(const CElementRefList& list, CModelerDoc* fallback, bool select)
{
    const CCommandHost* host = GetCommandHost();
    for (int i = 0; i < list.GetCount(); ++i) {
        const CElementRef* item = list.Find(i);
        // Free and grid points carry no element, so there is nothing to mark for them.
        if (!item->m_element.kind) continue;
        // Elements may come from another model than the one of the current document, so the owner
        // is looked up for each item; fallback serves when there is no host or no owner.
        CModelerDoc* owner = host ? host->FindModelDocument(item->m_element.model) : nullptr;
        ICommandDocument* document = DocumentFace(owner ? owner : fallback);
        if (!document) continue;
        CIdArray ids;
        ids.ElementAt(0) = item->m_element;
        if (item->m_second.kind) ids.ElementAt(1) = item->m_second;
        if (select) document->SelectElements(ids);
        else document->DeselectElements(&ids);
    }
}

}  // namespace

void CPickArgument::ShowPreview(CElementRefList& list)
{
    MarkPreviewItems(list, m_pDoc, true);
    m_bPreview = 1;
}

void CPickArgument::HidePreview(CElementRefList& list)
{
    MarkPreviewItems(list, m_pDoc, false);
    list.Clear();
    m_bPreview = 0;
}

// Builds the new preview, compares it with the previous one and touches the display only when they
// differ, so that moving the pointer over the same element does not redraw the views. Returns
// whether a preview is now present.
int CPickArgument::UpdatePreview(const CPoint& cursor)
{
    CElementRefList old(m_preview);
    m_preview.Clear();
    m_bPreview = 0;
    const int type = GetPickType();
    bool changed = false;
    // The model test keeps the kernel queries below from running while another model is current.
    // If any condition fails, the new list stays empty and the old preview is taken down.
    if (m_bNavigator && m_nSavedForm && type && m_pDoc && rbMCurrent() == DocumentFace(m_pDoc)->GetKernelModel()) {
        CElementRef item(m_pDoc);
        int found = 0;
        if (m_nSavedForm == kFormPoint) {
            found = SnapPoint(cursor, item);
        } else if (m_nSavedForm == kFormCurvePoint) {
            found = SnapCurvePoint(cursor, item);
        } else if (PickCandidates(cursor)) {
            item = CElementRef(m_candidates.GetAt(0), m_cursorPoint, m_pDoc);
            item.m_nPickType = type;
            item.m_nSnapFlags = m_nSubKind;
            found = 1;
            if (m_nSavedForm == kFormPlane) SnapItem(item);
            if (m_nSavedForm == kFormEdgeChain && m_bEdgeAuto) {
                found = ExtendEdgeSequence(item.m_element, m_preview);
                // The chain has already been written into m_preview. The item is emptied so that
                // the append below does not add the start element a second time.
                item = CElementRef();
            } else if (m_nSavedForm == kFormFaceChain && m_bLoopAuto) {
                ExtendFaceSet(item.m_element, m_preview);
                item = CElementRef();
            }
        }
        // An item without an element is still worth showing if it carries a snap flag, as grid and
        // free points do.
        if (found && (item.m_element.kind || item.m_nSnapFlags)) m_preview.Append(item);
        if (found && m_preview.GetCount()) m_bPreview = 1;
    }
    if (m_bPreview) {
        if (m_preview != old) {
            // The old marks go first. In the reverse order an element contained in both lists
            // would be selected and then deselected again. HidePreview also resets m_bPreview,
            // which ShowPreview then sets.
            HidePreview(old);
            CElementRefList shown(m_preview);
            ShowPreview(shown);
            changed = true;
        } else {
            const CElementRef* first = m_preview.Find(0);
            if (first && first->m_element.kind == kKindFrame && first->m_element.body == 1) old.ReplaceEqual(*first);
            m_bPreview = 1;
        }
    } else if (old.GetCount()) {
        HidePreview(old);
        changed = true;
    }
    if (dbErrCode & 2) dbErrCode = 0;
    if (changed) RedrawViews();
    return m_bPreview;
}

// Turns the preview into picks, or in removal mode takes the matching picks out again. The return
// value says that a preview was there, not that the picks changed.
int CPickArgument::CommitPreview()
{
    if (!m_bPreview) return 0;
    if (m_nRemovalMode) {
        CIdArray removed;
        for (int i = 0; i < m_preview.GetCount(); ++i) {
            const int index = m_picks.IndexOf(*m_preview.Find(i));
            if (index < 0) continue;
            // The stored element is copied before RemoveAt, because the entry is gone afterwards.
            removed.ElementAt(removed.GetSize()) = m_picks.Find(index)->m_element;
            m_picks.RemoveAt(index);
        }
        if (removed.GetSize() && m_pDoc) DocumentFace(m_pDoc)->UnhighlightElements(&removed);
    } else {
        for (int i = 0; i < m_preview.GetCount(); ++i) {
            const CElementRef& item = *m_preview.Find(i);
            // Kinds that form a set hold each pick once; the others accept repeats.
            if (IsSetKind() && m_picks.IndexOf(item) >= 0) continue;
            m_picks.Append(item);
        }
    }
    return m_bPreview;
}

// ---- clicks

CId CPickArgument::GetCurrentCandidate() const
{
    // An index past the end gives an empty id, so callers can ask at any time, even with no
    // candidates.
    return m_nCandidate < m_candidates.GetSize() ? m_candidates.GetAt(m_nCandidate) : CId();
}

// Returns the number of picks added or, in removal mode, taken out. A positive count therefore
// does not tell which, and Pick looks at m_nRemovalMode as well. The display is updated once for
// the whole batch.
int CPickArgument::AddPicks(const CIdArray& ids)
{
    int count = 0;
    if (m_nRemovalMode) {
        CIdArray removed;
        for (int i = 0; i < ids.GetSize(); ++i) {
            CElementRef item(ids.GetAt(i), m_cursorPoint, m_pDoc);
            item.m_nPickType = GetPickType();
            item.m_nSnapFlags = m_nSubKind;
            const int index = m_picks.IndexOf(item);
            if (index < 0) continue;
            m_picks.RemoveAt(index);
            removed.ElementAt(removed.GetSize()) = ids.GetAt(i);
            ++count;
        }
        if (removed.GetSize() && m_pDoc) DocumentFace(m_pDoc)->UnhighlightElements(&removed);
        return count;
    }
    CIdArray added;
    for (int i = 0; i < ids.GetSize(); ++i) {
        CElementRef item(ids.GetAt(i), m_cursorPoint, m_pDoc);
        item.m_nPickType = GetPickType();
        item.m_nSnapFlags = m_nSubKind;
        if (IsSetKind() && m_picks.IndexOf(item) >= 0) continue;
        m_picks.Append(item);
        added.ElementAt(added.GetSize()) = ids.GetAt(i);
        ++count;
    }
    if (added.GetSize() && m_pDoc) DocumentFace(m_pDoc)->HighlightElements(added);
    return count;
}

void CPickArgument::MarkPoint(const CElementRef& item)
{
    if (!m_pDoc) return;
    const CCoord point = item.GetValue();
    DocumentFace(m_pDoc)->AddTempPoints(1, &point);
}

void CPickArgument::RedrawViews()
{
    if (m_pDoc) DocumentFace(m_pDoc)->RedrawViews();
}

void CPickArgument::CompleteLastPick()
{
    CElementRef* last = m_picks.Find(m_picks.GetCount() - 1);
    if (!last) return;
    // Works on a copy, since the chain branches below remove the stored entry that last points to.
    CElementRef item = *last;
    if (m_nForm == kFormPoint) {
        SnapItem(item);
        MarkPoint(item);
    } else if (m_nForm == kFormPlane) {
        SnapItem(item);
    } else {
        item.m_position = m_cursorPoint;
    }
    if (m_nKind == kEdgeChainKind && m_bEdgeAuto) {
        // The pick must leave the list before the chain is built: IsConnectedEdge refuses an edge
        // that is already among the picks and compares with the last one, which has to be the pick
        // before this one. ExtendEdgeSequence then appends the start edge together with the rest.
        m_picks.RemoveAt(m_picks.GetCount() - 1);
        ExtendEdgeSequence(item.m_element, m_picks);
        ShowPicks();
    } else if (m_nKind == kFaceChainKind && m_bLoopAuto) {
        m_picks.RemoveAt(m_picks.GetCount() - 1);
        ExtendFaceSet(item.m_element, m_picks);
        ShowPicks();
    } else {
        *last = item;
    }
}

// Action 2 picks or accepts; during a choice, 1 steps to the next candidate and 0 gives up. The
// first call with several hits opens the choice and later calls are handled by the m_bChoosing
// branch until it closes.
int CPickArgument::Pick(const CPoint& cursor, int action, int keepFirst)
{
    if (!HasFormAndType()) return 0;
    if (m_bChoosing) {
        // With three candidates, action 1 moves from 0 to 1 and then to 2; a third one finds the
        // index at the last place and ends the choice without a pick.
        if (action == 0 || (action == 1 && m_nCandidate >= m_candidates.GetSize() - 1)) {
            if (m_pDoc) DocumentFace(m_pDoc)->DeselectElements();
            m_bChoosing = 0;
            RedrawViews();
            return 0;
        }
        if (action == 1) {
            // Only the candidate being passed over loses its mark, so the ones still on offer stay
            // selected.
            if (m_pDoc) DocumentFace(m_pDoc)->DeselectElement(m_candidates.GetAt(m_nCandidate));
            ++m_nCandidate;
            RedrawViews();
            return 1;
        }
        if (m_pDoc) DocumentFace(m_pDoc)->DeselectElements();
        m_bChoosing = 0;
        CIdArray chosen;
        chosen.ElementAt(0) = m_candidates.GetAt(m_nCandidate);
        const int added = AddPicks(chosen);
        int result = 0;
        // The last pick is completed only when one was really added. In removal mode, or for a
        // repeat in a set, the end of m_picks would be some older pick.
        if (!m_nRemovalMode && added) {
            CompleteLastPick();
            result = 1;
        }
        RedrawViews();
        return result;
    }
    if (action != 2) return 0;
    // Returns 1 although nothing has been added yet; m_bChoosing tells this state from a finished
    // pick.
    auto enterChoice = [&]() {
        m_bChoosing = 1;
        m_nCandidate = 0;
        if (m_pDoc) DocumentFace(m_pDoc)->SelectElements(m_candidates);
        RedrawViews();
        return 1;
    };
    if (m_nForm == kFormPoint) {
        CElementRef item(m_pDoc);
        // SnapPoint empties the list only when it tries an element type. Without this line a grid
        // or free point could be taken together with candidates of an earlier pick.
        m_candidates.SetSize(0);
        if (!SnapPoint(cursor, item)) return 0;
        if (m_candidates.GetSize() > 1 && !keepFirst && item.m_element.kind) return enterChoice();
        // With keepFirst set the rest is dropped, so that the highlighting below marks only the
        // element the point was snapped to.
        if (m_candidates.GetSize() > 1) m_candidates.SetSize(1);
        if (!item.m_element.kind) item.m_nPickType = GetPickType();
        MarkPoint(item);
        if (m_candidates.GetSize() && m_pDoc) DocumentFace(m_pDoc)->HighlightElements(m_candidates);
        m_picks.Append(item);
        RedrawViews();
        return 1;
    }
    if (m_nForm == kFormCurvePoint) {
        CElementRef item(m_pDoc);
        if (!SnapCurvePoint(cursor, item)) return 0;
        if (m_pDoc) {
            CIdArray marked;
            // A point at an intersection lies on two curves, and both are highlighted. This form
            // never opens a choice.
            if (item.m_element.kind) marked.ElementAt(marked.GetSize()) = item.m_element;
            if (item.m_second.kind) marked.ElementAt(marked.GetSize()) = item.m_second;
            if (marked.GetSize()) DocumentFace(m_pDoc)->HighlightElements(marked);
        }
        MarkPoint(item);
        m_picks.Append(item);
        RedrawViews();
        return 1;
    }
    if (!PickCandidates(cursor)) return 0;
    if (m_candidates.GetSize() > 1 && !keepFirst) return enterChoice();
    CIdArray first;
    first.ElementAt(0) = m_candidates.GetAt(0);
    const int added = AddPicks(first);
    // A removal or a refused repeat has already been dealt with in AddPicks; it reports 0 because
    // there is no new pick to complete.
    if (m_nRemovalMode || !added) {
        RedrawViews();
        return 0;
    }
    CompleteLastPick();
    RedrawViews();
    return 1;
}

// Takes each element that passes the tests, without offering a choice and without
// CompleteLastPick, so no snapping or chain extension follows. The picks carry the cursor point as
// their position, and the result is the number added or removed.
int CPickArgument::PickInWindow(const RECT& rect)
{
    if (!HasFormAndType()) return 0;
    if (!PickCandidatesInRect(rect)) return 0;
    const int count = AddPicks(m_candidates);
    RedrawViews();
    return count;
}
