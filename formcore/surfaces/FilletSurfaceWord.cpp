// The fillet surface ($FilletSf): two surfaces cut at their crossing and joined there, each extended across its
// picked boundary edge first where it does not reach the other; the pieces beyond the crossing, on the side of the
// picked edges, go. The radius is given but not used.
#include <algorithm>
#include <vector>

#include "CustomCommand.h"
#include "FacePreparation.h"
#include "KitLists.h"
#include "SurfaceBodies.h"
#include "SurfaceWordFamilies.h"

#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kErrExtend = 3866;
constexpr int kErrTrim = 3867;
constexpr int kErrData = 3868;
constexpr int kErrSame = 3870;
constexpr int kErrNoCrossing = 3871;
constexpr int kInnerLoop = 1;
constexpr int kBothWithin = 3;
constexpr int kFirstWithin = 1;
constexpr int kSecondWithin = 2;
constexpr int kWhole = 0;
constexpr int kSameSurface = 2;
constexpr int kNoCrossing = 7;

// One side of the fillet: the picked boundary edge and the face beside it.
struct FilletSide {
    int edge;
    int face;
};

// The face beside a boundary edge: of its loops neither is a hole and exactly one the free boundary; 0 otherwise.
int FaceOfBoundaryEdge(int body, int edge)
{
    int a = 0, b = 0;
    rbELoop(body, edge, &a, &b);
    const int classA = rbLGCType(body, a), classB = rbLGCType(body, b);
    if (classA == kInnerLoop || classB == kInnerLoop || (classA == kBoundary) == (classB == kBoundary))
        return 0;
    return classA == kBoundary ? b : a;
}

// The face's one surface; false when it has not exactly one.
bool OneSurface(int body, int face, SurfSet& set)
{
    const int read = raLSurfSet(body, face, &set);
    return read && !dbErrPending() && set.count == 1;
}

// crSurfSurf's verdict, the crossing table freed; -1 on a kit error.
int CrossingTest(const dbSurface* a, const dbSurface* b, int mode)
{
    CrossTable table{};
    const int result = crSurfSurf(a, b, &table, mode);
    crFreeCstab(&table);
    return dbErrPending() ? -1 : result;
}

class FilletSurface {
public:
    FilletSurface(int body, FilletSide first, FilletSide second) : m_body(body), m_sides{first, second} {}
    ~FilletSurface()
    {
        for (SurfSet& set : m_surfaces)
            sf_FreeSfset(&set);
    }
    FilletSurface(const FilletSurface&) = delete;
    FilletSurface& operator=(const FilletSurface&) = delete;

    // The remaining boundary edges with their start vertices, empty with the error raised.
    std::vector<int> Run()
    {
        if (!OneSurface(m_body, m_sides[0].face, m_surfaces[0]) || !OneSurface(m_body, m_sides[1].face, m_surfaces[1]))
            return Fail(kErrData);
        const dbSurface* a = &m_surfaces[0].surfaces[0];
        const dbSurface* b = &m_surfaces[1].surfaces[0];
        const int whole = CrossingTest(a, b, kWhole);
        if (whole < 0)
            return Fail(kErrData);
        if (whole == kSameSurface)
            return Fail(kErrSame);
        if (whole == kNoCrossing)
            return Fail(kErrNoCrossing);
        bool extendFirst = false, extendSecond = false;
        const int within = CrossingTest(a, b, kBothWithin);
        if (within < 0)
            return Fail(kErrData);
        if (within != 1) {
            const int firstWithin = CrossingTest(a, b, kFirstWithin);
            if (firstWithin < 0)
                return Fail(kErrData);
            if (firstWithin == 1) {
                extendSecond = true;
            } else {
                extendFirst = true;
                const int secondWithin = CrossingTest(a, b, kSecondWithin);
                if (secondWithin < 0)
                    return Fail(kErrData);
                extendSecond = secondWithin != 1;
            }
        }
        double nearA[3] = {}, nearB[3] = {};
        const double length = 2 * sfDistSurf(a, b, nearA, nearB);
        if ((extendFirst && !Extend(m_sides[0], length)) || (extendSecond && !Extend(m_sides[1], length)))
            return Fail(kErrExtend);
        return Join();
    }

private:
    std::vector<int> Fail(int number)
    {
        dbErrCode = CustomErrorWord(number);
        return {};
    }

    // Extends the side's face across its edge; the outer edge of the extension becomes the side's edge.
    bool Extend(FilletSide& side, double length)
    {
        PrepareFace(m_body, side.face);
        int first = 0, second = 0;
        rbEVertex(m_body, side.edge, &first, &second);
        int pair[2] = {side.edge, first};
        EdgeSeq edges{1, pair};
        EdgeSeqTable made{};
        smExtSfLength(m_body, &edges, 1, length, &made);
        const bool done = !dbErrPending() && made.count >= 3 && made.sequences[2].count > 0;
        if (done)
            side.edge = made.sequences[2].pairs[0];
        rb_FreeEstab(&made);
        side.face = done ? FaceOfBoundaryEdge(m_body, side.edge) : 0;
        return side.face != 0;
    }

    // The faces of the shell holding the face.
    std::vector<int> SurfaceFaces(int face) const
    {
        std::vector<int> faces;
        for (const int loop : ShellLoops(m_body, face))
            if (rbLGCType(m_body, loop) >= kBareFace)
                faces.push_back(loop);
        return faces;
    }

    bool Divide(int face, int by)
    {
        FaceSet divided{m_body, 1, &face}, dividing{m_body, 1, &by};
        gmDivFcsetFcset(&divided, &dividing);
        return !dbErrPending();
    }

    // Each surface divided where the other crosses it; the piece beside the picked edge (beyond the crossing) goes,
    // and what stays of the two is glued along the crossing.
    std::vector<int> Join()
    {
        // Each face divided by the other as it was: the first is copied to divide the second with.
        double still[3] = {0, 0, 0};
        int tool = 0;
        smCopyLoop(m_body, m_sides[0].face, m_body, still, &tool);
        if (dbErrPending())
            return Fail(kErrTrim);
        const bool divided = Divide(m_sides[0].face, m_sides[1].face) && Divide(m_sides[1].face, tool);
        dbErrCode = 0;
        moDelBody(m_body, tool);
        if (!divided || dbErrPending())
            return Fail(kErrTrim);
        for (FilletSide& side : m_sides)
            side.face = FaceOfBoundaryEdge(m_body, side.edge);
        int kept[2] = {};
        for (int s = 0; s < 2; ++s) {
            const int beyond = m_sides[s].face;
            const std::vector<int> pieces = beyond ? SurfaceFaces(beyond) : std::vector<int>{};
            if (pieces.size() < 2)
                return Fail(kErrTrim);
            gmDelFace(m_body, beyond);
            if (dbErrPending())
                return Fail(kErrTrim);
            for (const int piece : pieces)
                if (!kept[s] && piece != beyond && rbLStatus(m_body, piece) == 1)
                    kept[s] = piece;
        }
        gmGlueTwoSfShell(m_body, kept[0], kept[1]);
        if (dbErrPending())
            return Fail(kErrTrim);
        std::vector<int> remaining;
        for (const int piece : SurfaceFaces(kept[0]))
            for (const int edge : LoopEdgesOnce(m_body, piece)) {
                if (!FaceOfBoundaryEdge(m_body, edge))
                    continue;
                int first = 0, second = 0;
                rbEVertex(m_body, edge, &first, &second);
                remaining.push_back(edge);
                remaining.push_back(first);
            }
        return remaining.empty() ? Fail(kErrTrim) : remaining;
    }

    int m_body;
    FilletSide m_sides[2];
    SurfSet m_surfaces[2]{};
};

// $FilletSf: two boundary edges of two surfaces of one body and a radius; the boundary edges that remain.
int FilletSurfaceWord(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    if (dbErrPending())
        return 0;
    const dbElemId first = args.Element(0), second = args.Element(1);
    if (first.body != second.body)
        return 0;
    const int body = first.body;
    const FilletSide a{first.entity, FaceOfBoundaryEdge(body, first.entity)};
    const FilletSide b{second.entity, FaceOfBoundaryEdge(body, second.entity)};
    if (!a.face || !b.face)
        return 0;
    const CoordinateModeScope modelCoordinates(1);
    FilletSurface fillet(body, a, b);
    const std::vector<int> remaining = fillet.Run();
    if (remaining.empty())
        return 0;
    int handle = 0;
    agRetMEVtab(&handle, rbMCurrent(), body, const_cast<int*>(remaining.data()), int(remaining.size() / 2));
    return handle;
}

constexpr WordCallback kCallbacks[] = {
    {"$FilletSf", FilletSurfaceWord},
};

}  // namespace

std::span<const WordCallback> FilletSurfaceWordCallbacks()
{
    return kCallbacks;
}
