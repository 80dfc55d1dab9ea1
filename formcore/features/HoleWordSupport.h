// What the hole words share: their argument reading and the record that receives the hole's body and role.
#pragma once

#include <vector>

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

// Writes the hole's body and radius role into the two spare words of the radius input's record.
void NoteHoleRole(void* records, int radiusInput, int body, int role);

// The shells a hole left, as the word's result.
int ReturnHoleShells(int body, std::vector<int>& shells);
