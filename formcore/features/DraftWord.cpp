// $draft5: a chain of edges is copied into a closed wire loop and a tapered (draft) body is built from its face up
// to a plane, its sides leaning by the tapers stored on the picked edges.
#include <cmath>
#include <utility>
#include <vector>

#include "CustomCommand.h"
#include "EdgeChainCopy.h"
#include "FeatureVectors.h"
#include "FeatureWordFamilies.h"
#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "WordArguments.h"

namespace {

enum Input { kEdges = 0, kPlane, kRoundCorners, kLoopHandling };

constexpr int kErrNoEdge = 3849;

// The taper stored on each picked edge, carried over to its copy.
bool CarryTapers(const ChainedCopies& chained)
{
    for (std::size_t i = 0; i < chained.chain.size(); ++i) {
        int picked[2] = {chained.chain[i].entity, 0};
        int flag = 0;
        void* lean = nullptr;
        taEvGtTaper(chained.chain[i].body, picked, &flag, &lean);
        if (flag == 1) {
            int copy[2] = {chained.copies[i][0], chained.copies[i][1]};
            dbTaper taper{0, lean};
            taEvStTaper(chained.body, copy, 1, &taper);
            fnFreeFunc(lean);
        }
        if (dbErrPending())
            return false;
    }
    return true;
}

constexpr int kWireSide = 2;

// Whether the loop's normal leans toward the plane's origin, seen from the loop's centre.
bool FacesThePlane(int body, int loop, const double plane[9])
{
    V3 normal, centre;
    rbLPrNormal(body, loop, normal.data());
    raLCenter(body, loop, centre.data());
    const V3 toCentre = centre - FromArray(plane);
    return Length(toCentre) > 0 && Dot(normal, Unit(toCentre)) < -dbEps;
}

// The face of the body lying in the plane with the highest number, 0 for none.
int NewestFaceInPlane(int body, const double plane[9])
{
    for (int loop = rbBLoopNumber(body); loop >= 1; --loop) {
        if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) == kWireSide || raLFlat(body, loop) != 1)
            continue;
        double centre[3], normal[3];
        raLCenter(body, loop, centre);
        rbLNormal(body, loop, normal);
        if (clInPlane(centre, plane) == 2 && clParaVector(normal, plane + 3) == 1)
            return loop;
    }
    return 0;
}

// The copies glued one after the other into one wire; the wire's loop, 0 on failure.
int GlueCopies(const ChainedCopies& chained)
{
    int first = 0, other = 0;
    rbELoop(chained.body, chained.copies.front()[0], &first, &other);
    for (std::size_t i = 1; i < chained.copies.size() && !dbErrPending(); ++i) {
        int next = 0;
        rbELoop(chained.body, chained.copies[i][0], &next, &other);
        gmGlueTwoCvShell(chained.body, first, next, &first);
    }
    return dbErrPending() ? 0 : first;
}

int Draft5(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    agDelDupElm(static_cast<ArgRecord*>(records) + kEdges);
    std::vector<dbElemId> edges;
    for (void* item : args.Items(kEdges))
        edges.push_back(*static_cast<const dbElemId*>(item));
    if (edges.empty()) {
        dbErrCode = CustomErrorWord(kErrNoEdge);
        return 0;
    }
    ChainedCopies chained;
    if (!ChainAndCopyEdges(edges, true, false, chained) || !CarryTapers(chained) || !GlueCopies(chained))
        return 0;
    const int body = chained.body;
    double plane[9];
    for (int k = 0; k < 9; ++k)
        plane[k] = args.Doubles(kPlane)[k];

    // a is the side facing away from the plane, made a face; s the side the draft is built from. A closed wire has
    // one cycle for both sides: its face is made first, and the face's free boundary is s.
    int a = 0, s = 0;
    rbELoop(body, chained.copies.front()[0], &a, &s);
    if (a == s) {
        prKng(body, a);
        rbELoop(body, chained.copies.front()[0], &a, &s);
        if (rbLGCType(body, a) == kWireSide)
            std::swap(a, s);
    } else {
        if (FacesThePlane(body, a, plane))
            std::swap(a, s);
        prKng(body, a);
    }
    if (args.Integer(kRoundCorners))
        taLGenTaper(body, s, plane);
    else
        taLGenSharpTaper(body, s, plane);
    if (dbErrPending())
        return 0;
    // The draft ends in a face on the plane, which takes the place of the loop it was built from.
    if (rbLStatus(body, s) != 1)
        s = NewestFaceInPlane(body, plane);
    switch (args.Integer(kLoopHandling)) {
    case 0: prMng(body, a); break;
    case 2:
        if (rbLGCType(body, s) == kWireSide)
            prKng(body, s);
        break;
    default: break;
    }
    int handle = 0;
    agRetMLoop(&handle, rbMCurrent(), body, s);
    return handle;
}

constexpr WordCallback kCallbacks[] = {
    {"$draft5", Draft5},
};

}  // namespace

std::span<const WordCallback> DraftWordCallbacks()
{
    return kCallbacks;
}
