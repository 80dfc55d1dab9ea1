/*
 * Turns a word's argument records into drilling calls. A HoleReader supplies the radius and the
 * profile maker, a face reader supplies the target, and the work goes to DrillHole or
 * DrillAtPoints. Failures are reported through dbErrCode, not through the return value alone.
 */
#include "HoleWordSupport.h"

#include "KitErrors.h"
#include "KitModel.h"

std::vector<int> ModeList(const WordArguments& args, int input, std::vector<int> defaults)
{
    const auto items = args.Items(input);
    // Surplus items are ignored and absent ones keep their default: {1, 1} over {0, 0, 0, 1} gives
    // {1, 1, 0, 1}.
    for (std::size_t i = 0; i < items.size() && i < defaults.size(); ++i)
        defaults[i] = *static_cast<const int*>(items[i]);
    return defaults;
}

std::vector<const double*> PointList(const WordArguments& args, int input)
{
    std::vector<const double*> points;
    // The pointers refer to the argument's own items, which must outlive the returned list.
    for (void* item : args.Items(input))
        points.push_back(static_cast<const double*>(item));
    return points;
}

HoleFaces SingleFace(const WordArguments& args, int input)
{
    const dbElemId face = args.Element(input);
    return {face.body, {face.entity}};
}

HoleFaces FaceSetFaces(const WordArguments& args, int input)
{
    FaceSet set{};
    agIDset2Fcset(const_cast<ArgRecord*>(&args.Record(input)), &set);
    HoleFaces faces;
    // The loops are copied out before the set is freed; on an error the result has body 0 and no
    // faces.
    if (!dbErrPending()) {
        faces.body = set.body;
        faces.faces.assign(set.loops, set.loops + set.count);
    }
    rb_FreeFcset(&set);
    return faces;
}

int OneHoleWord(int inputCount, void* records, int radiusInput, HoleReader read)
{
    const WordArguments args(inputCount, records);
    const std::optional<HoleSpec> hole = read(args);
    if (!hole)
        return 0;
    const HoleFaces target = SingleFace(args, 0);
    DrilledHole drilled = DrillHole(target.body, target.faces.front(), args.Doubles(1), hole->radius, hole->profile);
    ArgRecord& radius = static_cast<ArgRecord*>(records)[radiusInput];
    // Written before the result is tested, so a hole that was not cut still records the body, with
    // role 0.
    radius.spare1 = target.body;
    radius.spare2 = drilled.role;
    int handle = 0;
    if (drilled.result != HoleResult::Cut)
        return 0;
    if (drilled.shells.empty())
        return agRetNullArg(&handle);
    agRetMShtab(&handle, 0, target.body, drilled.shells.data(), int(drilled.shells.size()), 2);
    return handle;
}

int HolesAtPointsWord(int inputCount, void* records, HoleFaces (*faces)(const WordArguments&, int), HoleReader read)
{
    const WordArguments args(inputCount, records);
    const std::optional<HoleSpec> hole = read(args);
    if (!hole)
        return 0;
    const HoleFaces target = faces(args, 0);
    if (dbErrPending())
        return 0;
    DrillAtPoints(target.body, target.faces, PointList(args, 1), hole->radius, hole->profile);
    return 0;
}
