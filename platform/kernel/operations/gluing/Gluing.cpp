// Gluing: sheets sewn (smGlueSurf, gmGlueTwoSfShell, smApprGlueSurf and the glue and weld words), solids fused where
// they touch, wires joined end to end (gmGlueTwoCvShell).
#include "operations/gluing/Gluing.h"

#include <algorithm>
#include <set>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include "Arguments.h"
#include "FeatureResults.h"
#include "KitArrays.h"
#include "KitFeatures.h"
#include "Numbering.h"
#include "ShellShapes.h"
#include "operations/gluing/Sewing.h"

namespace kit {

namespace {

// A wire gives 0, which matches no mask: an empty list passes over it and a wire given by number
// is refused.
unsigned kindOf(const TopoDS_Shape& shell)
{
    if (shell.ShapeType() == TopAbs_SOLID)
        return kGlueSolids;
    return hasFaces(shell) ? kGlueSheets : 0u;
}

// The position of the shell (a loop or shell number) when it is of the kinds; -1 with the kit's error.
int gluable(const Body& body, int shell, unsigned kinds)
{
    const int position = liveShell(body, shell);
    if (position >= 0 && !(kindOf(body.shells[position].shape) & kinds)) {
        raiseError(kErrWrongKind);
        return -1;
    }
    return position;
}

// The shells that take part, by position; false with the kit's error.
bool partners(const Body& body, const std::vector<int>& shells, unsigned kinds, std::set<int>& positions)
{
    if (shells.empty()) {
        for (size_t p = 0; p < body.shells.size(); ++p)
            if (kindOf(body.shells[p].shape) & kinds)
                positions.insert(static_cast<int>(p));
        return true;
    }
    // The set folds two numbers of one shell (its loop and its shell number, say) into a single
    // position, and keeps the positions in rising order.
    for (int shell : shells) {
        const int position = gluable(body, shell, kinds);
        if (position < 0)
            return false;
        positions.insert(position);
    }
    // The named shell has passed its kind check by now, so the call with an empty list only adds
    // the others. The test is on the numbers given, not on the positions: a list such as {7, 7}
    // takes in no neighbours.
    if (shells.size() == 1)
        return partners(body, {}, kinds, positions);
    return true;
}

// Adds to results, which may already hold the sewn sheets. A fuse needs both an argument and a
// tool, so fewer than two solids pass through unchanged and leave no history.
bool fuseSolids(const std::vector<TopoDS_Shape>& solids, std::vector<TopoDS_Shape>& results,
                const Handle(BRepTools_History)& history)
{
    if (solids.size() < 2) {
        results.insert(results.end(), solids.begin(), solids.end());
        return true;
    }
    TopTools_ListOfShape arguments, tools;
    arguments.Append(solids.front());
    for (size_t i = 1; i < solids.size(); ++i)
        tools.Append(solids[i]);
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    // This glue mode skips the search for real intersections. It suits solids whose faces touch or
    // partly overlap, not solids that run into each other.
    fuse.SetGlue(BOPAlgo_GlueShift);
    fuse.Build();
    if (!fuse.IsDone() || fuse.HasErrors()) {
        raiseError(kErrBooleanFailed);
        return false;
    }
    history->Merge(fuse.History());
    // Solids that do not touch come out of the fuse as separate ones, so there may be several
    // results.
    for (const TopoDS_Shape& shell : shellsOf(fuse.Shape()))
        results.push_back(shell);
    return true;
}

// True when an end of one open wire lies within dbEps of an end of the other. A closed wire yields
// the same vertex twice and has no end to offer, so it meets nothing.
bool meetsEnd(const TopoDS_Wire& a, const TopoDS_Wire& b)
{
    TopoDS_Vertex a0, a1, b0, b1;
    TopExp::Vertices(a, a0, a1);
    TopExp::Vertices(b, b0, b1);
    if (a0.IsNull() || b0.IsNull() || a0.IsSame(a1) || b0.IsSame(b1))
        return false;
    for (const TopoDS_Vertex& p : {a0, a1})
        for (const TopoDS_Vertex& q : {b0, b1})
            if (BRep_Tool::Pnt(p).Distance(BRep_Tool::Pnt(q)) <= dbEps)
                return true;
    return false;
}

// Takes ownership of a zero-ended array: the numbers are copied out and the array is freed. A null
// list gives an empty vector.
std::vector<int> takeLoops(int* list)
{
    std::vector<int> loops;
    for (int* p = list; p && *p; ++p)
        loops.push_back(*p);
    db_Free(list);
    return loops;
}

}  // namespace

// Sheets and solids are handled apart: the sheets are sewn first, then the given solids are fused,
// and a solid that comes from sewing takes no part in that fuse. Both add to one results list and
// one history, and the body's shells are replaced only after both have succeeded, so a failure
// before that returns with the old shells in place.
std::vector<int> glueShells(int bodyNumber, const std::vector<int>& shells, unsigned kinds, double tolerance,
                            double largestGap, bool closeSolids)
{
    const auto [model, body] = currentModelBody(bodyNumber);
    std::set<int> positions;
    if (!body || !partners(*body, shells, kinds, positions))
        return {};
    std::vector<TopoDS_Shape> sheets, solids;
    for (int p : positions)
        (kindOf(body->shells[p].shape) == kGlueSolids ? solids : sheets).push_back(body->shells[p].shape);
    std::vector<TopoDS_Shape> results;
    Handle(BRepTools_History) history = new BRepTools_History;
    if (!sheets.empty()) {
        BRepBuilderAPI_Sewing sewing(tolerance);
        // The upper limit must not fall below the sewing tolerance: with a tolerance of 0.01 and a
        // largest gap of 0.001, the limit is 0.01.
        sewing.SetMaxTolerance(std::max(tolerance, largestGap));
        for (const TopoDS_Shape& sheet : sheets)
            sewing.Add(sheet);
        sewing.Perform();
        if (sewing.SewedShape().IsNull()) {
            raiseError(kErrGeometry);
            return {};
        }
        const std::vector<TopoDS_Shape> sewn =
            closeSolids ? closedShellsAsSolids(sewing.SewedShape()) : shellsOf(sewing.SewedShape());
        results.insert(results.end(), sewn.begin(), sewn.end());
        history->Merge(sewingHistory(sewing, sheets));
    }
    if (!fuseSolids(solids, results, history))
        return {};
    return replaceWithResults(*model, bodyNumber, positions, results, history);
}

std::vector<int> glueWires(int bodyNumber, const std::vector<int>& wires)
{
    if (wires.empty())
        return takeLoops(smGlueCurve(bodyNumber, nullptr, 0));
    if (wires.size() > 1) {
        std::vector<int> loops = wires;
        return takeLoops(smGlueCurve(bodyNumber, loops.data(), static_cast<int>(loops.size())));
    }
    int current = wires.front();
    // The wire grows by one neighbour a pass. For A, B and C lying end to end and starting from A,
    // the first pass makes AB, the second finds that C meets its new end, and the third finds
    // nothing and stops. The body and the position are looked up afresh each time, because a join
    // changes the shells.
    for (bool joined = true; joined;) {
        joined = false;
        const Body* body = liveBody(bodyNumber);
        const int position = body ? liveShell(*body, current) : -1;
        if (position < 0)
            return {};
        // Held by value, as the body's list may change under a reference once the wires are glued.
        const TopoDS_Shape own = body->shells[position].shape;
        if (own.ShapeType() != TopAbs_WIRE) {
            raiseError(kErrWrongKind);
            return {};
        }
        for (size_t p = 0; p < body->shells.size() && !joined; ++p) {
            const TopoDS_Shape& other = body->shells[p].shape;
            if (static_cast<int>(p) == position || other.ShapeType() != TopAbs_WIRE ||
                !meetsEnd(TopoDS::Wire(own), TopoDS::Wire(other)))
                continue;
            int pair[2] = {body->loopOf(own), body->loopOf(other)};
            const std::vector<int> made = takeLoops(smGlueCurve(bodyNumber, pair, 2));
            if (made.empty())
                return {};
            // The search goes on from the joined wire, and the flag ends the inner scan, whose
            // shell list is now out of date.
            current = made.front();
            joined = true;
        }
    }
    return {current};
}

}  // namespace kit

using namespace kit;

extern "C" {

// The handler covers the whole function, so an exception from the geometry code ends in
// kit::failed rather than crossing the C boundary.
void smGlueSurf(int body, int* faceLoops, int n)
try {
    if (!listGiven(faceLoops, n))
        return;
    // A single face glued is itself; the sheets of the body beside it stay apart.
    if (n == 1) {
        // Run only for the error it raises when the number is not a live sheet; the position
        // itself is not needed.
        if (const auto [model, found] = currentModelBody(body); found)
            gluable(*found, faceLoops[0], kGlueSheets);
        return;
    }
    // The lower bound of 0 keeps a negative count from making a backward range. An empty list
    // means every sheet of the body.
    glueShells(body, std::vector<int>(faceLoops, faceLoops + std::max(n, 0)), kGlueSheets, kGlueTolerance,
               kGlueTolerance, true);
} catch (...) {
    kit::failed();
}

void gmGlueTwoSfShell(int body, int loopA, int loopB)
try {
    glueShells(body, {loopA, loopB}, kGlueSheets, kGlueTolerance, kGlueTolerance, true);
} catch (...) {
    kit::failed();
}

// Two loops are always passed on, so just these wires are joined and the search for further
// neighbours is not started. The output is cleared first, so a failure leaves no old number in it.
void gmGlueTwoCvShell(int body, int loopA, int loopB, int* out)
try {
    clearOut(out);
    const std::vector<int> loops = glueWires(body, {loopA, loopB});
    if (out && !loops.empty())
        *out = loops.front();
} catch (...) {
    kit::failed();
}

void moGlueShell(int body, int loop, int shell, int* glued)
try {
    clearOut(glued);
    const std::vector<int> shells =
        glueShells(body, {loop, shell}, kGlueSheets | kGlueSolids, kGlueTolerance, kGlueTolerance, true);
    if (glued && !shells.empty())
        *glued = shells.front();
} catch (...) {
    kit::failed();
}

// tol1 is the sewing tolerance and tol2 the largest gap, neither taken below dbEps. A tol2 of 0
// becomes dbEps here, and glueShells then raises it to the sewing tolerance if that is larger.
void smApprGlueSurf(int body, int* list, int n, int** out, int* outN, double tol1, double tol2, int, int)
try {
    clearOut(out);
    clearOut(outN);
    if (!listGiven(list, n))
        return;
    const std::vector<int> shells = glueShells(body, std::vector<int>(list, list + std::max(n, 0)), kGlueSheets,
                                               std::max(tol1, dbEps), std::max(tol2, dbEps), true);
    // The array is made only when no error is pending; otherwise both outputs stay cleared.
    if (out && !errorPending())
        *out = kitArray(shells, outN);
} catch (...) {
    kit::failed();
}

}  // extern "C"
