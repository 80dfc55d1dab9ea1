// The trimming words of free surfaces: faces along an edge sequence, of a face set or of a shell given back their
// natural boundary and rid of their holes ($TrFreeSf1-3), and two face sets trimmed against each other ($TrimSf).
#include <algorithm>
#include <span>
#include <vector>

#include "CustomCommand.h"
#include "FreeformWordFamilies.h"
#include "KitLists.h"
#include "LoopClasses.h"
#include "NonFaces.h"
#include "TrimFacesets.h"
#include "Untrimming.h"
#include "WordArguments.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kLoopListFlag = 2;
constexpr int kErrLoopAndTrims = 3873;
constexpr int kErrPartlyPicked = 3874;
constexpr int kErrTrimFirst = 3863;
constexpr int kErrTrimSecond = 3864;

// The body's first frame current while the object lives, unless the body is the current body.
class BodyFrame {
public:
    explicit BodyFrame(int body)
    {
        if (rbBCurrent() == body)
            return;
        int count = 0;
        int* frames = rbBFrame(body, &count);
        if (frames && count > 0) {
            int frame = frames[0];
            prChgFrame(&frame, &m_old);
            m_changed = true;
        }
        db_Free(frames);
    }
    ~BodyFrame()
    {
        if (!m_changed)
            return;
        const int error = dbErrCode;
        int ignored = 0;
        prChgFrame(&m_old, &ignored);
        dbErrCode = error;
    }
    BodyFrame(const BodyFrame&) = delete;
    BodyFrame& operator=(const BodyFrame&) = delete;

private:
    int m_old = 0;
    bool m_changed = false;
};

int ReturnLoops(int model, int body, std::vector<int> loops)
{
    return agRetMLptab(nullptr, model, body, loops.data(), int(loops.size()), kLoopListFlag);
}

// Copies of the faces in the body, untrimmed and glued; empty on failure.
std::vector<int> UntrimmedCopies(int body, const std::vector<int>& faces, const TrimScan& scan)
{
    std::vector<int> copies;
    for (const int face : faces) {
        if (!IsFace(body, face))
            continue;
        double zero[3] = {0, 0, 0};
        int copy = 0;
        smCopyLoop(body, face, body, zero, &copy);
        if (dbErrPending() || copy == 0)
            return {};
        copies.push_back(copy);
    }
    if (!UntrimFaces(body, copies, scan))
        return {};
    smGlueSurf(body, copies.data(), int(copies.size()));
    if (dbErrPending())
        return {};
    return copies;
}

// $TrFreeSf2 <faceset> <&loop*>: untrimmed copies of the faces.
int UntrimFaceSet(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    FaceSet set{};
    if (agIDset2Fcset(const_cast<ArgRecord*>(&args.Record(0)), &set) != 0)
        return 0;
    const int model = static_cast<const dbElemId*>(args.Items(0)[0])->model;
    const std::vector<int> faces(set.loops, set.loops + set.count);
    const int body = set.body;
    rb_FreeFcset(&set);
    const TrimScan scan = ScanTrimmedFaces(body, faces);
    if (!scan.trimmed && !scan.holes) {
        std::vector<int> face(faces);
        FaceSet again{body, int(face.size()), face.data()};
        double zero[3] = {0, 0, 0};
        const BodyFrame frame(body);
        int* copies = smCopyFcset(&again, body, zero);
        std::vector<int> copied;
        for (int i = 0; copies && copies[i]; ++i)
            copied.push_back(copies[i]);
        db_Free(copies);
        if (dbErrPending())
            return 0;
        return ReturnLoops(model, body, copied);
    }
    const BodyFrame frame(body);
    const std::vector<int> copies = UntrimmedCopies(body, faces, scan);
    if (copies.empty())
        return 0;
    return ReturnLoops(model, body, copies);
}

// $TrFreeSf3 <shell> <&loop*>: the shell's faces untrimmed; the shell gives way to them.
int UntrimShell(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId shell = args.Element(0);
    std::vector<int> faces;
    for (const int loop : ShellLoops(shell.body, shell.entity))
        if (IsFace(shell.body, loop))
            faces.push_back(loop);
    const TrimScan scan = ScanTrimmedFaces(shell.body, faces);
    if (!scan.trimmed && !scan.holes)
        return ReturnLoops(shell.model, shell.body, faces);
    const BodyFrame frame(shell.body);
    const std::vector<int> copies = UntrimmedCopies(shell.body, faces, scan);
    if (copies.empty())
        return 0;
    gmDelShell(shell.body, faces.data(), int(faces.size()), 1);
    if (dbErrPending())
        return 0;
    return ReturnLoops(shell.model, shell.body, copies);
}

void AddOnce(std::vector<int>& list, int value)
{
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

// What an edge sequence picks: the faces beside it, the trimmed ones beside its trim edges, the hole it runs round.
struct SequencePicks {
    std::vector<int> faces, trimmed;
    int holeLoop = 0;
    bool anyTrim = false;
    bool valid = true;
};

SequencePicks PicksOf(int body, const EdgeSeq& sequence)
{
    SequencePicks picks;
    for (int i = 0; i < sequence.count; ++i) {
        const int edge = sequence.pairs[2 * i];
        const bool trim = rbETrim(body, edge) == 1;
        picks.anyTrim = picks.anyTrim || trim;
        int sides[2] = {0, 0};
        rbELoop(body, edge, &sides[0], &sides[1]);
        bool freeSide = false;
        for (const int loop : sides) {
            const int cls = rbLGCType(body, loop);
            if (cls == kBareFaceClass || cls == kFaceClass)
                AddOnce(picks.faces, loop);
            if (cls == kFaceClass && trim)
                AddOnce(picks.trimmed, loop);
            if (cls == kInnerClass) {
                if (i == 0)
                    picks.holeLoop = loop;
                else if (loop != picks.holeLoop)
                    picks.valid = false;
            }
            freeSide = freeSide || cls == kFreeSideClass;
        }
        if (!freeSide)
            picks.valid = false;
    }
    return picks;
}

// The live face of class 4 that lists the hole among its inner loops; 0 when none does.
int FaceOfHole(int body, int hole)
{
    for (const int loop : ShellLoops(body, hole)) {
        if (rbLStatus(body, loop) != 1 || rbLGCType(body, loop) != kFaceClass)
            continue;
        const std::vector<int> holes = FaceHoles(body, loop);
        if (std::find(holes.begin(), holes.end(), hole) != holes.end())
            return loop;
    }
    return 0;
}

// The hole the whole sequence runs round removed from its face; the face.
int RemoveHole(int model, int body, const EdgeSeq& sequence, int hole)
{
    const std::vector<int> holeEdges = LoopEdges(body, hole);
    int onHole = 0;
    for (int i = 0; i < sequence.count; ++i)
        onHole += int(std::count(holeEdges.begin(), holeEdges.end(), sequence.pairs[2 * i]));
    if (onHole != int(holeEdges.size()))
        return FailWith(kErrPartlyPicked);
    const int face = FaceOfHole(body, hole);
    if (face == 0)
        return FailWith(kErrLoopAndTrims);
    gmDelEdge(body, sequence.pairs[2 * (sequence.count - 1)], 1);
    if (dbErrPending())
        return 0;
    return ReturnLoops(model, body, {face});
}

// The trimmed faces beside the sequence untrimmed along it: copies take their place in the surface.
int UntrimAlongSequence(int model, int body, const EdgeSeq& sequence, const std::vector<int>& trimmed)
{
    const BodyFrame frame(body);
    int l1 = 0, l2 = 0;
    rbELoop(body, sequence.pairs[2 * (sequence.count - 1)], &l1, &l2);
    const std::vector<int> surface = ShellLoops(body, l1);
    std::vector<int> copies;
    int untrimmedCount = 0;
    for (const int face : trimmed) {
        double zero[3] = {0, 0, 0};
        int copy = 0;
        smCopyLoop(body, face, body, zero, &copy);
        if (dbErrPending())
            return 0;
        if (rbLGCType(body, copy) == kBareFaceClass || rbLTrim(body, copy) != 1) {
            copies.push_back(copy);
            continue;
        }
        int untrimmed = 0;
        if (!UntrimFaceAlongEdges(body, sequence, copy, face, &untrimmed))
            return 0;
        copies.push_back(untrimmed);
        ++untrimmedCount;
    }
    if (untrimmedCount == 0)
        return 0;
    // The trimmed faces give way: each lives on without a face, and its edges no face holds go.
    const std::vector<int> freed = MakeNonFaces(body, trimmed);
    if (dbErrPending() || !KillEdgesBetweenNonFaces(body, freed))
        return 0;
    std::vector<int> glued;
    for (const int loop : surface)
        if (rbLStatus(body, loop) == 1 && rbLGCType(body, loop) != kFreeSideClass && IsFace(body, loop))
            glued.push_back(loop);
    for (const int copy : copies)
        if (rbLStatus(body, copy) == 1)
            glued.push_back(copy);
    if (glued.size() >= 2)
        smGlueSurf(body, glued.data(), int(glued.size()));
    if (dbErrPending())
        return 0;
    return ReturnLoops(model, body, copies);
}

// $TrFreeSf1 <edgeseq> <&loop*+>: the faces along the sequence untrimmed along it, or the hole it runs round
// removed.
int UntrimAlongEdges(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    int body = 0;
    EdgeSeq sequence{};
    if (agIDset2Edseq(const_cast<ArgRecord*>(&args.Record(0)), &body, &sequence) != 0)
        return 0;
    const int model = static_cast<const dbElemId*>(args.Items(0)[0])->model;
    const SequencePicks picks = PicksOf(body, sequence);
    int result = 0;
    if (!picks.anyTrim && picks.holeLoop == 0)
        result = ReturnLoops(model, body, picks.faces);
    else if (!picks.valid || (picks.holeLoop != 0 && !picks.trimmed.empty()))
        result = FailWith(kErrLoopAndTrims);
    else if (picks.holeLoop != 0)
        result = RemoveHole(model, body, sequence, picks.holeLoop);
    else
        result = UntrimAlongSequence(model, body, sequence, picks.trimmed);
    rb_FreeEdseq(&sequence);
    return result;
}

// $TrimSf <faceset> <faceset> <mode> <mode> <mode>: A trimmed by B (mode a), B by A (mode b), the two glued
// (mode g 1, both trimmed, one body). No result.
int TrimFaceSets(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    FaceSet a{}, b{};
    const bool converted = agIDset2Fcset(const_cast<ArgRecord*>(&args.Record(0)), &a) == 0 &&
                           agIDset2Fcset(const_cast<ArgRecord*>(&args.Record(1)), &b) == 0;
    if (!converted) {
        rb_FreeFcset(&a);
        rb_FreeFcset(&b);
        return 0;
    }
    const int modeA = args.Integer(2), modeB = args.Integer(3), glue = args.Integer(4);
    const int oldMode = rbSetMcMode(1);
    int frame = rbFCurrent();
    std::vector<int> trimmedA, trimmedB;
    bool ok = true;
    if (modeA >= 1 && !TrimFacesetByFaceset(a, b, modeA, trimmedA)) {
        if (!dbErrPending())
            FailWith(kErrTrimFirst);
        ok = false;
    }
    if (ok && modeB >= 1 && !TrimFacesetByFaceset(b, a, modeB, trimmedB)) {
        if (!dbErrPending())
            FailWith(kErrTrimSecond);
        ok = false;
    }
    if (ok && modeA >= 1 && modeB >= 1 && glue == 1 && a.body == b.body) {
        std::vector<int> both(trimmedA);
        both.insert(both.end(), trimmedB.begin(), trimmedB.end());
        smGlueSurf(a.body, both.data(), int(both.size()));
        ok = !dbErrPending();
    }
    if (ok && modeA >= 1)
        gmDelShell(a.body, a.loops, a.count, 1);
    if (ok && modeB >= 1 && !dbErrPending())
        gmDelShell(b.body, b.loops, b.count, 1);
    const int error = dbErrCode;
    int ignored = 0;
    prChgFrame(&frame, &ignored);
    rbSetMcMode(oldMode);
    dbErrCode = error;
    rb_FreeFcset(&a);
    rb_FreeFcset(&b);
    return 0;
}

constexpr WordCallback kCallbacks[] = {
    {"$TrFreeSf1", UntrimAlongEdges},
    {"$TrimSf", TrimFaceSets},
    {"$TrFreeSf2", UntrimFaceSet},
    {"$TrFreeSf3", UntrimShell},
};

}  // namespace

std::span<const WordCallback> TrimWordCallbacks()
{
    return kCallbacks;
}
