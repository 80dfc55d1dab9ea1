// Blend surfaces to an apex ($ExBlendSf1-3): an opening closed by a surface running from its boundary to one point.
// A boundary with a normal gets a ruled surface to the apex, smoothed there; one without a blend surface. Picked
// or wire boundaries are chained and copied first; a boundary of a sheet is worked on in place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ApexBlend.h"
#include "ChainedEdgeCopies.h"
#include "CustomCommand.h"
#include "KitLists.h"
#include "RadialSheet.h"
#include "SurfaceBodies.h"
#include "SurfaceWordFamilies.h"

#include "KernelTolerance.h"
#include "KitEdits.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

// Custom errors, turned into dbErrCode values by CustomErrorWord; 3878 covers a loop that cannot
// be read, glued or chosen.
constexpr int kErrEmptyList = 3849;
constexpr int kErrLoop = 3878;
constexpr int kErrApexTangent = 3879;
constexpr int kErrApexRefine = 3880;
constexpr int kErrSurroundRefine = 3881;
constexpr int kErrSurface = 3882;
constexpr int kErrPeel = 3883;
constexpr int kEdgeItem = 4;
constexpr int kLoopItem = 3;
// Loop kinds as rbLGCType gives them: a kind above 2 is taken as a face, and the search after a
// ruled surface accepts exactly 4.
constexpr int kBoundary = 2;
constexpr int kSurfaceFace = 4;
constexpr int kSheetShell = 2;
constexpr int kLineToSpline = 48;
// A right angle in radians, pi / 2: the limit between a normal that leans toward the apex and one
// that leans away.
constexpr double kHalfTurn = 1.5707963267948966;
// Areas and lengths closer than this count as a tie, and a tangent component this small is left
// unscaled.
constexpr double kTie = 0.000001;

// The numbers of new entities lie above the old counts, so 0 can stand for not found.
struct ApexFace {
    int body = 0;
    int face = 0;
    int apex = 0;  // the vertex at the apex
};

// Replaces whatever error the kit left, so that the word reports its own number; the constant
// false lets a caller raise and fail in one return.
bool Raise(int number)
{
    dbErrCode = CustomErrorWord(number);
    return false;
}

// The boundary's centre and unit normal, turned toward the apex; false when the curves give none (the kit's
// error or warning cleared).
bool BoundaryNormal(int body, EdgeSeq sequence, const double apex[3], double centre[3], double normal[3])
{
    CurveSeq curves{};
    raEsCvseq(body, &sequence, &curves);
    if (!dbErrCode)
        cvCvseqNormal(&curves, centre, normal);
    // Freed before the error test, so that both outcomes release the curves. The test reads
    // dbErrCode itself rather than dbErrPending, which makes a warning count as no normal too.
    cv_FreeCvseq(&curves);
    if (dbErrCode) {
        dbErrCode = 0;
        return false;
    }
    double toApex[3] = {apex[0] - centre[0], apex[1] - centre[1], apex[2] - centre[2]};
    const double length = std::sqrt(toApex[0] * toApex[0] + toApex[1] * toApex[1] + toApex[2] * toApex[2]);
    // An apex lying on the centre gives length 0; toApex then stays zero instead of being divided
    // by it.
    if (length > 0)
        for (double& c : toApex)
            c /= length;
    // For a centre at the origin, a normal (0,0,1) and an apex (0,0,-5), toApex is (0,0,-1), the
    // angle is pi and the normal becomes (0,0,-1).
    if (clVectorAngle(normal, toApex) > kHalfTurn)
        for (int i = 0; i < 3; ++i)
            normal[i] *= -1.0;
    dbErrCode = 0;
    return true;
}

// Builds the ruled or blend surface from the boundary to the apex and finds its face and apex vertex.
bool SurfaceToApex(int body, EdgeSeq sequence, const double apex[3], int flag, bool ruled, ApexFace& made)
{
    // Must be read before the surface is built: the searches below look only at numbers above
    // these counts. With 12 edges before and 15 after, edges 13 to 15 are examined.
    const int edgesBefore = rbBEdgeNumber(body), verticesBefore = rbBVertexNumber(body);
    double point[3] = {apex[0], apex[1], apex[2]};
    if (ruled)
        smRulSfEdseqPoint(body, &sequence, point, flag);
    else
        smBlendSfEdseqPoint(body, &sequence, point, flag);
    if (dbErrPending())
        return Raise(kErrSurface);
    made = {body, 0, 0};
    for (int edge = edgesBefore + 1; edge <= rbBEdgeNumber(body); ++edge) {
        if (rbEStatus(body, edge) != 1)
            continue;
        int sides[2] = {};
        rbELoop(body, edge, &sides[0], &sides[1]);
        for (const int loop : sides) {
            const int kind = rbLGCType(body, loop);
            // A new edge can also border a boundary loop, so the kind decides: kind 3 is passed
            // over for a ruled surface but accepted for a blend surface. The first loop accepted
            // stays the face.
            if (kind == kBoundary || (ruled && kind != kSurfaceFace) || kind < kBoundary)
                continue;
            if (ruled && !made.face) {
                dbSurface surface{};
                prKsf(body, loop, &surface);
                sf_FreeSurf(&surface);
            }
            made.face = made.face ? made.face : loop;
        }
    }
    for (int vertex = verticesBefore + 1; vertex <= rbBVertexNumber(body) && !made.apex; ++vertex) {
        if (rbVStatus(body, vertex) != 1)
            continue;
        double p[3];
        rbVPosition(body, vertex, p);
        // The apex vertex is recognised by position, each coordinate within dbEps of the point;
        // the first match ends the search.
        if (std::fabs(p[0] - apex[0]) <= dbEps && std::fabs(p[1] - apex[1]) <= dbEps &&
            std::fabs(p[2] - apex[2]) <= dbEps)
            made.apex = vertex;
    }
    if (dbErrPending())
        return false;
    // A build that reported no error still fails with 3882 when the face or the apex vertex was
    // not found, so callers can use both numbers without a test.
    return made.face && made.apex ? true : Raise(kErrSurface);
}

// Bends every edge at the apex at its boundary end toward the boundary normal. The seam of a face closed on itself
// (the same face on both sides) keeps its curve: bent, it would tear the face apart.
bool AdjustApexTangents(int body, int apex, const double normal[3])
{
    // smModCvTngVertex below is given an edge but no body, so this scope for the body has to last
    // through the loop.
    const BodyFrameScope current(body);
    for (const int edge : EdgesAt(body, apex)) {
        int sideA = 0, sideB = 0;
        rbELoop(body, edge, &sideA, &sideB);
        if (sideA == sideB)
            continue;
        int first = 0, second = 0;
        rbEVertex(body, edge, &first, &second);
        // The end away from the apex: 1 when the edge starts at the apex, 0 when it ends there.
        // The derivative is read at the same end, parameter 1.0 or 0.0.
        const int s = apex == first ? 1 : 0;
        int converted = 0;
        moConvLine(body, edge, kLineToSpline, &converted);
        // A failed conversion does not stop the word; clearing its error keeps it from being taken
        // for a failure of smModCvTngVertex below.
        dbErrCode = 0;
        double d[3] = {};
        raEParamDeriv(body, edge, s ? 1.0 : 0.0, d);
        const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        double tangent[3];
        for (int i = 0; i < 3; ++i) {
            // The difference between the normal, scaled to the derivative's length, and the
            // derivative, cut to a third. With d = (3,0,0) and normal (0,0,1) the length is 3, the
            // difference (-3,0,3) and the vector passed (-1,0,1).
            tangent[i] = length * normal[i] - d[i];
            if (std::fabs(tangent[i]) > kTie)
                tangent[i] *= 0.3333333333333333;
        }
        smModCvTngVertex(edge, s, tangent, 1);
        if (dbErrPending())
            return Raise(kErrApexTangent);
    }
    return true;
}

// Each copy entered where the chain reaches it: the glued copies share their vertices now.
void RenewEntries(int body, std::vector<int>& pairs)
{
    const std::size_t n = pairs.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        int first = 0, second = 0;
        rbEVertex(body, pairs[2 * i], &first, &second);
        // The first copy is compared with the second, each later one with the one before. Edges
        // 1-2, 2-3 and 3-1 get the entries 1, 2 and 3: vertex 1 is not on the second edge, while 2
        // and 3 are shared with the edge before.
        const std::size_t neighbour = i == 0 ? 1 : i - 1;
        // A single copy has no neighbour: leaving here keeps its entry and avoids reading
        // pairs[2], past the end.
        if (n < 2)
            break;
        int a = 0, b = 0;
        rbEVertex(body, pairs[2 * neighbour], &a, &b);
        const bool firstShared = first == a || first == b;
        // The first copy is entered at its end not shared with the second; the others where the one before ends.
        pairs[2 * i + 1] = (i == 0) != firstShared ? first : second;
    }
}

// The boundary chained and copied, closed by a surface to the apex, glued to the faces along the picked edges.
bool BlendFromEdges(const std::vector<dbElemId>& edges, const double apex[3], int mode, int source, GluedFace& out)
{
    ChainedCopies copies;
    if (!ChainAndCopyEdges(edges, source != 0 || mode == 1, false, copies))
        return false;
    const int model = rbMCurrent();
    const std::vector<int> loops = CopyLoops(copies);
    std::vector<int> pairs = CopyPairs(copies);
    int loop = loops.front();
    // Each call joins the next loop to the result of the one before, so the number in glued has to
    // be carried on; three loops take two calls. A single loop is used as it is.
    for (std::size_t i = 1; i < loops.size(); ++i) {
        int glued = 0;
        gmGlueTwoCvShell(copies.body, loop, loops[i], &glued);
        if (dbErrPending())
            return Raise(kErrLoop);
        loop = glued;
    }
    if (loops.size() > 1)
        RenewEntries(copies.body, pairs);
    prMng(copies.body, loop);
    // The sequence borrows the storage of pairs, so pairs must already hold the renewed entries
    // and must not grow while the sequence is in use.
    const EdgeSeq sequence{int(pairs.size() / 2), pairs.data()};
    double centre[3] = {}, normal[3] = {};
    // The result steers the rest: with a normal the surface is ruled and its edges are bent at the
    // boundary afterwards; without one the blend surface is left as built.
    const bool hasNormal = BoundaryNormal(copies.body, sequence, apex, centre, normal);
    ApexFace made;
    if (!SurfaceToApex(copies.body, sequence, apex, 0, hasNormal, made))
        return false;
    if (hasNormal) {
        if (loops.size() > 1) {
            smRfnVtLpG0ToG1(made.body, made.apex);
            if (dbErrPending())
                return Raise(kErrApexRefine);
        }
        if (!AdjustApexTangents(made.body, made.apex, normal))
            return false;
    }
    // Here edges still names the picked edges, not their copies, which is how the new face finds
    // the faces it is to be glued to.
    return GlueEdgeFaces(edges, dbElemId{kLoopItem, model, made.body, made.face, 0}, mode, out);
}

// The edges at the apex that are not boundary edges made to continue the surrounding surface smoothly.
bool SmoothSurroundingEdges(int body, int apex, const std::vector<int>& boundary)
{
    const auto inBoundary = [&](int edge) { return std::find(boundary.begin(), boundary.end(), edge) != boundary.end(); };
    for (const int c : EdgesAt(body, apex)) {
        if (inBoundary(c))
            continue;
        const int w = OtherVertex(body, c, apex);
        int d = 0;
        // Looks for an edge that carries on from c beyond w, preferring one outside the boundary.
        // If w has edges 4 (boundary), c and 12 (not boundary), d is first 4, then 12, and the
        // loop stops. A boundary edge is used only when there is nothing else.
        for (const int edge : EdgesAt(body, w)) {
            if (edge == c)
                continue;
            d = edge;
            if (!inBoundary(edge))
                break;
        }
        if (!d)
            continue;
        smRfnSrndEdG0ToG1(body, d, c);
        if (dbErrPending())
            return Raise(kErrSurroundRefine);
    }
    return true;
}

}  // namespace

bool BlendFromSequence(int body, std::vector<int> pairs, const std::vector<dbElemId>& items, const double apex[3],
                       int mode, int source, GluedFace& out)
{
    // The item's sub is the entry vertex that LoopEdgeItems stored. One vertex with, say, four
    // edges sends the whole chain to the copying path, and this is settled before the body is
    // changed.
    for (const dbElemId& item : items) {
        const std::size_t count = EdgesAt(item.body, item.sub).size();
        if (count != 2 && count != 3)
            return BlendFromEdges(items, apex, mode, source, out);
    }
    EdgeSeq sequence{int(pairs.size() / 2), pairs.data()};
    ApexFace made;
    if (!SurfaceToApex(body, sequence, apex, 1, true, made))
        return false;
    if (items.size() > 1) {
        smRfnVtLpG0ToG1(body, made.apex);
        if (dbErrPending())
            return Raise(kErrApexRefine);
    }
    std::vector<int> boundary;
    // Edges and entry vertices alternate in pairs, so 7, 2, 9, 5 gives the boundary edges 7 and 9.
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        boundary.push_back(pairs[i]);
    if (!SmoothSurroundingEdges(body, made.apex, boundary))
        return false;
    // The answer for every mode but 0, where the new face stays in the sheet; peeling replaces it
    // below.
    out = {rbMCurrent(), body, made.face};
    if (mode != 0)
        return true;
    int count = 0;
    int* around = rbVEdgeLoop(body, made.apex, &count);
    std::vector<int> faces;
    // The list holds (edge, loop) pairs, so one face can turn up under several edges; it must
    // enter the set once. Loops of kind 2 or less are no faces and stay out.
    for (int i = 0; around && i < count; ++i) {
        const int loop = around[2 * i + 1];
        if (rbLGCType(body, loop) > kBoundary && std::find(faces.begin(), faces.end(), loop) == faces.end())
            faces.push_back(loop);
    }
    db_Free(around);
    FaceSet set{body, int(faces.size()), faces.data()};
    int* peeled = nullptr;
    int* kept = nullptr;
    int peeledCount = 0;
    moPeelFcset(body, &set, &peeled, &kept, &peeledCount);
    // No error is not enough: at least one peeled face must come back. Its number is read before
    // the arrays are freed, and they are freed on failure too.
    const bool done = !dbErrPending() && peeled && peeledCount > 0;
    if (done)
        out = {rbMCurrent(), body, peeled[0]};
    db_Free(peeled);
    db_Free(kept);
    return done ? true : Raise(kErrPeel);
}

namespace {

int ReturnFace(bool done, const GluedFace& face)
{
    // On failure the word returns 0 and dbErrCode keeps the error raised on the way.
    if (!done || face.face <= 0)
        return 0;
    int handle = 0;
    agRetMLoop(&handle, face.model, face.body, face.face);
    return handle;
}

}  // namespace

bool LoopEdgeItems(int body, int loop, std::vector<dbElemId>& items, std::vector<int>& pairs)
{
    int count = 0;
    int* listed = rbLEdgeVertex(body, loop, &count);
    if (dbErrPending()) {
        db_Free(listed);
        return Raise(kErrLoop);
    }
    for (int i = 0; i < count; ++i) {
        const int edge = listed[2 * i];
        bool later = false;
        // An edge listed again further on is skipped here, so edges 5, 6, 5, 7 become 6, 5, 7, and
        // edge 5 takes the entry vertex of its last listing. Results are appended, so callers pass
        // empty vectors.
        for (int k = i + 1; k < count; ++k)
            later = later || listed[2 * k] == edge;
        if (later)
            continue;
        items.push_back({kEdgeItem, rbMCurrent(), body, edge, listed[2 * i + 1]});
        pairs.push_back(edge);
        pairs.push_back(listed[2 * i + 1]);
    }
    db_Free(listed);
    return true;
}

namespace {

// $ExBlendSf1: picked edges, the apex, the mode (1 glues the new face to the faces along them).
int BlendPickedEdges(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const std::vector<dbElemId> edges = ElementItems(args, 0);
    // Stopped here because BlendFromEdges takes the front of its loop list, which needs at least
    // one edge.
    if (edges.empty()) {
        dbErrCode = CustomErrorWord(kErrEmptyList);
        return 0;
    }
    if (dbErrPending())
        return 0;
    GluedFace face;
    // ReturnFace takes face by reference, so it sees what BlendFromEdges wrote whichever argument
    // is evaluated first.
    return ReturnFace(BlendFromEdges(edges, args.Doubles(1), args.Integer(2), 0, face), face);
}

// $ExBlendSf2: a boundary loop, the apex, the mode.
int BlendBoundaryLoop(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    if (dbErrPending())
        return 0;
    const dbElemId loop = args.Element(0);
    const int type = rbShType(loop.body, loop.entity);
    if (type < 0 || type > kSheetShell) {
        dbErrCode = CustomErrorWord(kErrLoop);
        return 0;
    }
    std::vector<dbElemId> items;
    std::vector<int> pairs;
    if (!LoopEdgeItems(loop.body, loop.entity, items, pairs))
        return 0;
    GluedFace face;
    // Only a sheet can be worked on in place; shell types 0 and 1 go straight to the copying path.
    const bool done = type == kSheetShell
                          ? BlendFromSequence(loop.body, pairs, items, args.Doubles(1), args.Integer(2), 1, face)
                          : BlendFromEdges(items, args.Doubles(1), args.Integer(2), 1, face);
    return ReturnFace(done, face);
}

double LoopEdgeLength(int body, int loop)
{
    double length = 0;
    for (const int edge : LoopEdgesOnce(body, loop))
        length += raELength(body, edge);
    return length;
}

// The boundary loop of a sheet nearest the apex, a loop on the apex's side winning over any on the far side.
int NearestLoop(int body, const std::vector<int>& loops, const double apex[3])
{
    int chosen = 0;
    bool chosenNear = false;
    double chosenDistance = 0;
    for (const int loop : loops) {
        std::vector<dbElemId> items;
        std::vector<int> pairs;
        if (!LoopEdgeItems(body, loop, items, pairs))
            return 0;
        double centre[3] = {}, normal[3] = {};
        CurveSeq curves{};
        EdgeSeq sequence{int(pairs.size() / 2), pairs.data()};
        raEsCvseq(body, &sequence, &curves);
        const int found = dbErrCode ? 0 : cvCvseqNormal(&curves, centre, normal);
        cv_FreeCvseq(&curves);
        if (dbErrCode || !found) {
            dbErrCode = 0;
            return chosen;
        }
        const double toApex[3] = {apex[0] - centre[0], apex[1] - centre[1], apex[2] - centre[2]};
        // The normal is used as the curves give it, not turned as in BoundaryNormal, because its
        // side is the very thing tested. An exact right angle counts as near.
        const bool near = clVectorAngle(normal, toApex) <= kHalfTurn;
        const double distance = clDistPoint(centre, apex);
        // Side comes before distance: a far-side loop at distance 2 gives way to a near-side one
        // at 10, which a near-side one at 12 does not replace.
        if (!chosen || (near && !chosenNear) || (near == chosenNear && distance < chosenDistance)) {
            chosen = loop;
            chosenNear = near;
            chosenDistance = distance;
        }
    }
    return chosen;
}

// Of the loops, the one of the largest area, else of the longest edges; 0 on a tie.
int LargestLoop(int body, const std::vector<int>& loops)
{
    int chosen = 0;
    double best = -1;
    bool tie = false;
    for (const int loop : loops) {
        prKng(body, loop);
        double area = 0;
        raLSfarea(body, loop, 6, &area);
        prMng(body, loop);
        // An area that cannot be measured must not end the word, as the caller tests for a pending
        // error after the choice.
        dbErrCode = 0;
        // Areas 4, 9, 9 end in a tie and go on to the lengths; 9, 9, 12 do not, since a larger
        // area clears the tie. Starting best at -1 lets a loop of area 0 be chosen.
        if (area > best + kTie) {
            chosen = loop, best = area, tie = false;
        } else if (std::fabs(area - best) <= kTie) {
            tie = true;
        }
    }
    if (!tie)
        return chosen;
    // The second round starts afresh and compares all the loops by edge length, not just those
    // that tied.
    chosen = 0, best = -1, tie = false;
    for (const int loop : loops) {
        const double length = LoopEdgeLength(body, loop);
        if (length > best + kTie) {
            chosen = loop, best = length, tie = false;
        } else if (std::fabs(length - best) <= kTie) {
            tie = true;
        }
    }
    return tie ? 0 : chosen;
}

// $ExBlendSf3: a shell whose boundary loop the word chooses, the apex, the mode.
int BlendShellBoundary(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    if (dbErrPending())
        return 0;
    const dbElemId shell = args.Element(0);
    const double* apex = args.Doubles(1);
    std::vector<int> boundaries;
    for (const int loop : ShellLoops(shell.body, shell.entity))
        if (rbLNGType(shell.body, loop) == 1)
            boundaries.push_back(loop);
    const bool sheet = rbShType(shell.body, shell.entity) == kSheetShell;
    int chosen = 0;
    // A single boundary loop needs no ranking. Among several, the apex decides for a sheet, and
    // area and then edge length for another shell.
    if (boundaries.size() == 1)
        chosen = boundaries.front();
    else if (boundaries.size() > 1)
        chosen = sheet ? NearestLoop(shell.body, boundaries, apex)
                       : LargestLoop(shell.body, ShellLoops(shell.body, shell.entity));
    if (dbErrPending())
        return 0;
    // Reached with 0 when the shell has no boundary loop or the ranking ends in a tie.
    if (!chosen) {
        dbErrCode = CustomErrorWord(kErrLoop);
        return 0;
    }
    std::vector<dbElemId> items;
    std::vector<int> pairs;
    if (!LoopEdgeItems(shell.body, chosen, items, pairs))
        return 0;
    GluedFace face;
    // The source 2 acts like the 1 of $ExBlendSf2: BlendFromEdges only tests whether it is 0.
    const bool done = sheet ? BlendFromSequence(shell.body, pairs, items, apex, args.Integer(2), 2, face)
                            : BlendFromEdges(items, apex, args.Integer(2), 2, face);
    return ReturnFace(done, face);
}

constexpr WordCallback kCallbacks[] = {
    {"$ExBlendSf1", BlendPickedEdges},
    {"$ExBlendSf2", BlendBoundaryLoop},
    {"$ExBlendSf3", BlendShellBoundary},
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const WordCallback> BlendSurfaceWordCallbacks()
{
    return kCallbacks;
}
