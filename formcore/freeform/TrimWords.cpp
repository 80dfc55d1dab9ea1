// The trimming words of free surfaces: faces along an edge sequence, of a face set or of a shell given back their
// natural boundary and rid of their holes ($TrFreeSf1-3), and two face sets trimmed against each other ($TrimSf).
#include <algorithm>
#include <span>
#include <vector>

#include "CustomCommand.h"
#include "FreeformWordFamilies.h"
#include "KitLists.h"
#include "TrimFacesets.h"
#include "Untrimming.h"
#include "WordArguments.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kLoopListFlag = 2;
constexpr int kInnerClass = 1;
constexpr int kFreeSideClass = 2;
constexpr int kBareFaceClass = 3;
constexpr int kFaceClass = 4;
constexpr int kErrLoopAndTrims = 3873;
constexpr int kErrPartlyPicked = 3874;
constexpr int kErrTrimFirst = 3863;
constexpr int kErrTrimSecond = 3864;

bool Failed()
{
    return (dbErrCode & 3) >= 2;
}

int Fail(int number)
{
    dbErrCode = CustomErrorWord(number);
    return 0;
}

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

bool IsFace(int body, int loop)
{
    const int cls = rbLGCType(body, loop);
    return cls != kInnerClass && cls != kFreeSideClass;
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
        if (Failed() || copy == 0)
            return {};
        copies.push_back(copy);
    }
    if (!UntrimFaces(body, copies, scan))
        return {};
    if (copies.size() >= 2)
        smGlueSurf(body, copies.data(), int(copies.size()));
    if (Failed())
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
        if (Failed())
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
    if (Failed())
        return 0;
    return ReturnLoops(shell.model, shell.body, copies);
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
        if (!Failed())
            Fail(kErrTrimFirst);
        ok = false;
    }
    if (ok && modeB >= 1 && !TrimFacesetByFaceset(b, a, modeB, trimmedB)) {
        if (!Failed())
            Fail(kErrTrimSecond);
        ok = false;
    }
    if (ok && modeA >= 1 && modeB >= 1 && glue == 1 && a.body == b.body) {
        std::vector<int> both(trimmedA);
        both.insert(both.end(), trimmedB.begin(), trimmedB.end());
        smGlueSurf(a.body, both.data(), int(both.size()));
        ok = !Failed();
    }
    if (ok && modeA >= 1)
        gmDelShell(a.body, a.loops, a.count, 1);
    if (ok && modeB >= 1 && !Failed())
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
    {"$TrimSf", TrimFaceSets},
    {"$TrFreeSf2", UntrimFaceSet},
    {"$TrFreeSf3", UntrimShell},
};

}  // namespace

std::span<const WordCallback> TrimWordCallbacks()
{
    return kCallbacks;
}
