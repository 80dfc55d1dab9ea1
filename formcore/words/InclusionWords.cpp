// Inclusion words: points and faces tested against solids, faces selected by that test, and the NG loops of a
// divided shape glued back onto the matching NG loops of other shells.
//
// A face is tested by a sample point on it: a grid walked in the parameter space of a working copy of the face's
// surface until a point classifies as lying on the face.
#include <cmath>
#include <span>
#include <vector>

#include "ElementAttributes.h"
#include "FaceSurfaces.h"
#include "KitLists.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitErrors.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "MessageService.h"

namespace {

constexpr int kLoopListType = 2;

// nsChkInclusion classes and the raLPntFace class of a point on the face.
constexpr int kInside = 3;
constexpr int kOutside = 4;
constexpr int kOnFace = 3;

// Candidate NG loops whose perimeters differ by less than this match.
constexpr double kPerimeterTolerance = 0.001;

// A working copy of a surface that the grid walks: the elementary surfaces as rational Bézier patches, others as
// they are. Freed with the object; empty when the conversion failed (its error cleared).
class WorkingSurface {
public:
    explicit WorkingSurface(const dbSurface& surface)
    {
        switch (surface.kind) {
        case dbSurfacePlane:
        case dbSurfaceSphere:
        case dbSurfaceCylinder:
        case dbSurfaceCone:
            sfConvert(&surface, dbSurfaceRationalBezier, &m_surface);
            if (dbErrPending()) {
                dbErrCode = 0;
                sf_FreeSurf(&m_surface);
                m_valid = false;
            }
            break;
        default:
            sf_CopySurf(&surface, &m_surface);
            break;
        }
    }
    ~WorkingSurface() { sf_FreeSurf(&m_surface); }
    WorkingSurface(const WorkingSurface&) = delete;
    WorkingSurface& operator=(const WorkingSurface&) = delete;

    bool Valid() const { return m_valid; }
    const dbSurface* Get() const { return &m_surface; }

private:
    dbSurface m_surface{};
    bool m_valid = true;
};

struct ParameterBox {
    double uMin = 1.0, vMin = 1.0;
    double uMax = 0.0, vMax = 0.0;

    // A value below the minimum lowers it; only a value that does not may raise the maximum.
    void Add(double u, double v)
    {
        if (u < uMin)
            uMin = u;
        else if (u > uMax)
            uMax = u;
        if (v < vMin)
            vMin = v;
        else if (v > vMax)
            vMax = v;
    }
};

// The box on the surface of the loop's edge end points.
ParameterBox LoopParameterBox(const dbSurface* surface, int body, const std::vector<int>& edges)
{
    ParameterBox box;
    for (const int edge : edges) {
        double ends[2][3];
        raEVertexPosition(body, edge, ends[0], ends[1]);
        for (const double* end : ends) {
            double u = 0.0, v = 0.0;
            sfParameter(surface, end, &u, &v);
            box.Add(u, v);
        }
    }
    return box;
}

// Ten steps across the loop's parameter box, from the middle of the first.
bool SampleInLoopBox(int body, int loop, const dbSurface* surface, const std::vector<int>& edges, double point[3])
{
    const ParameterBox box = LoopParameterBox(surface, body, edges);
    const double du = (box.uMax - box.uMin) * 0.1;
    const double dv = (box.vMax - box.vMin) * 0.1;
    for (int i = 0; box.uMin + du * (i + 0.5) < box.uMax; ++i) {
        const double u = box.uMin + du * (i + 0.5);
        for (int j = 0; box.vMin + dv * (j + 0.5) < box.vMax; ++j) {
            sfPosition(surface, u, box.vMin + dv * (j + 0.5), point);
            if (raLPntFace(body, loop, point) == kOnFace)
                return true;
        }
    }
    return false;
}

// The whole unit box at 0.1, 0.2 ... 0.9.
bool SampleInUnitBox(int body, int loop, const dbSurface* surface, double point[3])
{
    for (int i = 1; std::fabs(0.1 * i - 1.0) > dbEps; ++i) {
        for (int j = 1; std::fabs(0.1 * j - 1.0) > dbEps; ++j) {
            sfPosition(surface, 0.1 * i, 0.1 * j, point);
            if (raLPntFace(body, loop, point) == kOnFace)
                return true;
        }
    }
    return false;
}

// A point on the loop's face found by sampling each of its surfaces in turn.
template <class Sample>
bool FindPointOnFace(int body, int loop, double point[3], Sample sample)
{
    const FaceSurfaces set(body, loop);
    if (dbErrPending())
        return false;
    for (const dbSurface& surface : set.Surfaces()) {
        const WorkingSurface working(surface);
        if (working.Valid() && sample(working.Get(), point))
            return true;
    }
    return false;
}

int ReturnLoops(int body, std::vector<int>& loops)
{
    int handle = 0;
    agRetMLptab(&handle, 0, body, loops.data(), static_cast<int>(loops.size()), kLoopListType);
    return handle;
}

// The listed loops whose sample point lies inside (mode 0) or outside (mode 1) the solid.
int SelectLoopsAgainstSolid(const WordArguments& args, int solidBody, int solidShell, int mode)
{
    std::vector<int> kept;
    int lastBody = 0;
    for (void* item : args.Items(1)) {
        const dbElemId& id = *static_cast<const dbElemId*>(item);
        lastBody = id.body;
        const std::vector<int> edges = LoopEdges(id.body, id.entity);
        double point[3] = {0, 0, 0};
        const bool found = FindPointOnFace(id.body, id.entity, point, [&](const dbSurface* surface, double p[3]) {
            return SampleInLoopBox(id.body, id.entity, surface, edges, p);
        });
        if (found) {
            const int place = nsChkInclusion(solidBody, solidShell, point);
            if ((mode == 0 && place == kInside) || (mode == 1 && place == kOutside))
                kept.push_back(id.entity);
        }
        dbErrCode = 0;
    }
    return ReturnLoops(lastBody, kept);
}

// $ChkInclusion1 <body> <coord>: the class stays unreported; the error word tells the outcome.
int CheckInBody(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId body = args.Element(0);
    double point[3] = {args.Doubles(1)[0], args.Doubles(1)[1], args.Doubles(1)[2]};
    if (rbBInStatus(body.body) == 1)
        nsChkInclusion(body.body, 0, point);
    return 0;
}

// $ChkInclusion2 <shell> <coord>.
int CheckInShell(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    double point[3] = {args.Doubles(1)[0], args.Doubles(1)[1], args.Doubles(1)[2]};
    if (rbLStatus(shell.body, shell.entity) == 1)
        nsChkInclusion(shell.body, shell.entity, point);
    return 0;
}

// $InOutShLp <shell> <loop*> <mode> <&loop*>.
int LoopsAgainstShell(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    const int mode = args.Integer(2);
    if (shell.kind != kShellElement || rbLStatus(shell.body, shell.entity) != 1 || (mode != 0 && mode != 1))
        return 0;
    return SelectLoopsAgainstSolid(args, shell.body, shell.entity, mode);
}

// $InOutBdLp <body> <loop*> <mode> <&loop*>.
int LoopsAgainstBody(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId body = args.Element(0);
    const int mode = args.Integer(2);
    if (body.kind != kBodyElement || rbBInStatus(body.body) != 1 || (mode != 0 && mode != 1))
        return 0;
    return SelectLoopsAgainstSolid(args, body.body, 0, mode);
}

// $InShlLp <shell A> <shell B> <loop*> <&loop*>: the loops whose sample point lies outside A and inside B.
int LoopsBetweenShells(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId outside = args.Element(0);
    const dbElemId inside = args.Element(1);
    if (outside.kind != kShellElement || inside.kind != kShellElement)
        return 0;
    std::vector<int> kept;
    int lastBody = 0;
    for (void* item : args.Items(2)) {
        const dbElemId& id = *static_cast<const dbElemId*>(item);
        lastBody = id.body;
        double point[3] = {0, 0, 0};
        const bool found = FindPointOnFace(id.body, id.entity, point, [&](const dbSurface* surface, double p[3]) {
            return SampleInUnitBox(id.body, id.entity, surface, p);
        });
        if (found && nsChkInclusion(outside.body, outside.entity, point) == kOutside &&
            nsChkInclusion(inside.body, inside.entity, point) == kInside)
            kept.push_back(id.entity);
        dbErrCode = 0;
    }
    return ReturnLoops(lastBody, kept);
}

// The length of the loop's boundary.
double Perimeter(int body, int loop)
{
    CurveSeq boundary{};
    rbLBoundary(body, loop, &boundary);
    double perimeter = 0.0;
    for (int i = 0; i < boundary.count; ++i) {
        double length = 0.0;
        cvCurveLen(&boundary.curves[i], 0.0, 1.0, &length);
        perimeter += length;
    }
    cv_FreeCvseq(&boundary);
    return perimeter;
}

// $GlueNG <loop*> <shell*>: each listed NG loop is glued to the first remaining NG loop of the shells that faces
// it (normals parallel, not the same) with the same perimeter.
int GlueNGLoops(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const auto loopItems = args.Items(0);
    const auto shellItems = args.Items(1);
    int loopBody = 0, loopCount = 0, shellBody = 0, shellCount = 0;
    int* loops = agIDtab2Lptab(const_cast<void**>(loopItems.data()), static_cast<int>(loopItems.size()), &loopBody,
                               &loopCount);
    int* shells = agIDtab2Shtab(const_cast<void**>(shellItems.data()), static_cast<int>(shellItems.size()),
                                &shellBody, &shellCount);
    if (dbErrPending()) {
        db_Free(loops);
        db_Free(shells);
        return 0;
    }
    std::vector<int> candidates;
    for (int s = 0; shells && s < shellCount; ++s)
        for (int loop : ShellLoops(shellBody, shells[s]))
            if (rbLNGType(shellBody, loop) == 1)
                candidates.push_back(loop);
    db_Free(shells);

    if (static_cast<int>(candidates.size()) != loopCount) {
        AfxMessageBox("ＮＧループの数が一致しません。\n分割面と形状が正しく干渉していない可能性があります。", MB_OK);
        db_Free(loops);
        return 0;
    }
    for (int l = 0; l < loopCount; ++l) {
        double normal[3] = {0, 0, 0};
        rbLNormal(loopBody, loops[l], normal);
        if (dbErrPending()) {
            dbErrCode = 0;
            continue;
        }
        const double perimeter = Perimeter(loopBody, loops[l]);
        for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
            double candidateNormal[3] = {0, 0, 0};
            rbLNormal(shellBody, *candidate, candidateNormal);
            if (dbErrPending()) {
                dbErrCode = 0;
                continue;
            }
            if (!clParaVector(normal, candidateNormal) || clSameVector(normal, candidateNormal) == 1 ||
                clFabs(perimeter - Perimeter(shellBody, *candidate)) >= kPerimeterTolerance)
                continue;
            moGlueFace(loopBody, 1, loops[l], *candidate);
            if (dbErrPending()) {
                dbErrCode = 0;
                continue;
            }
            candidates.erase(candidate);
            break;
        }
    }
    db_Free(loops);
    dbErrCode = 0;
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$InOutShLp", LoopsAgainstShell},    {"$InOutBdLp", LoopsAgainstBody},
    {"$InShlLp", LoopsBetweenShells},     {"$GlueNG", GlueNGLoops},
    {"$ChkInclusion1", CheckInBody},      {"$ChkInclusion2", CheckInShell},
};

}  // namespace

std::span<const WordCallback> InclusionWordCallbacks()
{
    return kCallbacks;
}
