// Curves flattened onto the plan as wires, the face set a ray meets first, and face sets peeled off their body.
#include <span>

#include "BoundaryWalk.h"
#include "FreeformWordFamilies.h"
#include "WordArguments.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kFaceSetListType = 0x8203;
constexpr int kArcKind = 32;
constexpr int kHitMode = 2;
// Origin, normal and x axis of the plan.
constexpr double kPlan[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};

// The edge's curve flattened onto the plan as a wire of its own in the body (an arc stays an arc); its loop, or 0
// when the projection failed, its error kept.
int FlattenedWire(int body, int edge)
{
    OwnedCurve own, flat;
    rbECurve(body, edge, own.get());
    cvProjPlane(own.get(), kPlan, flat.get());
    if ((dbErrCode & 3) == 2)
        return 0;
    if (cvIsArc(flat.get()) == 1) {
        OwnedCurve arc;
        arc.get()->kind = kArcKind;
        if (cvConvert(flat.get(), arc.get()) == 1)
            flat = std::move(arc);
    }
    int made = 0, v1 = 0, v2 = 0, loop = 0;
    prMevvl(body, &made, &v1, &v2, &loop, flat.get());
    prMng(body, loop);
    return loop;
}

// $ProjCvX1 <edge> <&shell>
int ProjectEdge(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId edge = args.Element(0);
    const int wire = FlattenedWire(edge.body, edge.entity);
    if (wire == 0)
        return 0;
    return agRetMShell(nullptr, edge.model, edge.body, wire);
}

// $ProjCvX2 <edgeseq> <&shell>: the flattened edges glued into one wire.
int ProjectEdgeSequence(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    int body = 0;
    EdgeSeq edges{};
    if (agIDset2Edseq(const_cast<ArgRecord*>(&args.Record(0)), &body, &edges) != 0)
        return 0;
    int joined = 0;
    for (int i = 0; i < edges.count; ++i) {
        const int wire = FlattenedWire(body, edges.pairs[2 * i]);
        if (wire == 0) {
            rb_FreeEdseq(&edges);
            return 0;
        }
        if (joined == 0) {
            joined = wire;
        } else {
            int glued = 0;
            gmGlueTwoCvShell(body, wire, joined, &glued);
            joined = glued;
        }
    }
    rb_FreeEdseq(&edges);
    if (joined == 0)
        return 0;
    return agRetMShell(nullptr, rbMCurrent(), body, joined);
}

// Whether the segment meets a surface of a live face of the set; kit failures on the way are cleared.
bool SegmentMeets(const dbCurve& segment, const FaceSet& set)
{
    for (int i = 0; i < set.count; ++i) {
        if (!rbLStatus(set.body, set.loops[i]))
            continue;
        SurfSet surfaces{};
        raLSurfSet(set.body, set.loops[i], &surfaces);
        if (dbErrPending()) {
            dbErrCode = 0;
            sf_FreeSfset(&surfaces);
            continue;
        }
        bool hit = false;
        for (int s = 0; s < surfaces.count && !hit; ++s) {
            ParamList onCurve{}, onSurface{};
            hit = crCurveSurf(&segment, &surfaces.surfaces[s], &onCurve, &onSurface, kHitMode) == 1;
            if (dbErrPending())
                dbErrCode = 0;
            cr_FreeCvParam(&onCurve);
            cr_FreeSfParam(&onSurface);
        }
        sf_FreeSfset(&surfaces);
        if (hit)
            return true;
    }
    return false;
}

// $PrjPntSf <faceset*> <coord> <vector> <&faceset>: the first face set the segment from P to P + V meets.
int FaceSetOnRay(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const ArgRecord& list = args.Record(0);
    if (list.type != kFaceSetListType || list.count <= 0 || !list.value)
        return 0;
    const double* from = args.Doubles(1);
    const double* along = args.Doubles(2);
    OwnedCurve segment;
    cv_MallocCurve(segment.get(), dbCurveLine);
    auto* line = static_cast<dbCvLine*>(segment.get()->data);
    for (int k = 0; k < 3; ++k) {
        line->start[k] = from[k];
        line->end[k] = from[k] + along[k];
    }
    segment.get()->bound = 1;
    for (void* item : args.Items(0)) {
        auto* record = static_cast<ArgRecord*>(item);
        FaceSet set{};
        if (agIDset2Fcset(record, &set) != 0) {
            dbErrCode = 0;
            continue;
        }
        const bool hit = SegmentMeets(*segment.get(), set);
        int result = 0;
        if (hit) {
            const int model = static_cast<const dbElemId*>(static_cast<void* const*>(record->value)[0])->model;
            result = agRetMFcset(nullptr, model, &set);
        }
        rb_FreeFcset(&set);
        if (hit)
            return result;
    }
    return 0;
}

// $PeelFcset <faceset*>: each face set peeled off its body into a sheet of its own. No result.
int PeelFaceSets(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    int body = 0, count = 0;
    FaceSet* sets = nullptr;
    if (agIStab2Fstab(const_cast<ArgRecord*>(&args.Record(0)), &body, &sets, &count) != 0)
        return 0;
    for (int i = 0; i < count; ++i) {
        int *peeled = nullptr, *kept = nullptr, peeledCount = 0;
        moPeelFcset(body, &sets[i], &peeled, &kept, &peeledCount);
        db_Free(peeled);
        db_Free(kept);
    }
    for (int i = 0; i < count; ++i)
        rb_FreeFcset(&sets[i]);
    db_Free(sets);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$ProjCvX1", ProjectEdge},
    {"$ProjCvX2", ProjectEdgeSequence},
    {"$PrjPntSf", FaceSetOnRay},
    {"$PeelFcset", PeelFaceSets},
};

}  // namespace

std::span<const WordCallback> CurveProjectionWordCallbacks()
{
    return kCallbacks;
}
