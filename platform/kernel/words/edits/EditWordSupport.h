// The face, edge and vertex edit words.
#pragma once

#include <vector>

#include "language/Interpreter.h"
#include "language/Value.h"

namespace kit::lang {

void registerFaceEditWords(Interpreter& interpreter);  // FaceEditWords.cpp: $mvfa1 ... $tsf4
void registerEdgeEditWords(Interpreter& interpreter);  // EdgeEditWords.cpp: $me1 $tcv2 $mrged2

// The edge numbers of a chain value in its order; body gets their body.
inline std::vector<int> chainEdgeNumbers(const Value& chain, int& body)
{
    std::vector<int> edges;
    body = 0;
    for (const Value& item : chain.items) {
        body = item.element.body;
        edges.push_back(item.element.entity);
    }
    return edges;
}

}  // namespace kit::lang
