// Intersection curve words: wire edges along the crossings of the surfaces of two bodies, shells or loop lists, or
// of a body, shell or loop list with a plane, added to a target body and drawn as they are made.
#include <span>
#include <utility>
#include <vector>

#include "CustomCommand.h"
#include "FaceSurfaces.h"
#include "KitLists.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KitEdits.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"
#include "MessageService.h"

namespace {

constexpr int kDrawMode = 768;
constexpr int kCrossingAttribute[3] = {3, 1, 1};
constexpr int kKeepBothWithinBounds = 3;
constexpr int kCrossingFound = 1;
constexpr int kSurfaceShell = 2;
constexpr int kSolidShell = 3;
constexpr int kBaseFrame = 1;
constexpr int kErrEmptyList = 3849;

void Draw(int count, const dbCurve* pieces)
{
    if (dr_Curve && dr_Curve(kDrawMode, count, pieces, kCrossingAttribute, 0, 0, 0) != 0)
        dbErrCode = 0;
}

void EraseDrawing()
{
    if (dr_Erase)
        dr_Erase(kDrawMode, 0, 0, 0);
}

// The pieces as one wire of the body, in order; its loop (0 when the first edge could not be made).
int MakeChain(int body, int count, dbCurve* pieces)
{
    int edge = 0, first = 0, last = 0, loop = 0;
    prMevvl(body, &edge, &first, &last, &loop, &pieces[0]);
    for (int i = 1; loop && i < count; ++i) {
        int next = 0;
        prMev(body, &edge, &next, last, loop, &pieces[i]);
        last = next;
    }
    return loop;
}

// The wire's loop made a shell of its own unless the kit reports an error, which is cleared.
void MakeShellOfChain(int body, int loop)
{
    if (loop && !dbErrPending())
        prMng(body, loop);
    dbErrCode = 0;
}

// The body that takes the crossings of two surface collections: the current body, else one created in the current
// frame.
struct SurfaceTarget {
    int body = 0;
    bool created = false;

    SurfaceTarget()
    {
        body = rbBCurrent();
        if (body)
            return;
        const int frame = rbFCurrent();
        body = rbFBody(frame);
        if (body)
            return;
        prCreBody(&body, 0);
        prAddFrame(frame, &body);
        created = true;
    }

    // Ends the word: a body created for it goes again when nothing was found; the drawing is erased.
    void Finish(bool found) const
    {
        if (!found && created) {
            prRemFrame(rbFCurrent(), body);
            prDelBody(body);
        }
        EraseDrawing();
    }
};

// (body, loop) pairs.
using LoopCollection = std::vector<std::pair<int, int>>;

void AddCrossing(int target, CrossCurve& crossing)
{
    if (crossing.count <= 0)
        return;
    int op = 0;
    prGetMakeNOp(target, 0, 0, &crossing.pieces[0], &crossing.pieces[crossing.count - 1], &op);
    const int loop = op == kMakeEdges ? MakeChain(target, crossing.count, crossing.pieces) : 0;
    Draw(crossing.count, crossing.pieces);
    MakeShellOfChain(target, loop);
}

// Every surface of A against every surface of B; true when any pair crossed.
bool CrossSurfaces(const LoopCollection& a, const LoopCollection& b, int target)
{
    bool found = false;
    for (const auto& [bodyA, loopA] : a) {
        const FaceSurfaces surfacesA(bodyA, loopA);
        if (surfacesA.Surfaces().empty()) {
            dbErrCode = 0;
            continue;
        }
        for (const dbSurface& surfaceA : surfacesA.Surfaces()) {
            for (const auto& [bodyB, loopB] : b) {
                const FaceSurfaces surfacesB(bodyB, loopB);
                if (surfacesB.Surfaces().empty()) {
                    dbErrCode = 0;
                    continue;
                }
                for (const dbSurface& surfaceB : surfacesB.Surfaces()) {
                    CrossTable table{};
                    const int result = crSurfSurf(&surfaceA, &surfaceB, &table, kKeepBothWithinBounds);
                    if (dbErrPending()) {
                        dbErrCode = 0;
                    } else if (result == kCrossingFound) {
                        found = true;
                        for (int i = 0; i < table.count; ++i)
                            AddCrossing(target, table.crossings[i]);
                    }
                    crFreeCstab(&table);
                }
            }
        }
    }
    return found;
}

LoopCollection LiveLoopsOfBody(int body)
{
    LoopCollection loops;
    for (int loop = 1; loop <= rbBLoopNumber(body); ++loop)
        if (rbLStatus(body, loop) == 1)
            loops.emplace_back(body, loop);
    return loops;
}

LoopCollection LoopsOfShell(const dbElemId& shell)
{
    LoopCollection loops;
    for (const int loop : ShellLoops(shell.body, shell.entity))
        loops.emplace_back(shell.body, loop);
    return loops;
}

LoopCollection ListedLoops(const WordArguments& args, int i)
{
    LoopCollection loops;
    for (void* item : args.Items(i)) {
        const auto& loop = *static_cast<const dbElemId*>(item);
        loops.emplace_back(loop.body, loop.entity);
    }
    return loops;
}

// $IntCurve1: two bodies.
int CrossBodies(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const SurfaceTarget target;
    const bool found = CrossSurfaces(LiveLoopsOfBody(args.Element(0).body), LiveLoopsOfBody(args.Element(1).body),
                                     target.body);
    target.Finish(found);
    return 0;
}

bool ShareALoop(const dbElemId& a, const dbElemId& b)
{
    if (a.model != b.model || a.body != b.body)
        return false;
    const std::vector<int> loopsB = ShellLoops(b.body, b.entity);
    for (const int loop : ShellLoops(a.body, a.entity))
        for (const int other : loopsB)
            if (loop == other)
                return true;
    return false;
}

// $IntCurve2: two surface or solid shells; the same shell twice beeps and makes nothing.
int CrossShells(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId a = args.Element(0);
    const dbElemId b = args.Element(1);
    const SurfaceTarget target;
    for (const dbElemId& shell : {a, b}) {
        const int type = rbShType(shell.body, shell.entity);
        if (type != kSurfaceShell && type != kSolidShell) {
            target.Finish(false);
            return 0;
        }
    }
    if (ShareALoop(a, b)) {
        MessageBeep(1);
        target.Finish(false);
        return 0;
    }
    target.Finish(CrossSurfaces(LoopsOfShell(a), LoopsOfShell(b), target.body));
    return 0;
}

// $IntCurve3: two loop lists; an empty list fails with 3849 before anything is made.
int CrossLoopLists(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    if (args.Items(0).empty() || args.Items(1).empty()) {
        dbErrCode = CustomErrorWord(kErrEmptyList);
        return 0;
    }
    const SurfaceTarget target;
    target.Finish(CrossSurfaces(ListedLoops(args, 0), ListedLoops(args, 1), target.body));
    return 0;
}

// A new frame at the model origin with the model's axes; its number.
int GlobalFrame()
{
    double origin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    int frame = 0;
    prCreFrame(&frame, 0, origin, x, y);
    return frame;
}

// The body that takes the crossings with a plane: on the base frame a new body on a new frame made current, else
// the current frame's body (created when it has none).
struct PlaneTarget {
    int body = 0;
    bool createdBody = false;
    int createdFrame = 0;
    int previousFrame = 0;

    PlaneTarget()
    {
        int frame = rbFCurrent();
        if (frame == kBaseFrame) {
            prCreBody(&body, 0);
            createdBody = true;
            createdFrame = GlobalFrame();
            prAddFrame(createdFrame, &body);
            prChgFrame(&createdFrame, &previousFrame);
            return;
        }
        body = rbFBody(frame);
        if (!body) {
            prCreBody(&body, 0);
            prAddFrame(frame, &body);
            createdBody = true;
        }
    }

    // Ends the word: what was created goes again when nothing was found.
    void Finish(bool found)
    {
        if (found)
            return;
        if (createdBody) {
            prRemFrame(rbFCurrent(), body);
            prDelBody(body);
        }
        if (createdFrame) {
            prChgFrame(&previousFrame, nullptr);
            prDelFrame(createdFrame);
        }
    }
};

// A work body on a frame of its own that takes copies; the previous frame is current again once they are made.
struct WorkBody {
    int frame = 0;
    int body = 0;
    int previous = 0;

    WorkBody()
    {
        frame = GlobalFrame();
        prCreBody(&body, 0);
        prAddFrame(frame, &body);
        prChgFrame(&frame, &previous);
    }
    void CopiesMade() { prChgFrame(&previous, nullptr); }
    ~WorkBody()
    {
        prRemFrame(frame, body);
        moDelBody(body, 0);
        gmDelFrame(frame);
    }
    WorkBody(const WorkBody&) = delete;
    WorkBody& operator=(const WorkBody&) = delete;
};

// The plane's section of the body as wires of the current body; true when there was at least one chain.
bool CrossWithPlane(int body, const double* plane)
{
    dbSfPlane data{};
    for (int i = 0; i < 3; ++i) {
        data.origin[i] = plane[i];
        data.normal[i] = plane[3 + i];
        data.xaxis[i] = plane[6 + i];
    }
    dbSurface cut{};
    cut.kind = dbSurfacePlane;
    cut.data = &data;
    dbPointList points{};
    CurveTable chains{};
    moIntBody(body, &cut, &points, &chains, 0);
    const bool found = !dbErrPending() && chains.count > 0;
    if (found) {
        const int target = rbBCurrent();
        std::vector<int> loops;
        for (int c = 0; c < chains.count; ++c) {
            CurveSeq& chain = chains.groups[c];
            for (int i = 0; i < chain.count; ++i)
                Draw(chain.count, chain.curves);
            const int loop = chain.count > 0 ? MakeChain(target, chain.count, chain.curves) : 0;
            MakeShellOfChain(target, loop);
            if (loop)
                loops.push_back(loop);
        }
        if (loops.size() > 1)
            db_Free(smGlueCurve(target, loops.data(), int(loops.size())));
    }
    moFreeJPoint(&points);
    moFreeJCurve(&chains);
    EraseDrawing();
    return found;
}

// $IntCurve4: a body and a plane.
int CrossBodyWithPlane(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    PlaneTarget target;
    target.Finish(CrossWithPlane(args.Element(0).body, args.Doubles(1)));
    return 0;
}

// $IntCurve5: a shell and a plane; the section is taken of a copy.
int CrossShellWithPlane(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    PlaneTarget target;
    bool found = false;
    {
        WorkBody work;
        double zero[3] = {0, 0, 0};
        db_Free(gmCopyBody(shell.body, shell.entity, zero));
        work.CopiesMade();
        found = CrossWithPlane(work.body, args.Doubles(1));
    }
    target.Finish(found);
    return 0;
}

// $IntCurve6: a loop list and a plane; the section is taken of copies of the faces.
int CrossLoopsWithPlane(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    PlaneTarget target;
    bool found = false;
    {
        WorkBody work;
        double zero[3] = {0, 0, 0};
        for (const auto& [body, loop] : ListedLoops(args, 0)) {
            int copy = 0;
            smCopyLoop(body, loop, work.body, zero, &copy);
        }
        work.CopiesMade();
        found = CrossWithPlane(work.body, args.Doubles(1));
    }
    target.Finish(found);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$IntCurve1", CrossBodies},
    {"$IntCurve2", CrossShells},
    {"$IntCurve3", CrossLoopLists},
    {"$IntCurve4", CrossBodyWithPlane},
    {"$IntCurve5", CrossShellWithPlane},
    {"$IntCurve6", CrossLoopsWithPlane},
};

}  // namespace

std::span<const WordCallback> IntersectionCurveWordCallbacks()
{
    return kCallbacks;
}
