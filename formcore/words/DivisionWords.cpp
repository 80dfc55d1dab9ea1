// Body and shell division words: a body cut by a plane or a face set with its pieces sorted by a point into the
// far and the near side (the near pieces moved by a vector), the solid piece that holds a point, the shells of one
// body divided against each other, and every piece of one body divided against every piece of another.
#include <cmath>
#include <vector>

#include "CustomCommand.h"
#include "KitLists.h"
#include "ShellTree.h"
#include "WordArguments.h"
#include "WordFamilies.h"

#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitFeatures.h"
#include "KitGeometry.h"
#include "KitLanguage.h"
#include "KitModel.h"

namespace {

constexpr int kShellListFlag = 2;
constexpr int kSolidShell = 3;
constexpr int kInside = 3;
constexpr int kErrNoPieceAtPoint = 3848;

// clInPlane classes.
constexpr int kNormalSide = 3;
constexpr int kOtherSide = 4;

// Which pieces go to the far list: side 1 those on the plane's normal side, side 2 those on its other side (for
// a face set: side 1 the pieces not behind every face, side 2 those behind every face).
constexpr int kSideOne = 1;
constexpr int kSideTwo = 2;

double Length(const double v[3])
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

struct SortedShells {
    std::vector<int> far, near;
};

// Moves the near shells by the vector unless it is no longer than dbEps; returns the far list, then the near list.
int ReturnSorted(int body, SortedShells& sorted, const double vector[3])
{
    if (Length(vector) > dbEps) {
        double v[3] = {vector[0], vector[1], vector[2]};
        for (const int shell : sorted.near)
            prMove(body, shell, v);
    }
    int handle = 0;
    const int model = rbMCurrent();
    agRetMShtab(&handle, model, body, sorted.far.data(), int(sorted.far.size()), kShellListFlag);
    agRetMShtab(&handle, model, body, sorted.near.data(), int(sorted.near.size()), kShellListFlag);
    return handle;
}

// $divbd5: body, plane, point, mode, move vector.
int DivideBodyByPlane(int inputCount, void* records)
{
    if (dbErrPending())
        return 0;
    const WordArguments args(inputCount, records);
    const int body = args.Element(0).body;
    double plane[9];
    for (int i = 0; i < 9; ++i)
        plane[i] = args.Doubles(1)[i];
    const double* point = args.Doubles(2);
    const int mode = args.Integer(3);

    int side = kSideOne;
    if (mode == 0 || mode == 3)
        side = clInPlane(point, plane) == kOtherSide ? kSideOne : kSideTwo;
    else if (mode == 2 || mode == 5)
        side = kSideTwo;

    db_Free(gmDivBodyPlane(body, plane, 0));
    dbErrCode = 0;

    SortedShells sorted;
    for (const int shell : BodyShells(body)) {
        double centre[3] = {0, 0, 0};
        raShCenter(body, shell, centre);
        const int c = clInPlane(centre, plane);
        const bool far = side == kSideOne ? c == kNormalSide : c == kOtherSide;
        (far ? sorted.far : sorted.near).push_back(shell);
    }
    return ReturnSorted(body, sorted, args.Doubles(4));
}

// A face set as the kit holds it, freed with the object.
class KitFaceSet {
public:
    explicit KitFaceSet(const ArgRecord& record) { agIDset2Fcset(const_cast<ArgRecord*>(&record), &m_set); }
    ~KitFaceSet() { rb_FreeFcset(&m_set); }
    KitFaceSet(const KitFaceSet&) = delete;
    KitFaceSet& operator=(const KitFaceSet&) = delete;

    FaceSet* Get() { return &m_set; }
    int Body() const { return m_set.body; }
    std::vector<int> Loops() const
    {
        return m_set.loops ? std::vector<int>(m_set.loops, m_set.loops + m_set.count) : std::vector<int>();
    }

private:
    FaceSet m_set{};
};

// Whether the point lies behind every face of the set: for each face the vector from its centre to the point is
// longer than dbEps and points against the face's normal.
bool BehindEveryFace(int body, const std::vector<int>& faces, const double point[3])
{
    for (const int face : faces) {
        double centre[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
        raLCenter(body, face, centre);
        rbLNormal(body, face, normal);
        const double v[3] = {point[0] - centre[0], point[1] - centre[1], point[2] - centre[2]};
        const double length = Length(v);
        if (length <= dbEps || (normal[0] * v[0] + normal[1] * v[1] + normal[2] * v[2]) / length >= -dbEps)
            return false;
    }
    return true;
}

bool NearAFaceCentre(int body, const std::vector<int>& faces, const double point[3])
{
    for (const int face : faces) {
        double centre[3] = {0, 0, 0};
        raLCenter(body, face, centre);
        if (clDistPoint(centre, point) <= dbEps)
            return true;
    }
    return false;
}

// $divbd6 and $divbd8: body, face set, point, mode, move vector and, for $divbd8, the strict flag.
int DivideBodyByFaceSet(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const int body = args.Element(0).body;
    KitFaceSet set(args.Record(1));
    if (dbErrPending())
        return 0;
    const std::vector<int> faces = set.Loops();
    const double* point = args.Doubles(2);
    const int mode = args.Integer(3);
    const bool strict = args.Given(5) && args.Integer(5) != 0;

    const int side = mode != 0 ? mode : (BehindEveryFace(set.Body(), faces, point) ? kSideTwo : kSideOne);

    int* divided = gmDivBodyFcset(body, set.Get(), 1, 1, 0);
    db_Free(divided);
    if (strict && dbErrPending())
        return 0;
    dbErrCode = 0;

    SortedShells sorted;
    for (const int shell : BodyShells(body)) {
        double centre[3] = {0, 0, 0};
        raShCenter(body, shell, centre);
        if (NearAFaceCentre(set.Body(), faces, centre)) {
            sorted.near.push_back(shell);
            continue;
        }
        const int d = BehindEveryFace(set.Body(), faces, centre) ? kSideTwo : kSideOne;
        (d != side ? sorted.far : sorted.near).push_back(shell);
    }
    return ReturnSorted(body, sorted, args.Doubles(4));
}

// $Divbdp: body, face set, point; the solid piece of the division that holds the point.
int SolidPieceAtPoint(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId target = args.Element(0);
    double point[3] = {args.Doubles(2)[0], args.Doubles(2)[1], args.Doubles(2)[2]};
    KitFaceSet set(args.Record(1));
    if (dbErrPending())
        return 0;

    int* list = gmDivBodyFcset(target.body, set.Get(), 1, 1, 0);
    const int dividedBody = list ? list[0] : 0;
    const bool divided = list && !dbErrPending();
    int found = 0;
    for (const int shell : TakeBodyList(list)) {
        if (!divided)
            break;
        if (rbShType(target.body, shell) != kSolidShell)
            continue;
        const int place = nsChkInclusion(target.body, shell, point);
        if (dbErrPending()) {
            dbErrCode = 0;
            continue;
        }
        if (place == kInside) {
            found = shell;
            break;
        }
    }
    if (!found) {
        dbErrCode = CustomErrorWord(kErrNoPieceAtPoint);
        return 0;
    }
    int handle = 0;
    agRetMShell(&handle, target.model, dividedBody, found);
    return handle;
}

// The pieces nsDivShell reported for the two shells, freed with the object.
struct ShellDivision {
    int result = 0;
    int countA = 0, countB = 0;
    int* piecesA = nullptr;
    int* piecesB = nullptr;

    ShellDivision(int bodyA, int shellA, int bodyB, int shellB)
    {
        result = nsDivShell(bodyA, shellA, bodyB, shellB, &countA, &piecesA, &countB, &piecesB);
    }
    ~ShellDivision()
    {
        db_Free(piecesA);
        db_Free(piecesB);
    }
    ShellDivision(const ShellDivision&) = delete;
    ShellDivision& operator=(const ShellDivision&) = delete;
};

constexpr int kWalkPastLast = -2;

// Divides shell i against shells j, j + 1 ... of the list until a division leaves a side in more than one piece
// (nsDivShell's result) or a shell is dead (0); past the last shell -2. A kit error of level 2 gives 0 and stays set.
int PairWalk(int body, std::vector<int>& shells, std::size_t i, std::size_t j)
{
    for (;; ++j) {
        if (rbLStatus(body, shells[i]) != 1 || rbLStatus(body, shells[j]) != 1)
            return 0;
        const ShellDivision division(body, shells[i], body, shells[j]);
        if ((dbErrCode & 3) == 2)
            return 0;
        if (division.countA == 1)
            shells[i] = division.piecesA[0];
        if (division.countB == 1)
            shells[j] = division.piecesB[0];
        if ((division.countA != 1 || division.countB != 1) && division.result != 0)
            return division.result;
        if (j + 1 >= shells.size())
            return kWalkPastLast;
    }
}

// $DivShell1: body; every shell of the body once no pair of its shells divides any more.
int DivideShellsOfBody(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId target = args.Element(0);
    for (bool divided = true; divided;) {
        divided = false;
        std::vector<int> shells = BodyShells(target.body);
        for (std::size_t i = 0; i + 1 < shells.size() && !divided; ++i) {
            if (rbLStatus(target.body, shells[i]) != 1)
                continue;
            const int walk = PairWalk(target.body, shells, i, i + 1);
            if ((dbErrCode & 3) == 2)
                return 0;
            divided = walk == 1;
        }
    }
    std::vector<int> shells = BodyShells(target.body);
    int handle = 0;
    agRetMShtab(&handle, target.model, target.body, shells.data(), int(shells.size()), kShellListFlag);
    return handle;
}

// Divides every leaf of tree a against every leaf of tree b, children first; a leaf divided into several pieces
// gains them as children and is walked on as a node.
void DivideTrees(ShellTreeNode& a, ShellTreeNode& b)
{
    if (a.children) {
        for (ShellTreeNode& child : *a.children)
            DivideTrees(child, b);
        return;
    }
    if (b.children) {
        for (ShellTreeNode& child : *b.children)
            DivideTrees(a, child);
        return;
    }
    const ShellDivision division(a.body, a.shell, b.body, b.shell);
    const auto take = [&division](ShellTreeNode& node, int count, const int* pieces) {
        if (division.result == 1 && count > 1)
            ExpandShellTreeNode(node, node.body, count, pieces);
        else if (count >= 1 && (division.result != 1 || count == 1))
            node.shell = pieces[0];
    };
    take(a, division.countA, division.piecesA);
    take(b, division.countB, division.piecesB);
}

// $DivShell2: bodies A and B; every piece of A divided against every piece of B; returns A, then B.
int DivideBodiesAgainstEachOther(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    const dbElemId a = args.Element(0);
    const dbElemId b = args.Element(1);
    if (rbBInStatus(a.body) != 1 && rbBInStatus(b.body) != 1)
        return 0;
    ShellTreeNode rootA, rootB;
    const std::vector<int> shellsA = BodyShells(a.body);
    const std::vector<int> shellsB = BodyShells(b.body);
    ExpandShellTreeNode(ClearShellTreeNode(rootA), a.body, int(shellsA.size()), shellsA.data());
    ExpandShellTreeNode(ClearShellTreeNode(rootB), b.body, int(shellsB.size()), shellsB.data());
    DivideTrees(rootA, rootB);
    int handle = 0;
    agRetBody(&handle, a.model, a.body);
    agRetBody(&handle, b.model, b.body);
    DestroyShellTreeChildren(rootA);
    DestroyShellTreeChildren(rootB);
    return handle;
}

constexpr WordCallback kCallbacks[] = {
    {"$divbd5", DivideBodyByPlane},
    {"$divbd6", DivideBodyByFaceSet},
    {"$divbd8", DivideBodyByFaceSet},
    {"$Divbdp", SolidPieceAtPoint},
    {"$DivShell1", DivideShellsOfBody},
    {"$DivShell2", DivideBodiesAgainstEachOther},
};

}  // namespace

std::span<const WordCallback> DivisionWordCallbacks()
{
    return kCallbacks;
}
