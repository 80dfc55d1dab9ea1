#include "HoleWordSupport.h"

#include "KitErrors.h"
#include "KitModel.h"

std::vector<int> ModeList(const WordArguments& args, int input, std::vector<int> defaults)
{
    const auto items = args.Items(input);
    for (std::size_t i = 0; i < items.size() && i < defaults.size(); ++i)
        defaults[i] = *static_cast<const int*>(items[i]);
    return defaults;
}

std::vector<const double*> PointList(const WordArguments& args, int input)
{
    std::vector<const double*> points;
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
    if (!dbErrPending()) {
        faces.body = set.body;
        faces.faces.assign(set.loops, set.loops + set.count);
    }
    rb_FreeFcset(&set);
    return faces;
}

void NoteHoleRole(void* records, int radiusInput, int body, int role)
{
    ArgRecord& radius = static_cast<ArgRecord*>(records)[radiusInput];
    radius.spare1 = body;
    radius.spare2 = role;
}

int ReturnHoleShells(int body, std::vector<int>& shells)
{
    int handle = 0;
    if (shells.empty())
        return agRetNullArg(&handle);
    agRetMShtab(&handle, 0, body, shells.data(), int(shells.size()), 2);
    return handle;
}
