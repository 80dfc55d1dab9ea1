// $ScrewHole1-3: counterbored screw holes with an optional drill point, or plain holes, blind or through, drilled
// into a planar face at one point or at points on a face or a face set.
#include "CustomCommand.h"
#include "FeatureWordFamilies.h"
#include "HoleDrilling.h"
#include "HoleWordSupport.h"
#include "KitErrors.h"

namespace {

enum Input { kFace = 0, kPoint, kHeadRadius, kHeadDepth, kShankRadius, kShankDepth, kModes, kResult };

struct ScrewHole {
    double headRadius, headDepth, shankRadius, shankDepth;
    bool through, plain, pointed;
    int pointKind;

    // A pointed shank needs a point kind the profile knows.
    bool Valid() const { return through || plain || !pointed || pointKind == 0 || pointKind == 1; }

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

// The hole the inputs describe; none, with error 2007, for a point kind the profile does not know.
bool ReadScrewHole(const WordArguments& args, ScrewHole& hole)
{
    const std::vector<int> modes = ModeList(args, kModes, {0, 0, 0, 0});
    hole = {args.Real(kHeadRadius), args.Real(kHeadDepth), args.Real(kShankRadius), args.Real(kShankDepth),
            modes[0] != 0, modes[1] != 0, modes[2] != 0, modes[3]};
    if (hole.Valid())
        return true;
    dbErrCode = CustomErrorWord(kErrOutOfRange);
    return false;
}

ProfileMaker MakerOf(const ScrewHole& hole)
{
    return [hole](double bodyHeight) { return hole.Profile(bodyHeight); };
}

// $ScrewHole1: one hole; its shells, with the face's body and the radius role noted in the head radius record.
int ScrewHole1(int inputCount, void* records)
{
    const WordArguments args(inputCount, records);
    ScrewHole hole{};
    if (!ReadScrewHole(args, hole))
        return 0;
    const HoleFaces target = SingleFace(args, kFace);
    DrilledHole drilled = DrillHole(target.body, target.faces.front(), args.Doubles(kPoint), hole.headRadius,
                                    MakerOf(hole));
    NoteHoleRole(records, kHeadRadius, target.body, drilled.role);
    if (drilled.result != HoleResult::Cut)
        return 0;
    return ReturnHoleShells(target.body, drilled.shells);
}

int DrillScrewHoles(int inputCount, void* records, HoleFaces (*faces)(const WordArguments&, int))
{
    const WordArguments args(inputCount, records);
    ScrewHole hole{};
    if (!ReadScrewHole(args, hole))
        return 0;
    const HoleFaces target = faces(args, kFace);
    if (dbErrPending())
        return 0;
    DrillAtPoints(target.body, target.faces, PointList(args, kPoint), hole.headRadius, MakerOf(hole));
    return 0;
}

int ScrewHole2(int inputCount, void* records)
{
    return DrillScrewHoles(inputCount, records, SingleFace);
}

int ScrewHole3(int inputCount, void* records)
{
    return DrillScrewHoles(inputCount, records, FaceSetFaces);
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
