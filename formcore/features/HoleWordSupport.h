// What the hole words share: their argument reading and the record that receives the hole's body and role.
#pragma once

#include <optional>
#include <vector>

#include "HoleDrilling.h"
#include "KitLanguage.h"
#include "WordArguments.h"

// The integers of a list input, padded with defaults to the length of the defaults.
std::vector<int> ModeList(const WordArguments& args, int input, std::vector<int> defaults);

// The points of a coord list input.
std::vector<const double*> PointList(const WordArguments& args, int input);

// The faces a hole word drills into: the face of a loop input, or the faces of a face set input; their body.
struct HoleFaces {
    int body = 0;
    std::vector<int> faces;
};
HoleFaces SingleFace(const WordArguments& args, int input);
HoleFaces FaceSetFaces(const WordArguments& args, int input);

// What a hole word's inputs describe: the radius of its role and the maker of its tool; none, with the kit error
// raised, when they describe no hole.
struct HoleSpec {
    double radius = 0;
    ProfileMaker profile;
};
using HoleReader = std::optional<HoleSpec> (*)(const WordArguments& args);

// A word drilling one hole into the face of input 0 at the point of input 1: the shells the cut left, with the face's
// body and the hole's radius role written into the two spare words of the radius input's record.
int OneHoleWord(int inputCount, void* records, int radiusInput, HoleReader read);

// A word drilling a hole at each point of input 1 into the faces of input 0 (a face or a face set).
int HolesAtPointsWord(int inputCount, void* records, HoleFaces (*faces)(const WordArguments&, int), HoleReader read);
