// The check and analysis words: they draw through the kit's hooks; only the repairs change the model.
#pragma once

#include "KitDrawing.h"
#include "language/Interpreter.h"
#include "language/Value.h"

namespace kit::lang {

void registerCheckWords(Interpreter& interpreter);     // CheckWords.cpp: $chktopl $rfntopl $chkgeom $rfngeom
void registerAnalysisWords(Interpreter& interpreter);  // AnalysisWords.cpp: $contln ... $prndir

// The hooks' colour, style and width of a #C{} value.
inline DrawAttribute drawAttribute(const Value& v)
{
    return {v.numbers[0], v.numbers[1], v.numbers[2]};
}

}  // namespace kit::lang
