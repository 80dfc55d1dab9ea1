// Soil words: the ground fill of a grave plot, a prism inside the plot's outline from the top of the site slab (a
// shell named "敷地"), or from z 0 without one, up to the outline's height.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "ElementAttributes.h"
#include "StoneWork.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "CustomCommand.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr double kGround[9] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
constexpr double kUp[3] = {0, 0, 1};

// The soil body on a world frame made current; the entry frame is current again when it ends.
struct SoilBody {
    WorkBody body;
    FrameScope entryFrame;  // made current again before the body, when not kept, goes with its frame

    SoilBody() { body.MakeCurrent(); }
    int Number() const { return body.Body(); }
};

// The face of the soil a lift ended at: its live loop turned most along the lift. The loop lifted names no face
// there: a sheet's free boundary ends in the solid, and its face keeps its number at the bottom.
int FaceAlong(int body, const double lift[3])
{
    int face = 0;
    double most = -1;
    for (int loop : LiveLoops(body)) {
        double normal[3];
        rbLNormal(body, loop, normal);
        const double along = normal[0] * lift[0] + normal[1] * lift[1] + normal[2] * lift[2];
        if (along > most) {
            most = along;
            face = loop;
        }
    }
    return face;
}

int BodyResult(int body)
{
    int handle = 0;
    return agRetBody(&handle, rbMCurrent(), body);
}

// At least three points, not all on one line.
bool EnoughForAnOutline(const std::vector<std::array<double, 3>>& points)
{
    if (points.size() < 3)
        return false;
    const auto& a = points.front();
    for (const auto& b : points) {
        const double ab[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        if (std::sqrt(ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2]) <= dbEps)
            continue;
        for (const auto& c : points) {
            const double ac[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
            const double cross[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                                     ab[0] * ac[1] - ab[1] * ac[0]};
            const double area = std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
            if (area > dbEps * std::sqrt(ab[0] * ab[0] + ab[1] * ab[1] + ab[2] * ab[2]))
                return true;
        }
    }
    return false;
}

// The soil's bottom and top.
struct Heights {
    double bottom = 0.0;
    double top = 0.0;
};

// The box of the shell's live vertices; false when it has none.
bool VertexBox(int body, int shell, double box[6])
{
    int count = 0;
    int* vertices = rbShVertex(body, shell, &count);
    bool any = false;
    for (int i = 0; i < count; ++i) {
        if (rbVStatus(body, vertices[i]) != 1)
            continue;
        double p[3];
        rbVPosition(body, vertices[i], p);
        for (int k = 0; k < 3; ++k) {
            box[k] = any ? std::min(box[k], p[k]) : p[k];
            box[k + 3] = any ? std::max(box[k + 3], p[k]) : p[k];
        }
        any = true;
    }
    db_Free(vertices);
    return any;
}

// Whether the shell is a site: its first loop that is not a hole is named "敷地". A shell of wires only, with no
// such loop, is no site.
bool IsSiteShell(int body, int shell)
{
    for (int loop : ShellLoops(body, shell))
        if (rbLGCType(body, loop) != kLoopInner)
            return HasText(body, loop, kLoopElement, "SHNAME", kSiteName);
    return false;
}

// The height search: the tops of the site shells the soil stands on and the outline's own heights (lo, hi).
Heights GetSoilHeights(int soil, double lo, double hi)
{
    double soilBox[6];
    raBBoundBox(soil, soilBox);
    int sites = 0;
    double onlySiteTop = 0.0, highestTop = 0.0;
    const int bodies = rbMBodyNumber(rbMCurrent());
    for (int body = 1; body <= bodies; ++body) {
        if (body == soil || rbBInStatus(body) != 1)
            continue;
        for (int shell : BodyShells(body)) {
            double siteBox[6];
            if (!IsSiteShell(body, shell) || !VertexBox(body, shell, siteBox))
                continue;
            ++sites;
            onlySiteTop = siteBox[5];
            // Only the plan view decides whether the soil stands on the site.
            double flat[6] = {soilBox[0], soilBox[1], siteBox[2], soilBox[3], soilBox[4], siteBox[5]};
            if (clBoxBox(flat, siteBox) == 1)
                highestTop = sites == 1 ? siteBox[5] : std::max(highestTop, siteBox[5]);
        }
    }
    ClearKitError();
    if (sites == 0) {
        if (lo > 0.0)
            return {0.0, lo};
        if (hi < 0.0)
            return {hi, 0.0};
        return {0.0, 0.0};
    }
    const double site = sites == 1 ? onlySiteTop : highestTop;
    return lo > site ? Heights{site, lo} : Heights{site, site};
}

// The soil body's face from one edge's curve, laid on the ground: a circle in a level plane flattened, any other
// curve projected; a projection of no length is dropped. An edge whose curve cannot be read is passed over.
void LayEdge(int soil, const dbElemId& edge)
{
    dbCurve curve{};
    rbECurve(edge.body, edge.entity, &curve);
    if (ClearKitError() || !curve.data) {
        cv_FreeCurve(&curve);
        return;
    }
    double ground[9];
    std::copy(std::begin(kGround), std::end(kGround), ground);
    const double down[3] = {0, 0, -1};
    auto* arc = curve.kind == dbCurveArc ? static_cast<dbCvArc*>(curve.data) : nullptr;
    if (arc && (SameVector(arc->normal, kUp) || SameVector(arc->normal, down))) {
        arc->centre[2] = arc->start[2] = arc->end[2] = 0.0;
        moMakePlNEdge(soil, 0, 0, &curve, ground, nullptr);
    } else {
        dbCurve projected{};
        cvProjPlane(&curve, ground, &projected);
        double length = 0.0;
        if (!ClearKitError() && projected.data && cvCurveLen(&projected, 0.0, 1.0, &length) && std::abs(length) > dbEps)
            moMakePlNEdge(soil, 0, 0, &projected, ground, nullptr);
        cv_FreeCurve(&projected);
    }
    cv_FreeCurve(&curve);
    ClearKitError();
}

// Counts the soil's loops after tidying; 0 when they make no single face (the error raised).
bool OneFace(int soil, bool tidy)
{
    if (tidy) {
        if (rbBEdgeNumber(soil) == 0) {
            FailWith(kErrNoOutline);
            return false;
        }
        ftDelStick(soil, 0);
        moDelDeLoop(soil, 0);
    }
    prCompact(soil);
    const int loops = rbBLoopNumber(soil);
    if (dbErrPending() || loops < 2) {
        FailWith(kErrNoOutline);
        return false;
    }
    if (loops > 2) {
        FailWith(kErrSeveralFaces);
        return false;
    }
    return true;
}

// Moves the face to the bottom and lifts it to the top, then names the body and loop 1; false with the error raised.
bool RaiseSoil(int soil, const Heights& heights)
{
    if (std::abs(heights.bottom) > dbEps) {
        double v[3] = {0, 0, heights.bottom};
        gmMoveBody(soil, 1, v);
    }
    int error = kErrNoOutline;
    if (std::abs(heights.top - heights.bottom) > dbEps) {
        error = kErrLiftFailed;
        double normal[3];
        rbLNormal(soil, 1, normal);
        const int loop = SameVector(normal, kUp) ? 1 : 2;
        double v[3] = {0, 0, heights.top - heights.bottom};
        gmLiftFace(soil, loop, v);
    }
    if (dbErrPending()) {
        FailWith(error);
        return false;
    }
    // The lift renumbers the sheet's loops as the solid's faces: loop 1 is the first of them again.
    prCompact(soil);
    SetText(soil, 1, kBodyElement, "BDNAME", kSoilName);
    SetText(soil, 1, kLoopElement, "SHNAME", kSoilName);
    return true;
}

// $Soil: the outline from edges, its heights from the first edge's ends.
int Soil(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    const std::span<void* const> edges = args.Items(0);
    ModeScope mode(0);
    SoilBody soil;
    for (void* item : edges)
        LayEdge(soil.Number(), *static_cast<const dbElemId*>(item));
    if (!OneFace(soil.Number(), true))
        return 0;
    const dbElemId& first = *static_cast<const dbElemId*>(edges.front());
    double start[3] = {}, end[3] = {};
    raEVertexPosition(first.body, first.entity, start, end);
    ClearKitError();
    if (!RaiseSoil(soil.Number(), GetSoilHeights(soil.Number(), std::min(start[2], end[2]), std::max(start[2], end[2]))))
        return 0;
    soil.body.Keep();
    return BodyResult(soil.Number());
}

// $Soil2: the face beside the sequence's first edge, up to the given height.
int Soil2(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    WordArguments args(inputCount, records);
    int body = 0;
    EdgeSeq sequence{};
    agIDset2Edseq(const_cast<ArgRecord*>(&args.Record(0)), &body, &sequence);
    const int edge = sequence.count > 0 ? sequence.pairs[0] : 0;
    rb_FreeEdseq(&sequence);
    const double height = args.Real(1);
    if (dbErrPending())
        return 0;
    ModeScope mode(0);
    SoilBody soil;
    int l1 = 0, l2 = 0;
    rbELoop(body, edge, &l1, &l2);
    int added = 0, loop = l1;
    if (!dbErrPending())
        prAdd(soil.Number(), body, &added, &loop);
    if (dbErrPending()) {
        return FailWith(kErrNoOutline);
    }
    if (!OneFace(soil.Number(), false))
        return 0;
    prKng(soil.Number(), 1);
    prKng(soil.Number(), 2);
    ClearKitError();
    if (!RaiseSoil(soil.Number(), GetSoilHeights(soil.Number(), height, height)))
        return 0;
    soil.body.Keep();
    return BodyResult(soil.Number());
}

// $Soil3: the outline through points of the work plane, lifted to the height point's level above it.
int Soil3(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const std::span<void* const> items = args.Items(0);
    ModeScope mode(1);
    const int workFrame = rbFCurrent();
    dbMatrix toModel;
    rbFMatrix(workFrame, toModel, nullptr);
    std::vector<std::array<double, 3>> points;
    double ground[9];
    std::copy(std::begin(kGround), std::end(kGround), ground);
    for (void* item : items) {
        double p[3];
        clTransPoint(toModel, static_cast<const double*>(item), p);
        std::array<double, 3>& flat = points.emplace_back();
        clProjPlane(p, ground, flat.data());
    }
    if (!EnoughForAnOutline(points)) {
        return FailWith(kErrNoOutline);
    }
    double top[3];
    clTransCoord(toModel, args.Doubles(1), top, 1);
    double lift[3] = {0, 0, clDistPlane(top, ground)};
    SoilBody soil;
    SetText(soil.Number(), 1, kBodyElement, "BDNAME", kSoilName);
    int body = 0;
    int* edges = nullptr;
    smGenPolyline(reinterpret_cast<double(*)[3]>(points.data()), static_cast<int>(points.size()), 1, &body, &edges);
    db_Free(edges);
    for (int loop : LiveLoops(soil.Number()))
        if (rbLStatus(soil.Number(), loop) == 1)
            prKng(soil.Number(), loop);
    // Only the loops there before the first lift; a lift may take the next one up into its solid.
    for (int loop : LiveLoops(soil.Number())) {
        if (rbLStatus(soil.Number(), loop) != 1)
            continue;
        double normal[3];
        rbLNormal(soil.Number(), loop, normal);
        if (normal[0] * lift[0] + normal[1] * lift[1] + normal[2] * lift[2] < -dbEps)
            continue;
        // A height point on the work plane leaves the soil a flat face: nothing to lift, the loop is named.
        int named = loop;
        if (std::abs(lift[2]) > dbEps) {
            gmLiftFace(soil.Number(), loop, lift);
            if (!dbErrPending())
                named = FaceAlong(soil.Number(), lift);
        }
        SetText(soil.Number(), named, kLoopElement, "SHNAME", kSoilName);
    }
    soil.body.Keep();
    return BodyResult(soil.Number());
}

constexpr WordCallback kSoilWords[] = {
    {"$Soil", Soil},
    {"$Soil2", Soil2},
    {"$Soil3", Soil3},
};

}  // namespace

std::span<const WordCallback> SoilWordCallbacks()
{
    return kSoilWords;
}
