// The face, edge and vertex edit words.
#pragma once

#include <vector>

#include "language/Interpreter.h"
#include "language/Value.h"

class gp_Pln;

namespace kit::lang {

void registerFaceEditWords(Interpreter& interpreter);  // FaceEditWords.cpp: $mvfa1 ... $tsf4
void registerControlPointWords(Interpreter& interpreter);  // ControlPointWords.cpp: $cvcpnt1 $mdfcv3 $MvCpcv
void registerEdgeEditWords(Interpreter& interpreter);  // EdgeEditWords.cpp: $me1 ... $wldcvX4

// The edge numbers of a chain value in its order; body gets their body.
std::vector<int> chainEdgeNumbers(const Value& chain, int& body);

// The plane of a plane value; 2009 without a normal.
bool planeOf(const Value& v, gp_Pln& plane);

}  // namespace kit::lang
