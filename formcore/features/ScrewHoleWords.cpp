// $ScrewHole1-3: counterbored screw holes with an optional drill point, or plain holes, blind or through, drilled
// into a planar face at one point or at points on a face or a face set.
#include "CustomCommand.h"
#include "FeatureWordFamilies.h"
#include "HoleWordSupport.h"
#include "KernelTolerance.h"
#include "KitErrors.h"
#include "KitModel.h"

namespace {

enum Input { kFace = 0, kPoint, kHeadRadius, kHeadDepth, kShankRadius, kShankDepth, kModes };

struct ScrewHole {
    double headRadius, headDepth, shankRadius, shankDepth;
    bool through, plain, pointed;
    int pointKind;

    // A pointed shank needs a point kind the profile knows; the sizes the profile uses are positive and within the
    // kit's reach (a through hole's shank runs through the body, a plain hole has no shank).
    bool Valid() const
    {
        auto size = [](double v) { return v > dbEps && v <= kKitReach; };
        const bool pointKnown = through || plain || !pointed || pointKind == 0 || pointKind == 1;
        const bool headDepthUsed = !(through && plain), shankUsed = !plain, shankDepthUsed = !through && !plain;
        return pointKnown && size(headRadius) && (!headDepthUsed || size(headDepth)) &&
               (!shankUsed || size(shankRadius)) && (!shankDepthUsed || size(shankDepth));
    }

    HoleProfile Profile(double bodyHeight) const
    {
        if (through)
            return plain ? PlainProfile(headRadius, bodyHeight)
                         : SteppedProfile(headRadius, headDepth, shankRadius, bodyHeight, ShankEnd::Flat);
        if (plain)
            return PlainProfile(headRadius, headDepth);
        return SteppedProfile(headRadius, headDepth, shankRadius, shankDepth,
                              pointed ? ShankEnd(pointKind + 1) : ShankEnd::Flat);
    }
};

// The hole the inputs describe; none, with error 2007, for a point kind the profile does not know or a size it
// cannot take.
std::optional<HoleSpec> ReadScrewHole(const WordArguments& args)
{
    const std::vector<int> modes = ModeList(args, kModes, {0, 0, 0, 0});
    const ScrewHole hole = {args.Real(kHeadRadius), args.Real(kHeadDepth), args.Real(kShankRadius),
                            args.Real(kShankDepth), modes[0] != 0, modes[1] != 0, modes[2] != 0, modes[3]};
    if (!hole.Valid()) {
        dbErrCode = CustomErrorWord(kErrOutOfRange);
        return std::nullopt;
    }
    return HoleSpec{hole.headRadius, [hole](double bodyHeight) { return hole.Profile(bodyHeight); }};
}

// $ScrewHole1: one hole; its shells, with the face's body and the radius role noted in the head radius record.
int ScrewHole1(int inputCount, void* records)
{
    return OneHoleWord(inputCount, records, kHeadRadius, ReadScrewHole);
}

int ScrewHole2(int inputCount, void* records)
{
    return HolesAtPointsWord(inputCount, records, SingleFace, ReadScrewHole);
}

int ScrewHole3(int inputCount, void* records)
{
    return HolesAtPointsWord(inputCount, records, FaceSetFaces, ReadScrewHole);
}

constexpr WordCallback kCallbacks[] = {
    {"$ScrewHole1", ScrewHole1},
    {"$ScrewHole2", ScrewHole2},
    {"$ScrewHole3", ScrewHole3},
};

}  // namespace

std::span<const WordCallback> ScrewHoleWordCallbacks()
{
    return kCallbacks;
}
