/*
 * Finds the shortest distance between two picked elements by trying every pairing of their faces
 * or edges and keeping the best in a Nearest. NextStep fills two records of the same kind; when
 * both are given, Advance runs Execute, which breaks bodies and shells down into faces or edges
 * and passes each pair to FacesApart, EdgesApart or EdgeFromFace. Those helpers free the kernel
 * geometry they fetch and clear dbErrCode after a failure, so one bad pair does not spoil the
 * next. The two closest points are marked in the view while the result is shown.
 */
#include "MinimumDistanceCommand.h"

#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kBodyKind = 0x10000003;
constexpr int kShellKind = 0x10000004;
constexpr int kFaceKind = 0x10000005;
constexpr int kEdgeKind = 0x10000006;
constexpr int kShellMode = 2;
constexpr int kFaceMode = 4;
constexpr int kEdgeMode = 8;
constexpr int kAllModes = 15;
constexpr int kLoopHolder = 3;
constexpr int kMarkerGroup = 768;
constexpr int kWaitCursor = 3;
constexpr int kNormalCursor = 0;
constexpr int kSameElement = 22112;

// The nearest pair found so far, starting from an upper bound.
struct Nearest {
    // Has to be set to an upper bound before the first Offer: left at 0, it would turn every
    // distance away.
    double distance = 0.0;
    double first[3] = {};
    double second[3] = {};
    // Tells a real result from the starting bound, which has no points belonging to it.
    bool found = false;

    // Takes a distance the kit gave, unless the call failed.
    void Offer(double d, const double p[3], const double q[3])
    {
        // A failed pair is skipped and its error cleared, so that the next pair is judged on its
        // own.
        if (dbErrCode & 2) {
            dbErrCode = 0;
            return;
        }
        // On a tie the earlier pair stays: of the distances 8, 5 and 5, the points of the second
        // are kept.
        if (d >= distance) return;
        distance = d;
        for (int i = 0; i < 3; ++i) first[i] = p[i], second[i] = q[i];
        found = true;
    }
};

// The diagonal of the box round every body in use.
double UpperBound()
{
    const int model = rbMCurrent();
    double all[6] = {};
    bool any = false;
    for (int body = 1; body <= rbMBodyNumber(model); ++body) {
        // Body numbers run from 1 and may include ones not in use, which have no part in the box.
        if (!rbBInStatus(body)) continue;
        double box[6] = {};
        raBBoundBox(body, box);
        for (int i = 0; i < 3; ++i) {
            // The first box is taken as it is; merging it with the zeros in all would pull the
            // origin in, so a body from x = 10 to 20 would give a box from 0 to 20.
            all[i] = any ? std::min(all[i], box[i]) : box[i];
            all[i + 3] = any ? std::max(all[i + 3], box[i + 3]) : box[i + 3];
        }
        any = true;
    }
    // The low corner is in the first three values, the high corner in the last three. Flat boxes
    // (0,0,0)-(1,1,0) and (2,2,0)-(3,4,0) join to (0,0,0)-(3,4,0), a diagonal of 5.
    return clDistPoint(all, all + 3);
}

// The surfaces of a face, moved behind it by its joint; false for a face without surfaces.
bool FaceSurfaces(int body, int loop, SurfSet& set)
{
    // On true the caller owns the set and must free it with sf_FreeSfset; on false it has been
    // freed here already.
    set = SurfSet{};
    if (!raLSurfSet(body, loop, &set) || set.count == 0) {
        dbErrCode = 0;
        sf_FreeSfset(&set);
        return false;
    }
    double joint = 0.0;
    // The joint counts only when the attribute exists and its value could be read; otherwise the
    // surfaces stay where they are.
    if (atIsName(body, loop, kLoopHolder, "JOINT") == 1 &&
        atGet(body, loop, kLoopHolder, "JOINT", sizeof joint, &joint) > 0) {
        double normal[3] = {};
        rbLNormal(body, loop, normal);
        // The shift runs against the face normal: a normal of (0,0,1) and a joint of 0.2 move the
        // surfaces by (0,0,-0.2).
        const double shift[3] = {-normal[0] * joint, -normal[1] * joint, -normal[2] * joint};
        for (int i = 0; i < set.count; ++i) sfMove(&set.surfaces[i], shift);
    }
    // A face without a joint leaves the lookup's error behind; the distances judge only their own.
    dbErrCode = 0;
    return true;
}

void FacesApart(int body1, int loop1, int body2, int loop2, Nearest& nearest)
{
    SurfSet first, second;
    if (!FaceSurfaces(body1, loop1, first)) return;
    // The second set is freed only inside this branch, because FaceSurfaces cleans up after itself
    // when it fails; the first is freed either way.
    if (FaceSurfaces(body2, loop2, second)) {
        for (int i = 0; i < first.count; ++i)
            for (int j = 0; j < second.count; ++j) {
                double p[3] = {}, q[3] = {};
                const double d = sfDistSurf(&first.surfaces[i], &second.surfaces[j], p, q, 0, 0);
                nearest.Offer(d, p, q);
            }
        sf_FreeSfset(&second);
    }
    sf_FreeSfset(&first);
}

void EdgesApart(int body1, int edge1, int body2, int edge2, Nearest& nearest)
{
    // Zeroed at the start, so the data tests at the end hold even when the first rbECurve fails
    // and the second is never called.
    dbCurve first{}, second{};
    if (rbECurve(body1, edge1, &first) && rbECurve(body2, edge2, &second)) {
        double d = 0.0, p[3] = {}, q[3] = {};
        cvDistCurve(&first, &second, &d, p, q, 0, 0);
        nearest.Offer(d, p, q);
    } else {
        dbErrCode = 0;
    }
    if (first.data) cv_FreeCurve(&first);
    if (second.data) cv_FreeCurve(&second);
}

// The kernel call takes the curve before the surface, so p lies on the edge and q on the face.
// edgeFirst says whether the edge belongs to the first pick; if not, the points are swapped to
// keep the order of the picks.
void EdgeFromFace(int edgeBody, int edge, int faceBody, int loop, Nearest& nearest, bool edgeFirst)
{
    dbCurve curve{};
    SurfSet set;
    if (!rbECurve(edgeBody, edge, &curve)) {
        dbErrCode = 0;
    } else if (FaceSurfaces(faceBody, loop, set)) {
        for (int i = 0; i < set.count; ++i) {
            double p[3] = {}, q[3] = {};
            const double d = sfDistCurve(&curve, &set.surfaces[i], p, q, 0, 0, 0);
            if (edgeFirst) nearest.Offer(d, p, q);
            else nearest.Offer(d, q, p);
        }
        sf_FreeSfset(&set);
    }
    if (curve.data) cv_FreeCurve(&curve);
}

// Takes over an array allocated by the kernel: the items are copied out and the array is freed, so
// the caller must not use it again.
std::vector<int> Listed(int* items, int count)
{
    std::vector<int> list(items, items + count);
    db_Free(items);
    return list;
}

std::vector<int> LiveFaces(int body)
{
    std::vector<int> faces;
    // Loops are numbered from 1, and only those with status 1 are kept.
    for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
        if (rbLStatus(body, loop) == 1) faces.push_back(loop);
    return faces;
}

std::vector<int> ShellFaces(int body, int shell)
{
    int count = 0;
    int* loops = rbShLoop(body, shell, &count);
    return Listed(loops, count);
}

std::vector<int> ShellEdges(int body, int shell)
{
    int count = 0;
    int* edges = rbShEdge(body, shell, &count);
    return Listed(edges, count);
}

// Shell types 2 and 3 are compared by their faces, 0 and 1 by their edges.
bool HasFaces(int type) { return type == 2 || type == 3; }
bool HasEdgesOnly(int type) { return type == 0 || type == 1; }

void ShellsApart(const CId& a, const CId& b, Nearest& nearest)
{
    const int typeA = rbShType(a.body, a.entity), typeB = rbShType(b.body, b.entity);
    // A negative type leaves nearest untouched, and Execute then shows no result.
    if (typeA < 0 || typeB < 0) return;
    if (HasFaces(typeA) && HasFaces(typeB)) {
        for (const int la : ShellFaces(a.body, a.entity))
            for (const int lb : ShellFaces(b.body, b.entity)) FacesApart(a.body, la, b.body, lb, nearest);
    } else if (HasEdgesOnly(typeA) && HasEdgesOnly(typeB)) {
        for (const int ea : ShellEdges(a.body, a.entity))
            for (const int eb : ShellEdges(b.body, b.entity)) EdgesApart(a.body, ea, b.body, eb, nearest);
    } else {
        // The faces always come from the face shell; the points keep the order of the picks.
        const bool firstHasFaces = HasFaces(typeA);
        const CId& faces = firstHasFaces ? a : b;
        const CId& edges = firstHasFaces ? b : a;
        // With the edge shell picked first, firstHasFaces is false and edgeFirst becomes true, so
        // no swap is made.
        for (const int edge : ShellEdges(edges.body, edges.entity))
            for (const int loop : ShellFaces(faces.body, faces.entity))
                EdgeFromFace(edges.body, edge, faces.body, loop, nearest, !firstHasFaces);
    }
}


}  // namespace

CMeasureCoordinateCommand::CMeasureCoordinateCommand(int id) : CMeasureCommand(id) {}

CPickArgument* CMeasureCoordinateCommand::GetArgument(int index)
{
    return index == 1 ? &m_second : CMeasureCommand::GetArgument(index);
}

// Reached through Advance as well, so both records are empty before the next measurement starts.
void CMeasureCoordinateCommand::ResetArguments()
{
    CMeasureCommand::ResetArguments();
    m_second.Reset();
}

int CMeasureCoordinateCommand::GetContextMenuRow()
{
    // Sets of faces or edges get their own menu row, 6, once the current record holds a pick.
    const bool sets = m_record.GetKind() == kFaceChainKind || m_record.GetKind() == kEdgeChainKind;
    if (m_nStep == 0) return sets && m_record.HasPicks() ? 6 : 4;
    if (m_nStep == 1) return sets && m_second.HasPicks() ? 6 : 5;
    return -1;
}

int CMeasureCoordinateCommand::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetPickMode(kAllModes, kShellMode);
    OnDocumentChanged(app ? app->GetPickMode() : kShellMode);
    SetArgumentCount(2);
    ResetArguments();
    return 1;
}

int CMeasureCoordinateCommand::OnDocumentChanged(int mode)
{
    int kind = kBodyKind;
    if (mode == kShellMode) kind = kShellKind;
    else if (mode == kFaceMode) kind = m_bFaceSet ? kFaceChainKind : kFaceKind;
    else if (mode == kEdgeMode) kind = m_bEdgeSeq ? kEdgeChainKind : kEdgeKind;
    // Both records share one kind, so Execute asks only the first for it and a face is never
    // paired with a body, for example. A mode other than shell, face or edge falls back to bodies.
    m_record.SetKind(kind, 0, 0);
    m_second.SetKind(kind, 0, 0);
    ResetArguments();
    return 1;
}

void CMeasureCoordinateCommand::NextStep(unsigned code)
{
    // Advance measures when both records are given and comes back with 0, so the code below sees
    // step 0 again and asks for a new first element.
    const int step = m_nStep = Advance(FindArgumentFor(code), 2);
    // Indexed by row; the prompt for the second element is the next number, so edges ask with
    // 20993 and then 20994.
    static const int kFirst[] = {21034, 21032, 21028, 20993, 21030, 20995};
    const int kind = m_record.GetKind();
    const int row = kind == kShellKind ? 1 : kind == kFaceKind ? 2 : kind == kEdgeKind ? 3
                    : kind == kFaceChainKind ? 4 : kind == kEdgeChainKind ? 5 : 0;
    if (step == 0) {
        if (!m_record.HasPicks()) {
            Deactivate();
            SetCurrentArgument(&m_record);
        } else {
            Activate();
        }
        ShowPrompt(kFirst[row]);
    } else {
        Activate();
        if (!m_second.HasPicks()) SetCurrentArgument(&m_second);
        ShowPrompt(kFirst[row] + 1);
    }
}

int CMeasureCoordinateCommand::Execute()
{
    if (!m_record.HasPicks() || !m_second.HasPicks()) return 0;
    CModelerAppServices* app = GetModelerAppServices();
    if (app) app->SetCursorKind(kWaitCursor);
    Nearest nearest;
    // Set before any pair is offered, because Offer accepts only smaller distances.
    nearest.distance = UpperBound();
    const int kind = m_record.GetKind();
    const CId a = m_record.GetPickedId(0), b = m_second.GetPickedId(0);
    // Bodies are compared without their entity number. Faces and edges picked twice are not turned
    // away below; only bodies and shells are.
    const bool same = a.model == b.model && a.body == b.body && (kind == kBodyKind || a.entity == b.entity);
    if ((kind == kBodyKind || kind == kShellKind) && same) {
        // The normal cursor has to be back before the message box waits for the user.
        if (app) app->SetCursorKind(kNormalCursor);
        MessageBeep(1);
        AfxMessageBox(UINT(kSameElement), MB_OK);
        return 1;
    }
    if (kind == kBodyKind) {
        for (const int la : LiveFaces(a.body))
            for (const int lb : LiveFaces(b.body)) FacesApart(a.body, la, b.body, lb, nearest);
    } else if (kind == kShellKind) {
        ShellsApart(a, b, nearest);
    } else {
        const bool faces = kind == kFaceKind || kind == kFaceChainKind;
        // Chains may hold several picks, so each one of the first record is paired with each one
        // of the second; single picks give one pair.
        for (int i = 0; i < m_record.GetPickCount(); ++i)
            for (int j = 0; j < m_second.GetPickCount(); ++j) {
                const CId p = m_record.GetPickedId(i), q = m_second.GetPickedId(j);
                if (faces) FacesApart(p.body, p.entity, q.body, q.entity, nearest);
                else EdgesApart(p.body, p.entity, q.body, q.entity, nearest);
            }
    }
    if (app) app->SetCursorKind(kNormalCursor);
    if (nearest.found) {
        static const int kMarkerAttributes[3] = {2, 1, 2};
        // The second marker is tried only if the first was drawn. A failure here does not stop the
        // result from being shown, and its error is cleared below.
        if (dr_Marker(kMarkerGroup, 1, &nearest.first, kMarkerAttributes, 0, 0, 0))
            dr_Marker(kMarkerGroup, 1, &nearest.second, kMarkerAttributes, 0, 0, 0);
        if ((dbErrCode & 3) == 2) dbErrCode = 0;
        const int precision = g_cSystemSettings.m_nLengthPrecision;
        CString distance;
        distance.Format("距　　離　：　%14.*f", precision, ToDisplay(nearest.distance, 1));
        const CCoord onFirst(nearest.first[0], nearest.first[1], nearest.first[2]);
        const CCoord onSecond(nearest.second[0], nearest.second[1], nearest.second[2]);
        ShowResult({PointLine("座　　標　：　", onFirst, precision), PointLine("座　　標　：　", onSecond, precision),
                    distance});
    }
    // Erased only after ShowResult has returned, so the markers stay in view along with the
    // result.
    dr_Erase(kMarkerGroup, 0, 0, 0);
    return 1;
}
