// The feature word families, each registered by its own file, and what their handlers share.
#pragma once

#include <vector>

#include <gp_Vec.hxx>

#include "language/Interpreter.h"
#include "language/Value.h"
#include "operations/SizeLaws.h"

namespace kit::lang {

void registerFeatureWords(Interpreter& interpreter);  // every family below

void registerSheetWords(Interpreter& interpreter);     // SheetWords.cpp: $laminaX ... $cpysf2
void registerSweepWords(Interpreter& interpreter);     // SweepWords.cpp: revolves, sweeps, $WW2g, $tabsf
void registerSkinWords(Interpreter& interpreter);      // SkinWords.cpp: skins, ruled and blend surfaces
void registerGlueWords(Interpreter& interpreter);      // GlueWords.cpp: gluing and welding, $setwld
void registerWallWords(Interpreter& interpreter);      // WallWords.cpp: thin walls, tapers, drafts
void registerRoundWords(Interpreter& interpreter);     // RoundWords.cpp: round data, chain rounds, $spover
void registerDivisionWords(Interpreter& interpreter);  // DivisionWords.cpp: $divbd1 $divbd2 $divbd4

// The loops of a face set value (or a list of loops), and their body.
std::vector<int> faceSetLoops(const Value& set, int& body);
// The (edge, vertex) pairs of an edge sequence value, flat, and their body.
std::vector<int> chainPairs(const Value& chain, int& body);
// A vector or unit vector value in model coordinates.
gp_Vec modelVector(const Value& v);
// The law a law value holds; false with 2007 unless its parameters rise from 0 to 1 beside as many values.
bool sizeLawOf(const Value& law, SizeLaw& out);
// A loop value of the current model.
Value loopValue(int body, int loop);

}  // namespace kit::lang
