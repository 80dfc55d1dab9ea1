/*
 * Orders picked edges into one chain by their end positions and copies them as wires in that
 * order. ChainAndCopyEdges reads the end points, lets ChainEdgeEnds work out order and direction,
 * turns the links into picked items with entry vertices, chooses or makes the target body, and has
 * CopyChain copy each item. The kit's mode and current frame are shared state: both are noted
 * before the work and put back after it, whether it succeeds or not.
 */
#include "EdgeChainCopy.h"

#include <cmath>

#include "CustomCommand.h"
#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitModel.h"

namespace {

constexpr int kErrChainModel = 3852;
constexpr int kErrChainEdges = 3853;
constexpr int kErrChainOpen = 3876;
constexpr int kEdgeWithVertex = 17;

// Compares each coordinate on its own, so two points may lie further apart than dbEps in a
// straight line and still match.
bool Same(const ChainPoint& a, const ChainPoint& b)
{
    return std::abs(a[0] - b[0]) <= dbEps && std::abs(a[1] - b[1]) <= dbEps && std::abs(a[2] - b[2]) <= dbEps;
}

bool Reached(const std::vector<ChainPoint>& points, const ChainPoint& p, std::size_t skipLast)
{
    // The skip is added to the index rather than taken from the size, because an unsigned size
    // smaller than the skip would wrap around.
    for (std::size_t i = 0; i + skipLast < points.size(); ++i)
        if (Same(points[i], p))
            return true;
    return false;
}

// A body at the origin made current, for words that need one when the kit has none; 0 when it cannot be made.
int DefaultBody()
{
    const int mode = rbSetMcMode(0);
    int body = 0, frame = 0;
    double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    prCreBody(&body, 0);
    prCreFrame(&frame, 0, origin, x, y);
    prAddFrame(frame, &body);
    gmChgFrame(frame);
    rbSetMcMode(mode);
    // Checked after the mode is put back, so a failure leaves the mode restored too.
    return dbErrPending() ? 0 : body;
}

bool CopyChain(const std::vector<dbElemId>& chain, int target, ChainedCopies& out)
{
    for (const dbElemId& link : chain) {
        int loop = 0;
        smCopyEdge(link.body, link.entity, target, &loop);
        if (dbErrPending())
            return false;
        const int copy = rbLEdge(target, loop);
        int first = 0, second = 0, loopA = 0, loopB = 0;
        rbELoop(target, copy, &loopA, &loopB);
        // When the copy reports no second loop, its first one is passed instead.
        prMng(target, loopB ? loopB : loopA);
        int pickedFirst = 0, pickedSecond = 0;
        rbEVertex(link.body, link.entity, &pickedFirst, &pickedSecond);
        rbEVertex(target, copy, &first, &second);
        if (dbErrPending())
            return false;
        out.copies.push_back({copy, link.sub == pickedFirst ? first : second});
    }
    return true;
}

}  // namespace

// Example: edges A-B, C-B and D-A. From B the second edge is entered at its second vertex and
// leads to C; nothing touches C, so the search turns to A, where the third edge goes in front. The
// chain is {2, true}, {0, true}, {1, false}, running from D to C.
int ChainEdgeEnds(const std::vector<std::array<ChainPoint, 2>>& ends, std::vector<ChainLink>& chain)
{
    chain.clear();
    if (ends.empty())
        return kErrChainEdges;
    std::vector<bool> chained(ends.size(), false);
    chained[0] = true;
    chain.push_back({0, true});
    ChainPoint start = ends[0][0], end = ends[0][1];
    // Kept in chain order with the end at the back. The start is left out, so arriving there is
    // not taken for a repeated point.
    std::vector<ChainPoint> reached = {end};
    std::size_t left = ends.size() - 1;

    // Forward from the end point; the chain may close on its start, which is not among the reached points.
    for (bool grew = true; grew && left > 0;) {
        grew = false;
        // The scan begins again after each edge gained, since the new end may touch an edge passed
        // over earlier. The lowest index wins when several touch.
        for (std::size_t i = 1; i < ends.size() && !grew; ++i) {
            if (chained[i])
                continue;
            const bool atFirst = Same(ends[i][0], end);
            if (!atFirst && !Same(ends[i][1], end))
                continue;
            const ChainPoint next = atFirst ? ends[i][1] : ends[i][0];
            // Edges A-B, B-C and C-B fail here: the third leads back to B, which is already
            // reached.
            if (Reached(reached, next, 0))
                return kErrChainEdges;
            chain.push_back({int(i), atFirst});
            chained[i] = true;
            --left;
            end = next;
            reached.push_back(next);
            grew = true;
        }
    }
    // Backward from the start point; it may close on the chain's end.
    for (bool grew = true; grew && left > 0;) {
        grew = false;
        for (std::size_t i = 1; i < ends.size() && !grew; ++i) {
            if (chained[i])
                continue;
            const bool startAtFirst = Same(ends[i][0], start);
            if (!startAtFirst && !Same(ends[i][1], start))
                continue;
            const ChainPoint next = startAtFirst ? ends[i][1] : ends[i][0];
            // Skips the last point, the chain's end, so that the backward run may close on it.
            if (Reached(reached, next, 1))
                return kErrChainEdges;
            // The edge's far end becomes the new start, so the chain enters there: an edge
            // touching the old start with its first vertex is entered at its second, hence the
            // negation.
            chain.insert(chain.begin(), ChainLink{int(i), !startAtFirst});
            chained[i] = true;
            --left;
            start = next;
            reached.insert(reached.begin(), next);
            grew = true;
        }
    }
    return left == 0 ? 0 : kErrChainEdges;
}

bool ChainAndCopyEdges(const std::vector<dbElemId>& edges, bool ownBody, bool mustClose, ChainedCopies& out)
{
    out = {};
    const int model = rbMCurrent();
    for (const dbElemId& edge : edges)
        if (edge.model != model) {
            dbErrCode = CustomErrorWord(kErrChainModel);
            return false;
        }
    if (edges.empty()) {
        dbErrCode = CustomErrorWord(kErrChainEdges);
        return false;
    }
    const int mode = rbSetMcMode(1);
    const int noted = rbFCurrent();
    bool done = false;
    // The steps sit in a lambda so that each early return still passes through the restoring of
    // frame and mode below.
    [&] {
        out.sameBody = true;
        std::vector<std::array<ChainPoint, 2>> ends(edges.size());
        for (std::size_t i = 0; i < edges.size(); ++i) {
            out.sameBody = out.sameBody && edges[i].body == edges[0].body;
            raEVertexPosition(edges[i].body, edges[i].entity, ends[i][0].data(), ends[i][1].data());
        }
        if (dbErrPending())
            return;
        std::vector<ChainLink> links;
        if (const int error = ChainEdgeEnds(ends, links)) {
            dbErrCode = CustomErrorWord(error);
            return;
        }
        const ChainLink& first = links.front();
        const ChainLink& last = links.back();
        // The chain starts where its first link is entered and ends where its last link is left.
        // For a single edge these are its own two ends.
        const ChainPoint& chainStart = ends[first.index][first.enteredAtFirst ? 0 : 1];
        const ChainPoint& chainEnd = ends[last.index][last.enteredAtFirst ? 1 : 0];
        if (mustClose && !Same(chainStart, chainEnd)) {
            dbErrCode = CustomErrorWord(kErrChainOpen);
            return;
        }
        for (const ChainLink& link : links) {
            const dbElemId& edge = edges[link.index];
            int v1 = 0, v2 = 0;
            rbEVertex(edge.body, edge.entity, &v1, &v2);
            out.chain.push_back({kEdgeWithVertex, model, edge.body, edge.entity, link.enteredAtFirst ? v1 : v2});
        }
        out.body = ownBody && out.sameBody ? edges[0].body : rbBCurrent();
        if (!out.body && !(out.body = DefaultBody()))
            return;
        // The target body's first frame is made current before copying; the noted frame returns
        // afterwards.
        if (out.body != rbBCurrent())
            gmChgFrame(rbBFirstFrame(out.body));
        done = CopyChain(out.chain, out.body, out);
    }();
    if (rbFCurrent() != noted) {
        // The error code is held across the frame change, so that this call cannot replace the
        // error to be reported.
        const int error = dbErrCode;
        gmChgFrame(noted);
        dbErrCode = error;
    }
    rbSetMcMode(mode);
    return done && !dbErrPending();
}
