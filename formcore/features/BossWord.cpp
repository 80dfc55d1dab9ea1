// $ScBoss: a boss gets a dome or a pointed cap on its base face and can have one cylinder drilled through it and
// the body it stands on; the boss ends up as a shell of the target's body.
#include <cmath>
#include <vector>

#include "ApexBlend.h"
#include "CustomCommand.h"
#include "FeatureVectors.h"
#include "FeatureWordFamilies.h"
#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLists.h"
#include "KitModel.h"
#include "WordArguments.h"

namespace {

enum Input { kBoss = 0, kBase, kTarget, kCapShape, kCapOn, kCylinderOn, kCylinder1, kCylinder2, kDirection };

constexpr int kArcKind = 32;

// The cap on the base: a dome when every base edge is an arc about the base's centre (radius of the last arc, which
// also gives the dome's cutting plane its x axis), else pointed, its size the mean distance of the base corners.
struct Cap {
    bool dome = false;
    double radius = 0;
    V3 arcStart;
};

bool SameCentre(const double a[3], const double b[3])
{
    return std::abs(a[0] - b[0]) <= dbEps && std::abs(a[1] - b[1]) <= dbEps && std::abs(a[2] - b[2]) <= dbEps;
}

// The cap the base takes; false when it is dropped (a pointed cap of no size).
bool CapOf(int body, int base, const double centre[3], bool domeWanted, Cap& cap)
{
    int count = 0;
    int* pairs = rbLEdgeVertex(body, base, &count);
    std::vector<int> edges, vertices;
    for (int i = 0; pairs && i < count; ++i) {
        edges.push_back(pairs[2 * i]);
        vertices.push_back(pairs[2 * i + 1]);
    }
    db_Free(pairs);
    cap.dome = domeWanted && !edges.empty();
    for (const int edge : edges) {
        if (!cap.dome)
            break;
        dbCurve curve{};
        if (rbECurve(body, edge, &curve) == 1 && curve.kind == kArcKind) {
            const auto* arc = static_cast<const dbCvArc*>(curve.data);
            cap.dome = SameCentre(arc->centre, centre);
            cap.radius = arc->radius;
            cap.arcStart = FromArray(arc->start);
        } else {
            cap.dome = false;
        }
        cv_FreeCurve(&curve);
    }
    if (cap.dome)
        return true;
    double sum = 0;
    for (const int vertex : vertices) {
        double p[3];
        rbVPosition(body, vertex, p);
        sum += Length(FromArray(p) - FromArray(centre));
    }
    if (sum <= dbEps)
        return false;
    cap.radius = sum / double(vertices.size());
    return true;
}

// A new body owning a new frame, made current; the frame made current before it.
int BodyOnNewFrame(double origin[3], double x[3], double y[3], int& body, int& frame)
{
    int previous = 0;
    prCreBody(&body, 0);
    prCreFrame(&frame, 0, origin, x, y);
    prChgFrame(&frame, &previous);
    prAddFrame(frame, &body);
    return previous;
}

// The domed boss built in the work body: a half sphere on the base glued to a copy of the boss; its shell, 0 when
// it could not be made.
int DomedBoss(int work, int bossBody, int bossShell, const double centre[3], const double direction[3], const Cap& cap)
{
    double c[3] = {centre[0], centre[1], centre[2]};
    gmGenSphere(c, cap.radius);
    const V3 x = Unit(cap.arcStart - FromArray(c));
    double plane[9] = {c[0], c[1], c[2], direction[0], direction[1], direction[2], x.x, x.y, x.z};
    gmCutBodyPlane(work, plane);
    int shell = bossShell, copy = 0;
    prDuplicate(bossBody, work, &shell, &copy);
    if (dbErrPending())
        return 0;
    int dome = 0;
    for (int loop = 1; loop <= rbBLoopNumber(work) && !dome; ++loop)
        if (rbLStatus(work, loop) == 1)
            dome = loop;
    int glued = 0;
    moGlueShell(work, dome, copy, &glued);
    return dbErrPending() ? 0 : glued;
}

// The shell of the body holding the loop; 0 when none does.
int ShellHolding(int body, int loop)
{
    for (const int shell : BodyShells(body))
        for (const int member : ShellLoops(body, shell))
            if (member == loop)
                return shell;
    return 0;
}

// The pointed boss built in the work body: the copy's face centred on the base is made a sheet of its own, and the
// opening it leaves is closed by a surface to the apex that leaves the boss's side edges tangent to them; its shell,
// 0 when the cap could not be made, -1 when no face of the copy is centred on the base (the cap dropped).
int PointedBoss(int work, int bossBody, int bossShell, const double centre[3], const double apex[3])
{
    int shell = bossShell, copy = 0;
    prDuplicate(bossBody, work, &shell, &copy);
    if (dbErrPending())
        return 0;
    int base = 0;
    for (const int loop : ShellLoops(work, copy)) {
        double c[3];
        raLCenter(work, loop, c);
        if (!base && SameCentre(c, centre))
            base = loop;
    }
    if (!base)
        return -1;
    prMng(work, base);
    const int sheet = ShellHolding(work, base);
    int opening = 0;
    for (const int candidate : BodyShells(work))
        for (const int loop : candidate == sheet ? std::vector<int>{} : ShellLoops(work, candidate))
            if (!opening && rbLNGType(work, loop) == 1)
                opening = loop;
    if (dbErrPending())
        return 0;
    // A boss that is a sheet of the one face keeps no opening: its own boundary takes the cap.
    opening = opening ? opening : base;
    std::vector<int> pairs;
    std::vector<dbElemId> items;
    if (!LoopEdgeItems(work, opening, items, pairs))
        return 0;
    GluedFace cap;
    if (!BlendFromSequence(work, pairs, items, apex, 1, 1, cap))
        return 0;
    return ShellHolding(work, cap.face);
}

int ScBoss(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId boss = args.Element(kBoss), base = args.Element(kBase), target = args.Element(kTarget);
    const double* v = args.Doubles(kDirection);
    const int mode = rbSetMcMode(0);
    double centre[3];
    raLCenter(base.body, base.entity, centre);

    Cap cap;
    bool capped = args.Integer(kCapOn) && CapOf(base.body, base.entity, centre, args.Integer(kCapShape) == 0, cap);
    double apex[3];
    for (int k = 0; k < 3; ++k)
        apex[k] = centre[k] - (capped ? cap.radius : 0.0) * v[k];

    int work = 0, bossShell = 0;
    if (capped) {
        double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
        int frame = 0;
        int previous = BodyOnNewFrame(origin, x, y, work, frame);
        bossShell = cap.dome ? DomedBoss(work, boss.body, boss.entity, centre, v, cap)
                             : PointedBoss(work, boss.body, boss.entity, centre, apex);
        const int error = dbErrCode;
        prChgFrame(&previous, &frame);
        dbErrCode = error;
        if (bossShell < 0) {
            // No face of the boss lies on the base: the boss goes on without a cap.
            capped = false;
            gmDelBody(work, 1);
            work = 0;
        } else if (!bossShell) {
            dbErrCode = 0;
            gmDelBody(work, 1);
            rbSetMcMode(mode);
            dbErrCode = error;
            return 0;
        }
    }

    int drill = 0;
    std::vector<int> cylinders;
    if (args.Integer(kCylinderOn)) {
        V3 x = std::abs(v[2]) > dbEps ? V3{v[2], 0, -v[0]} : V3{-v[1], v[0], 0};
        V3 y = Unit(Cross(FromArray(v), x));
        int frame = 0;
        int previous = BodyOnNewFrame(apex, x.data(), y.data(), drill, frame);
        rbSetMcMode(0);
        double origin[3] = {0, 0, 0};
        gmGenCyli(origin, args.Real(kCylinder1), args.Real(kCylinder2), 4);
        gmGenCyli(origin, args.Real(kCylinder1), args.Real(kCylinder2), 4);
        rbSetMcMode(1);
        prChgFrame(&previous, &frame);
        cylinders = BodyShells(drill);
    }

    int moved = 0;
    int element = capped ? bossShell : boss.entity;
    prAdd(target.body, capped ? work : boss.body, &moved, &element);
    if (capped)
        gmDelBody(work, 1);

    if (cylinders.size() == 2 && moved) {
        const int operands[2][2] = {{moved, cylinders[0]}, {target.entity, cylinders[1]}};
        for (const auto& operand : operands) {
            int* shells = nullptr;
            int count = 0;
            nsShellBoolean(target.body, operand[0], drill, operand[1], 2, 1, &shells, &count);
            db_Free(shells);
            dbErrCode = 0;
        }
    }
    if (drill)
        gmDelBody(drill, 1);
    rbSetMcMode(mode);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$ScBoss", ScBoss},
};

}  // namespace

std::span<const WordCallback> BossWordCallbacks()
{
    return kCallbacks;
}
