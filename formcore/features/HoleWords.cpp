// $Hole1-3: plain, counterbored or countersunk holes with a flat or pointed bottom, blind or through, drilled into
// a planar face at one point or at points on a face or a face set.
#include "CustomCommand.h"
#include "FeatureWordFamilies.h"
#include "HoleWordSupport.h"
#include "KitErrors.h"

namespace {

enum Input { kFace = 0, kPoint, kRadius, kDepth, kExtra1, kExtra2, kModes };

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
std::optional<HoleSpec> ReadHole(const WordArguments& args)
{
    const std::vector<int> modes = ModeList(args, kModes, {0, 0, 0, 1});
    const FeatureHole hole = {modes[0],           args.Real(kRadius), args.Real(kDepth), args.Real(kExtra1),
                              args.Real(kExtra2), modes[1] != 0,      modes[2] != 0,     modes[3]};
    if (hole.kind < 0 || hole.kind > 2 || !HoleBottomDepth(hole.radius, hole.depth, hole.pointed, hole.pointKind)) {
        dbErrCode = CustomErrorWord(kErrOutOfRange);
        return std::nullopt;
    }
    return HoleSpec{hole.radius, [hole](double bodyHeight) { return hole.Profile(bodyHeight); }};
}

// $Hole1: one hole; its shells, with the face's body and the radius role noted in the radius record.
int Hole1(int inputCount, void* records)
{
    return OneHoleWord(inputCount, records, kRadius, ReadHole);
}

int Hole2(int inputCount, void* records)
{
    return HolesAtPointsWord(inputCount, records, SingleFace, ReadHole);
}

int Hole3(int inputCount, void* records)
{
    return HolesAtPointsWord(inputCount, records, FaceSetFaces, ReadHole);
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
