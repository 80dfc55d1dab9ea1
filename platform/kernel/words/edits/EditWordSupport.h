// The face, edge and vertex edit words.
#pragma once

#include <vector>

#include "language/Interpreter.h"
#include "language/Value.h"

namespace kit::lang {

void registerFaceEditWords(Interpreter& interpreter);  // FaceEditWords.cpp: $mvfa1 ... $tsf4
void registerControlPointWords(Interpreter& interpreter);  // ControlPointWords.cpp: $cvcpnt1 $mdfcv3
void registerEdgeEditWords(Interpreter& interpreter);  // EdgeEditWords.cpp: $me1 ... $wldcvX4

// The edge numbers of a chain value in its order; body gets their body.
std::vector<int> chainEdgeNumbers(const Value& chain, int& body);

}  // namespace kit::lang
