// $Hole1-3: plain, counterbored or countersunk holes with a flat or pointed bottom, blind or through, drilled into
// a planar face at one point or at points on a face or a face set.
#include "CustomCommand.h"
#include "FeatureWordFamilies.h"
#include "HoleDrilling.h"
#include "HoleWordSupport.h"
#include "KitErrors.h"

namespace {

enum Input { kFace = 0, kPoint, kRadius, kDepth, kExtra1, kExtra2, kModes, kResult };

struct FeatureHole {
    int kind;
    double radius, depth, extra1, extra2;
    bool through, pointed;
    int pointKind;

    HoleProfile Profile(double bodyHeight) const
    {
        const double length = through ? bodyHeight : depth;
        const std::optional<double> bottom = HoleBottomDepth(radius, length, pointed, pointKind);
        return bottom ? FeatureHoleProfile(kind, radius, length, *bottom, extra1, extra2) : HoleProfile{};
    }
};

// The hole the inputs describe; none, with error 2007, for a hole kind or point kind the tool does not know.
bool ReadHole(const WordArguments& args, FeatureHole& hole)
{
    const std::vector<int> modes = ModeList(args, kModes, {0, 0, 0, 1});
    hole = {modes[0], args.Real(kRadius), args.Real(kDepth), args.Real(kExtra1), args.Real(kExtra2),
            modes[1] != 0, modes[2] != 0, modes[3]};
    if (hole.kind >= 0 && hole.kind <= 2 && HoleBottomDepth(hole.radius, hole.depth, hole.pointed, hole.pointKind))
        return true;
    dbErrCode = CustomErrorWord(kErrOutOfRange);
    return false;
}

ProfileMaker MakerOf(const FeatureHole& hole)
{
    return [hole](double bodyHeight) { return hole.Profile(bodyHeight); };
}

// $Hole1: one hole; its shells, with the face's body and the radius role noted in the radius record.
int Hole1(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    FeatureHole hole{};
    if (!ReadHole(args, hole))
        return 0;
    const HoleFaces target = SingleFace(args, kFace);
    DrilledHole drilled =
        DrillHole(target.body, target.faces.front(), args.Doubles(kPoint), hole.radius, MakerOf(hole));
    NoteHoleRole(records, kRadius, target.body, drilled.role);
    if (drilled.result != HoleResult::Cut)
        return 0;
    return ReturnHoleShells(target.body, drilled.shells);
}

int DrillHoles(int inputCount, void* records, HoleFaces (*faces)(const WordArguments&, int))
{
    const WordArguments args(inputCount, records);
    FeatureHole hole{};
    if (!ReadHole(args, hole))
        return 0;
    const HoleFaces target = faces(args, kFace);
    if (dbErrPending())
        return 0;
    DrillAtPoints(target.body, target.faces, PointList(args, kPoint), hole.radius, MakerOf(hole));
    return 0;
}

int Hole2(int inputCount, void* records)
{
    return DrillHoles(inputCount, records, SingleFace);
}

int Hole3(int inputCount, void* records)
{
    return DrillHoles(inputCount, records, FaceSetFaces);
}

constexpr WordCallback kCallbacks[] = {
    {"$Hole1", Hole1},
    {"$Hole2", Hole2},
    {"$Hole3", Hole3},
};

}  // namespace

std::span<const WordCallback> HoleWordCallbacks()
{
    return kCallbacks;
}
