// $MoldDelHole: the holes that open into a set of faces are closed, each inner loop filled by a face on the surface
// around it; a hole closed at both ends leaves its walls as a shell of their own, which goes.
#include <vector>

#include "EdgeChain.h"
#include "ElementAttributes.h"
#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitLists.h"
#include "KitModel.h"
#include "KitFeatures.h"
#include "MouldGeometry.h"
#include "MouldWords.h"
#include "WordArguments.h"

namespace {

constexpr int kInnerLoop = 1;

// The next hole to close from a closed one: the candidate `listed` (whose face is now `loop`) leaves the list, and
// the loops beside its edges are searched, in edge order, for an inner loop that opens a hole; a neighbour still in
// the list is searched in turn. 0 when the candidate was no longer listed or nothing is found.
int NextHole(int body, int listed, int loop, std::vector<int>& candidates)
{
    bool found = false;
    for (int& candidate : candidates)
        if (candidate == listed) {
            candidate = 0;
            found = true;
        }
    if (!found)
        return 0;
    for (const ChainStep& step : LoopExitChain(body, loop)) {
        int sides[2] = {0, 0};
        rbELoop(body, step.edge, &sides[0], &sides[1]);
        for (const int side : sides) {
            if (side == loop)
                continue;
            if (rbLGCType(body, side) == kInnerLoop && IsHoleLoop(body, side))
                return side;
            if (const int next = NextHole(body, side, side, candidates))
                return next;
        }
    }
    return 0;
}

// Whether the shell holds an inner loop.
bool ShellHasInnerLoop(int body, int shell)
{
    for (const int loop : ShellLoops(body, shell))
        if (rbLGCType(body, loop) == kInnerLoop)
            return true;
    return false;
}

// Closes the hole of the candidate at the place; the loop to close there next, 0 for none.
int CloseHole(int body, int place, std::vector<int>& candidates)
{
    const int listed = candidates[place];
    if (!listed || rbLStatus(body, listed) != 1)
        return 0;
    const std::size_t shellsBefore = BodyShells(body).size();
    int face = 0, loop = listed;
    prKclmpl(body, &face, &loop);
    if (dbErrPending()) {
        dbErrCode = 0;
        return 0;
    }
    if (BodyShells(body).size() > shellsBefore) {
        // The walls closed off by their filling faces go when those face away from them.
        double centre[3], walls[3], toWalls[3], normal[3];
        raLSfCenter(body, loop, centre);
        raShCenter(body, loop, walls);
        Difference(walls, centre, toWalls);
        Unit(toWalls);
        raLPntNormal(body, face, centre, normal);
        if (Dot(normal, toWalls) < -dbEps) {
            gmDelShell(body, &loop, 1, 1);
            dbErrCode = 0;
        }
        return 0;
    }
    return ShellHasInnerLoop(body, loop) ? NextHole(body, listed, loop, candidates) : 0;
}

}  // namespace

// $MoldDelHole <faceset>.
int MoldDelHoleWord(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    FaceSet set{};
    agIDset2Fcset(const_cast<ArgRecord*>(&args.Record(0)), &set);
    if (dbErrPending() || set.count == 0) {
        rb_FreeFcset(&set);
        return 0;
    }
    const int body = set.body;
    const std::vector<int> faces(set.loops, set.loops + set.count);
    rb_FreeFcset(&set);
    int innerCount = 0;
    for (const int face : faces)
        innerCount += rbLCloopNum(body, face);
    if (innerCount == 0)
        return 0;
    std::vector<int> candidates;
    for (const int face : faces)
        for (const int loop : FaceHoles(body, face))
            if (IsHoleLoop(body, loop))
                candidates.push_back(loop);
    if (candidates.empty())
        return 0;
    const int oldMode = prSetSfMode(1);
    for (std::size_t place = 0; place < candidates.size(); ++place) {
        for (int next = CloseHole(body, int(place), candidates); next; next = CloseHole(body, int(place), candidates))
            candidates[place] = next;
    }
    prSetSfMode(oldMode);
    return 0;
}
